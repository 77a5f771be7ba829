#include "components/messaging/conversations_page.h"

#include "components/messaging/age_texts.h"
#include "components/messaging/assistant_logo.h"
#include "components/messaging/conversation_rules.h"
#include "services/design/empty_state.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_swipe_action.h"
#include "services/design/picture_view.h"
#include "services/design/tilvana_desktop_layout.h"

using namespace OrvantaTheme;

namespace {

constexpr QColor blue = argb(0xFF007AFF);
constexpr QColor green = argb(0xFF34C759);
constexpr QColor orange = argb(0xFFFF9500);
constexpr double rowGap = 8;

View header(const ConversationsPage& page) {
    return Row{
        {.spacing = 12, .padding = {0, 8, 0, 0}},
        IconView{filled(Icon::ChatCircle), 28},
        Expanded{Text{texts().messages(), {.size = 32, .weight = 700, .letterSpacing = -0.6, .lineHeight = 1.2}}},
        OrvantaButton::icon(Icon::DotsThreeVertical, texts().messageOptions(),
            page.list->action(&ConversationList::showOptionsMenu), {.size = 48, .isSecondary = true}),
    };
}

View chip(const QString& text, QColor color) {
    return Box{
        {.padding = {8, 3}, .color = withAlpha(color, 0.12), .radius = fill},
        Text{text, {.size = 11, .weight = 700, .color = color}, oneLine},
    };
}

View roleChip(const ConversationSummary& summary) {
    if (summary.isGroup)
        return chip("GROUP", blue);
    if (!summary.role)
        return {};
    if (*summary.role == "driver")
        return chip(texts().driver(), orange);
    if (*summary.role == "buyer")
        return chip(texts().buyer(), green);
    return chip(texts().seller(), blue);
}

View avatar(const ConversationSummary& summary) {
    const QString name = summary.name.value_or("").trimmed();
    const View picture = Avatar{{
        .source = summary.picture,
        .path = PicturePath::BackendRoot,
        .name = name.isEmpty() ? "G" : name,
        .size = 48,
        .backgroundColor = blue,
        .foregroundColor = Colors::white,
    }};
    if (!summary.hasUnread)
        return picture;
    return Stack{
        picture,
        Positioned{{.top = 0, .right = 0},
            Box{{.width = 16,
                .height = 16,
                .color = green,
                .radius = fill,
                .border = {pick(Colors::white, Colors::black), 2}}}},
    };
}

View lastMessageLine(const ConversationSummary& summary) {
    const QString message = summary.lastMessage.value_or(texts().tapToStartConversation());
    const TextStyle style = bodySmall().withSize(13);
    if (!summary.lastMessageSender)
        return Text{message, style, oneLine};
    return Row{
        Text{'@' + *summary.lastMessageSender + ": ", style.withWeight(600), oneLine},
        Expanded{Text{message, style, oneLine}},
    };
}

View conversationRow(const ConversationsPage& page, const ConversationSummary& summary, bool isPinned) {
    const QString time =
        formatLastMessageTime(summary.lastMessageTime, Clock::now(), page.display->resolveDateFormat());
    const TextStyle timeStyle = summary.hasUnread ? TextStyle{.size = 12, .weight = 500, .color = blue}
                                                  : TextStyle{.size = 12, .color = hintColor(0.5)};
    const QColor tint = isLight() ? argb(isPinned ? 0xFFF2F2F7 : 0xFFF8F9FA) : Colors::transparent;
    return Box{
        {.padding = {14, 12}, .color = tint, .radius = 25},
        Row{
            {.spacing = 12},
            avatar(summary),
            Expanded{Column{
                {.spacing = 3},
                Row{
                    {.spacing = 6},
                    when(isPinned, IconView{filled(Icon::PushPin), 14, hintColor(0.6)}),
                    Expanded{Text{summary.title(texts().groups()),
                        {.size = 15, .weight = summary.hasUnread ? 800 : 600}, oneLine}},
                    roleChip(summary),
                    Text{time, timeStyle, oneLine},
                },
                when(summary.showsUsernameLine(),
                    Text{'@' + summary.username, {.size = 12, .color = hintColor(0.5)}, oneLine}),
                lastMessageLine(summary),
            }},
            IconView{Icon::CaretRight, 16, hintColor(0.4)},
        },
    };
}

View assistantRow(const ConversationsPage& page, const Json& record) {
    const ConversationSummary summary = ConversationSummary::of(record);
    // As wide as the conversation rows below it, which their swipes keep at full width.
    return Pressable{
        {.onTap = page.list->action(&ConversationList::openChat, record), .name = "@quibo", .radius = 25},
        Box{{.padding = {14, 12}, .color = pick(argb(0xFFF8F9FA), Colors::black), .radius = 25},
            Row{
                {.spacing = 12},
                assistantLogo(48, fill),
                Expanded{Column{
                    {.spacing = 3},
                    Row{{.spacing = 6}, Text{"@quibo", {.size = 15, .weight = 700}}, chip("AI", blue)},
                    Text{summary.lastMessage.value_or(texts().yourAiAssistant()), bodySmall().withSize(13), oneLine},
                }},
                IconView{Icon::CaretRight, 16, hintColor(0.4)},
            }},
    };
}

View emptyState() {
    return Padding{{0, 40, 0, 0},
        EmptyState{{
            .icon = Icon::ChatsCircle,
            .title = texts().noConversations(),
            .hint = texts().startANewChatToGetStarted(),
        }}};
}

View conversationRows(const ConversationsPage& page) {
    const Json::Array& conversations = page.list->conversations();
    return LazyList{{
        .count = static_cast<int>(conversations.size()),
        .spacing = rowGap,
        .item = [page](int index) { return buildConversationItem(page, page.list->conversations().at(index)); },
        .keyOf = [page](int index) { return conversationIdOf(page.list->conversations().at(index)); },
        .estimate = [](int, int) { return 84.0; },
    }};
}

} // namespace

