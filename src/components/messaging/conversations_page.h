#pragma once

#include "components/display/display_settings.h"
#include "components/messaging/conversation_list.h"

struct ConversationsPage {
    std::shared_ptr<ConversationList> list;
    std::shared_ptr<DisplaySettings> display;
};

/// The Messages page of a signed-in user.
View buildConversationsPage(ConversationsPage page);

/// One row of the list: the assistant's, or a conversation with its swipes to pin and hide.
View buildConversationItem(const ConversationsPage& page, const Json& record);
