#pragma once

#include "toolkit/json.h"

// The conversation list's records, as the backend sends them and as this computer keeps them.

/// What a row shows of one record of the conversation list.
struct ConversationSummary {
    /// "conversation_id" as text: the key of the pinned and hidden sets.
    QString id;
    /// "other_user_username": the key of the thread.
    QString username;
    /// "other_user_name", when the record has one.
    std::optional<QString> name;
    bool isAssistant = false;
    bool isGroup = false;
    bool hasUnread = false;
    /// Empty when there is none.
    QString picture;
    std::optional<QString> role;
    std::optional<QString> lastMessage;
    std::optional<QString> lastMessageSender;
    QString lastMessageTime;

    static ConversationSummary of(const Json& record);

    /// The title of the row: the group's name, or the partner's name unless it only repeats the user name.
    QString title(const QString& groupsText) const;
    /// Whether the user name stands under a name that differs from it.
    bool showsUsernameLine() const;
    /// The title of the thread: the name, else the user name.
    QString threadTitle() const;
};

QString conversationIdOf(const Json& record);
bool isGroupConversation(const Json& record);
/// Conversations with drivers and with the delivery service have screens of their own.
bool isListedElsewhere(const Json& record);

/// What the list shows of a reply's records, in their order: without the hidden ones, except groups, and without those
/// listed elsewhere.
Json::Array filterReceived(const Json::Array& records, const QStringList& hiddenIds);

/// The assistant first, then the pinned ones, each class newest first, and those without a readable time last in
/// their class; equal ones keep their order.
void sortConversations(Json::Array& records, const QStringList& pinnedIds);

namespace ConversationStore {

inline constexpr char pinnedKey[] = "pinned_conversations";
inline constexpr char hiddenKey[] = "hidden_conversations";
inline constexpr char cacheKey[] = "cached_conversations";
inline constexpr char cacheTimeKey[] = "conversations_cache_time";
inline constexpr qint64 cacheLifetime = 86'400'000;

/// Missing reads as empty, and so does what an account that has left could not remove.
QStringList ids(const char* key);
/// Fails as the preferences do.
void storeIds(const char* key, const QStringList& ids);
/// The hidden ids without groups and repeats; a store that held more is rewritten.
QStringList cleanHiddenIds();

void storeCache(const Json::Array& records, const QDateTime& now);
/// Empty when it is older than its lifetime, was never written, or is of an account that has left.
Json::Array cachedRecords(const QDateTime& now);

} // namespace ConversationStore
