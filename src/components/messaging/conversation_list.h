#pragma once

#include "components/display/display_settings.h"
#include "components/shell/shell.h"
#include "toolkit/json.h"

/// The user's conversations as the backend lists them, with this computer's pins and hidden ones, and a cache of a
/// day for when the backend cannot be reached. It loads when asked, and whenever a sheet that it opened closes.
class ConversationList : public Model {
public:
    ConversationList(std::shared_ptr<Shell> shell, std::shared_ptr<DisplaySettings> display);
    ~ConversationList() override;

    const Json::Array& conversations() const { return m_conversations; }
    bool isLoading() const { return m_isLoading; }
    bool isPinned(const QString& id) const { return m_pinnedIds.contains(id); }

    Task<> loadPinnedAndHiddenConversations();
    Task<> loadConversations();
    /// Forgets what it showed, as when the user signs out.
    void clear();

    Task<> openChat(Json record);
    /// Opens the assistant's page; the list is reloaded after it. Set by whoever knows the page.
    std::function<Task<>()> openAssistant;
    void togglePin(QString id);
    void hideConversation(QString id);

    Task<> showOptionsMenu();
    Task<> showUserSearchModal();
    Task<> showDeletedChatsModal();
    Task<> showBlockedUsersModal();

private:
    /// What the list shows when the backend did not answer with one.
    void showCached();
    void reportFailure(const Failure& failure) const;
    void sort();

    const std::shared_ptr<Shell> m_shell;
    const std::shared_ptr<DisplaySettings> m_display;
    Json::Array m_conversations;
    bool m_isLoading = true;
    QStringList m_pinnedIds;
    QStringList m_hiddenIds;
    /// Counts the sign-outs: a load that began for a user who has left neither shows nor caches what it gets.
    int m_signOuts = 0;
    QMetaObject::Connection m_foreground;
};
