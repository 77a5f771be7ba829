#pragma once

#include "components/display/display_settings.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/json.h"

/// The conversations that the user hid on this computer, each of which can be restored.
class DeletedChatsModal final : public Sheet {
public:
    explicit DeletedChatsModal(std::shared_ptr<DisplaySettings> display) : m_display(std::move(display)) {}

    void initState() override;
    View build() override;

private:
    Task<> loadDeletedChats();
    View buildDeletedChatItem(const Json& record);
    void restoreChat(QString id);

    const std::shared_ptr<DisplaySettings> m_display;
    QStringList m_hiddenIds;
    Json::Array m_hiddenConversations;
    bool m_isLoading = true;
};
