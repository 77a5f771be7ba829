#include "components/messaging/conversation_rules.h"

#include "platform/storage.h"
#include "services/backend/account_preferences.h"

namespace {

std::optional<QString> textIfPresent(const Json& value) {
    return value.isNull() ? std::nullopt : value.text();
}

} // namespace

ConversationSummary ConversationSummary::of(const Json& record) {
    return {
        .id = conversationIdOf(record),
        .username = record["other_user_username"].textOr(),
        .name = textIfPresent(record["other_user_name"]),
        .isAssistant = record["is_chatbot"].isTrue(),
        .isGroup = isGroupConversation(record),
        .hasUnread = record["has_unread"].isTrue(),
        .picture = record["profile_image"].string().value_or(""),
        .role = textIfPresent(record["user_role"]),
        .lastMessage = textIfPresent(record["last_message"]),
        .lastMessageSender = textIfPresent(record["last_message_sender"]),
        .lastMessageTime = record["last_message_time"].textOr(),
    };
}

QString ConversationSummary::title(const QString& groupsText) const {
    if (isGroup)
        return name.value_or(groupsText);
    return !name || *name == username ? '@' + username : *name;
}

bool ConversationSummary::showsUsernameLine() const {
    return !isGroup && name && *name != username;
}

QString ConversationSummary::threadTitle() const {
    return name && !name->trimmed().isEmpty() ? *name : username;
}

QString conversationIdOf(const Json& record) {
    return record["conversation_id"].textOr();
}

bool isGroupConversation(const Json& record) {
    return record["is_group"].isTrue() || record["conversation_type"].string() == "group"
        || conversationIdOf(record).startsWith("group:");
}

bool isListedElsewhere(const Json& record) {
    const QString type = record["conversation_type"].textOr();
    return type == "driver" || type == "kordano";
}

Json::Array filterReceived(const Json::Array& records, const QStringList& hiddenIds) {
    Json::Array kept;
    for (const Json& record : records) {
        const QString id = conversationIdOf(record);
        const bool isHidden = hiddenIds.contains(id) && !id.startsWith("group:");
        if (!isHidden && !isListedElsewhere(record))
            kept.push_back(record);
    }
    return kept;
}

void sortConversations(Json::Array& records, const QStringList& pinnedIds) {
    struct Key {
        bool isAssistant;
        bool isPinned;
        std::optional<QDateTime> time;
    };
    std::vector<std::pair<Key, Json>> keyed;
    keyed.reserve(records.size());
    for (Json& record : records) {
        const Key key{record["is_chatbot"].isTrue(), pinnedIds.contains(conversationIdOf(record)),
            record["last_message_time"].toDateTime()};
        keyed.emplace_back(key, std::move(record));
    }
    // A strict weak order: a missing time ranks below every time, rather than equal to all of them.
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) {
        const Key& x = a.first;
        const Key& y = b.first;
        if (x.isAssistant != y.isAssistant)
            return x.isAssistant;
        if (x.isPinned != y.isPinned)
            return x.isPinned;
        if (x.time.has_value() != y.time.has_value())
            return x.time.has_value();
        return x.time && *x.time > *y.time;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        records[i] = std::move(keyed[i].second);
}

namespace ConversationStore {

QStringList ids(const char* key) {
    if (!AccountPreferences::areReadable())
        return {};
    return component<Preferences>().getStringList(key).value_or(QStringList{});
}

void storeIds(const char* key, const QStringList& ids) {
    component<Preferences>().set(key, ids);
}

QStringList cleanHiddenIds() {
    const QStringList stored = ids(hiddenKey);
    QStringList cleaned;
    for (const QString& id : stored) {
        if (!id.startsWith("group:") && !cleaned.contains(id))
            cleaned.append(id);
    }
    if (cleaned.size() < stored.size())
        storeIds(hiddenKey, cleaned);
    return cleaned;
}

void storeCache(const Json::Array& records, const QDateTime& now) {
    QStringList entries;
    for (const Json& record : records)
        entries.append(QString::fromUtf8(record.dump()));
    Preferences& preferences = component<Preferences>();
    preferences.set(cacheKey, entries);
    preferences.set(cacheTimeKey, now.toMSecsSinceEpoch());
}

Json::Array cachedRecords(const QDateTime& now) {
    const Preferences& preferences = component<Preferences>();
    if (!AccountPreferences::areReadable())
        return {};
    const qint64 writtenAt = preferences.getInt(cacheTimeKey).value_or(0);
    if (now.toMSecsSinceEpoch() - writtenAt > cacheLifetime)
        return {};
    Json::Array records;
    for (const QString& entry : preferences.getStringList(cacheKey).value_or(QStringList{})) {
        const auto record = Json::tryParse(entry);
        if (!record || !record->isObject())
            return {};
        if (!isListedElsewhere(*record))
            records.push_back(*record);
    }
    return records;
}

} // namespace ConversationStore