View buildConversationItem(const ConversationsPage& page, const Json& record) {
    if (record["is_chatbot"].isTrue())
        return assistantRow(page, record);
    const ConversationSummary summary = ConversationSummary::of(record);
    const bool isPinned = page.list->isPinned(summary.id);
    const OrvantaSwipeSpec pin{
        .icon = filled(Icon::PushPin),
        .label = "Pin",
        .activeIcon = Icon::PushPinSlash,
        .activeLabel = "Unpin",
        .isActive = isPinned,
        .onTrigger = page.list->action(&ConversationList::togglePin, summary.id),
        .iconRotation = -0.4,
    };
    std::optional<OrvantaSwipeSpec> hide;
    if (!summary.isGroup) {
        hide = OrvantaSwipeSpec{
            .icon = Icon::Trash,
            .label = "Delete",
            .onTrigger = page.list->action(&ConversationList::hideConversation, summary.id),
            .backgroundColor = Tones::red,
        };
    }
    return OrvantaSwipeAction{
        {
            .leading = pin,
            .trailing = hide,
            .onTap = page.list->action(&ConversationList::openChat, record),
            .color = pick(Colors::white, Colors::black),
        },
        conversationRow(page, summary, isPinned),
    };
}

View buildConversationsPage(ConversationsPage page) {
    return Builder{[page = std::move(page)] {
        watch(*page.list);
        watch(*page.display);
        const ConversationList& list = *page.list;
        View body;
        if (list.isLoading())
            body = Padding{{0, 120, 0, 0}, Center{TilvanaLoadingIndicator{32}}};
        else if (list.conversations().empty())
            body = emptyState();
        else
            body = conversationRows(page);
        return Scroll{
            {.padding = TilvanaDesktopLayout::pageContentPadding},
            Column{{.spacing = 24, .padding = {0, 0, 0, 120}}, header(page), body},
        };
    }};
}
