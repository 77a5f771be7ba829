#include "components/messaging/chat_bubble_view.h"

#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

/// What a bubble leaves free on the side that it does not stand on.
constexpr double freeSide = 60;

View pendingLine(bool isOwn) {
    const QColor color = withAlpha(ChatBubble::foregroundColor(isOwn), 0.7);
    return Row{
        {.spacing = 6},
        TilvanaLoadingIndicator{12, color},
        Text{"Sending...", {.size = 11, .color = color}},
    };
}

View describe(const ChatBubble::Options& options) {
    const View inner = Column{
        {.spacing = 6},
        options.content,
        when(options.isPending, pendingLine(options.isOwn)),
    };
    const View bubble = options.isFramed
        ? Box{{.padding = {16, 12}, .color = ChatBubble::fillColor(options.isOwn), .radius = 25}, inner}
        : inner;
    const Cross side = options.isOwn ? Cross::End : Cross::Start;
    return Padding{
        options.isOwn ? Insets{freeSide, 0, 0, 0} : Insets{0, 0, freeSide, 0},
        Column{
            {.spacing = 4, .cross = side},
            bubble,
            when(!options.time.isEmpty(), Text{options.time, {.size = 11, .color = hintColor(0.4)}}),
        },
    };
}

} // namespace

ChatBubble::ChatBubble(Options options) : View(describe(options)) {}

View ChatBubble::text(const QString& text, bool isOwn) {
    return Text{text, {.size = 15, .color = foregroundColor(isOwn), .lineHeight = 1.5}};
}

QColor ChatBubble::foregroundColor(bool isOwn) {
    return isOwn ? backgroundColor() : textColor();
}

QColor ChatBubble::fillColor(bool isOwn) {
    return isOwn ? textColor() : OrvantaTheme::fillColor(pick(0.04, 0.06));
}

ChatComposer::ChatComposer(Options options)
    : View(Column{
          OrvantaDivider{{0, 0, 0, 10}},
          Row{
              {.spacing = 12, .cross = Cross::End},
              options.leading,
              Expanded{OrvantaTextField{{
                  .controller = options.controller,
                  .hintText = options.hint,
                  .keyboardType = Qt::ImhNoAutoUppercase,
                  .minLines = 1,
                  .maxLines = 4,
              }}},
              options.isSending
                  ? Box{{.width = 44, .height = 44, .align = Qt::AlignCenter}, TilvanaLoadingIndicator{16}}
                  : OrvantaButton::icon(Icon::ArrowUp, texts().sendMessage(),
                        enabledIf(options.canSend, options.onSend), {.size = 44}),
          },
      }) {}
