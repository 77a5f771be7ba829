#include "components/messaging/deleted_chats_modal.h"

#include "components/messaging/age_texts.h"
#include "components/messaging/conversation_rules.h"
#include "components/messaging/messaging_client.h"
#include "platform/log.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"
#include "services/localization/client_texts.h"

using namespace OrvantaTheme;
using namespace MessagingClient;

namespace {

QString countLine(qsizetype count) {
    return QString("%1 deleted chat%2").arg(count).arg(count == 1 ? "" : "s");
}

QString initialOf(const QString& name) {
    return name.left(1).toUpper();
}

} // namespace

void DeletedChatsModal::initState() {
    spawn(loadDeletedChats());
}

View DeletedChatsModal::build() {
    return ListSheetContent{{
        .header = {.icon = filled(Icon::Trash),
            .title = texts().deletedChats(),
            .subtitle = countLine(m_isLoading ? 0 : std::ssize(m_hiddenConversations)),
            .iconSize = 32},
        .isLoading = m_isLoading,
        .empty = {.icon = Icon::Trash, .title = texts().noDeletedChats(), .hint = texts().deletedChatsWillAppearHere()},
        .rows = each(m_hiddenConversations, [this](const Json& record) { return buildDeletedChatItem(record); }),
        .rowSpacing = 16,
    }};
}

Task<> DeletedChatsModal::loadDeletedChats() {
    setState(m_isLoading, true);
    m_hiddenIds = ConversationStore::ids(ConversationStore::hiddenKey);
    Json::Array hidden;
    if (const auto token = co_await findToken(TokenSource::Held)) {
        try {
            const Http::Response response = co_await getConversations({.token = *token, .timeout = 10s});
            const Json reply = response.status == 200 ? response.json() : Json{};
            if (reply["success"].isTrue()) {
                for (const Json& record : reply["data"].items()) {
                    if (m_hiddenIds.contains(conversationIdOf(record)))
                        hidden.push_back(record);
                }
            }
        } catch (const Failure& failure) {
            Log::warning("The hidden conversations could not be loaded: " + failure.message());
        }
    }
    if (!mounted())
        co_return;
    m_hiddenConversations = std::move(hidden);
    setState(m_isLoading, false);
}

View DeletedChatsModal::buildDeletedChatItem(const Json& record) {
    const ConversationSummary summary = ConversationSummary::of(record);
    const QString name = summary.threadTitle();
    const QString time = formatLastMessageTime(summary.lastMessageTime, Clock::now(), m_display->resolveDateFormat());
    return Box{
        {.padding = 20, .color = pick(withAlpha(Colors::black, 0.02), withAlpha(Colors::white, 0.05)), .radius = 25},
        Row{
            {.spacing = 14},
            Box{{.width = 56,
                    .height = 56,
                    .align = Qt::AlignCenter,
                    .color = withAlpha(Tones::red, 0.7),
                    .radius = fill},
                Text{initialOf(name), {.size = 20, .weight = 700, .color = Colors::white}}},
            Expanded{Column{
                {.spacing = 4},
                Row{
                    {.spacing = 8},
                    Expanded{Text{name, {.size = 15, .weight = 600}, oneLine}},
                    Text{time, {.size = 12, .color = hintColor(0.5)}, oneLine},
                },
                Text{'@' + summary.username, {.size = 13, .color = hintColor(0.5)}, oneLine},
            }},
            OrvantaButton{{
                .onPressed = action(&DeletedChatsModal::restoreChat, conversationIdOf(record)),
                .icon = Icon::ArrowCounterClockwise,
                .height = 48,
                .tooltip = ClientTexts::restoreChat() + ' ' + name,
            }},
        },
    };
}

void DeletedChatsModal::restoreChat(QString id) {
    m_hiddenIds.removeAll(id);
    std::erase_if(m_hiddenConversations, [&](const Json& record) { return conversationIdOf(record) == id; });
    changed();
    try {
        ConversationStore::storeIds(ConversationStore::hiddenKey, m_hiddenIds);
    } catch (const Failure& failure) {
        Log::warning("The hidden conversations could not be stored: " + failure.message());
    }
    if (mounted())
        TopNotification::success(context(), texts().chatRestored());
}
