#include "services/design/empty_state.h"

#include "services/design/orvanta_theme.h"

using namespace OrvantaTheme;

namespace {

View emblem(Glyph icon, QColor accent) {
    if (!accent.isValid())
        return IconView{icon, 64, hintColor(0.3)};
    return Box{{.padding = 16, .color = withAlpha(accent, 0.1), .radius = 20}, IconView{icon, 32, accent}};
}

View describe(const EmptyState::Options& state) {
    const TextStyle titleStyle{.size = 18, .weight = state.accent.isValid() ? 700 : 600};
    const TextStyle hintStyle{.size = 14, .color = hintColor(0.55), .lineHeight = 1.4};
    return Box{
        {.width = fill, .padding = 32, .color = fillColor(state.isTinted ? pick(0.03, 0.06) : 0), .radius = 25},
        Column{
            {.spacing = 8, .main = Main::Center, .cross = Cross::Center},
            Padding{{0, 0, 0, 8}, emblem(state.icon, state.accent)},
            Text{state.title, titleStyle, centered},
            when(!state.hint.isEmpty(), Text{state.hint, hintStyle, centered}),
            state.action ? Padding{{0, 12, 0, 0}, state.action} : View{},
        },
    };
}

} // namespace

EmptyState::EmptyState(const Options& options) : View(describe(options)) {}
