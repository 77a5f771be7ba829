#include "components/assistant/quibo_chat_page.h"

#include "components/messaging/age_texts.h"
#include "components/messaging/assistant_logo.h"
#include "components/messaging/chat_bubble_view.h"
#include "services/design/entrance.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

constexpr double widestBody = 820;
constexpr Transition typingCycle{1200ms};

View aiBadge() {
    return Box{
        {.padding = {6, 1}, .color = fillColor(0.1), .radius = fill}, Text{"AI", {.size = 10, .weight = 700}, oneLine}};
}

/// Rises into place, each item a little later than the one above it.
View entering(int index, bool isOwn, View bubble) {
    const Duration rise = 300ms + 50ms * index;
    return Animated{
        {.from = 0, .to = 1, .transition = {rise, Curves::easeOutCubic}},
        [bubble = std::move(bubble), isOwn](double t) {
            return Transform{{.opacity = t, .offset = {(isOwn ? 30 : -30) * (1 - t), 20 * (1 - t)}}, bubble};
        },
    };
}

/// Three dots whose strength runs along them.
View typingDots(double value) {
    Views dots;
    for (int index = 0; index < 3; ++index) {
        const double phase = std::fmod(value + 0.2 * index, 1.0);
        const double strength = std::clamp((1 - 2 * std::abs(phase - 0.5)) * 0.7 + 0.3, 0.3, 1.0);
        dots.push_back(Box{{.width = 8, .height = 8, .color = withAlpha(textColor(), strength * 0.6), .radius = fill}});
    }
    return Row{{.spacing = 5}, std::move(dots)};
}

} // namespace

void QuiboChatPage::initState() {
    loadChatHistory();
}

View QuiboChatPage::build() {
    watch(m_input);
    const View body = Column{
        Expanded{buildMessagesList()},
        when(m_isSending, buildTypingIndicator()),
        buildInputArea(),
    };
    const View opening = Entrance{{.duration = 350ms, .slide = {0, 0.05}, .curve = Curves::easeOutCubic}, body};
    return Column{
        buildAppBar(),
        Expanded{Responsive{[opening](QSize size) {
            return size.width() > 900 ? View{Center{Box{{.maxWidth = widestBody}, opening}}} : opening;
        }}},
    };
}

View QuiboChatPage::buildAppBar() {
    return Row{
        {.spacing = 12, .padding = {16, 12}},
        OrvantaButton::icon(Icon::CaretLeft, texts().back(), action(&QuiboChatPage::close),
            {.size = 44, .isSecondary = true}),
        assistantLogo(22, 6),
        Expanded{Column{
            {.spacing = 2},
            Row{{.spacing = 6}, Text{"Quibo", {.size = 16, .weight = 600}, oneLine}, aiBadge(), Spacer{}},
            Text{texts().alwaysOnline(), {.size = 12, .color = Tones::green}, oneLine},
        }},
        OrvantaButton::icon(Icon::Trash, texts().clearAll(), action(&QuiboChatPage::confirmClearChat),
            {.size = 44, .isSecondary = true}),
    };
}

View QuiboChatPage::buildMessagesList() {
    return Scroll{
        {.padding = {20, 80, 20, 20}, .controller = m_scroll},
        LazyList{{
            .count = static_cast<int>(m_messages.size()),
            .spacing = 12,
            .item = [this](int index) { return buildMessageBubble(index); },
            .keyOf = [](int index) { return QString::number(index); },
            .estimate = [](int, int) { return 80.0; },
        }},
    };
}

View QuiboChatPage::buildMessageBubble(int index) {
    const Json& entry = m_messages.at(index);
    const bool isOwn = entry["role"] == "user";
    // Plain text: the answers' "**" stay as they came.
    return entering(index, isOwn,
        ChatBubble{{
            .isOwn = isOwn,
            .content = ChatBubble::text(entry["content"].string().value_or(""), isOwn),
            .time = formatMessageAge(entry["timestamp"].textOr(), Clock::now()),
        }});
}

View QuiboChatPage::buildTypingIndicator() {
    return Padding{{20, 0, 20, 8},
        Row{
            Box{{.padding = {16, 14}, .color = ChatBubble::fillColor(false), .radius = 25},
                Animated{{.from = 0, .to = 1, .transition = typingCycle, .repeats = true}, typingDots}},
            Spacer{},
        }};
}

View QuiboChatPage::buildInputArea() {
    return Padding{{20, 0, 20, 16},
        ChatComposer{{
            .controller = m_input,
            .hint = texts().messageQuibo(),
            .onSend = action(&QuiboChatPage::sendMessage),
            .canSend = !m_input.trimmed().isEmpty(),
            .isSending = m_isSending,
        }}};
}
