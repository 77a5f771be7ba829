#include "components/shell/splash_view.h"

#include "components/shell/logo_view.h"
#include "components/shell/sidebar_view.h"
#include "services/design/orvanta_theme.h"

namespace {

constexpr double logoHeight = 140;
constexpr Transition fading{.duration = 600ms, .delay = 800ms};
constexpr Transition opening{.duration = 600ms, .curve = Curves::easeInOutCubic, .delay = 1200ms};

View cover(double progress) {
    const double opacity = std::lerp(1, 0.8, progress);
    const double scale = std::lerp(1, 0.6, Curves::easeInOutCubic(progress));
    return Box{
        {.align = Qt::AlignCenter, .color = withAlpha(OrvantaTheme::backgroundColor(), opacity)},
        Transform{{.opacity = opacity, .scale = scale}, tilvanaWordLogo(logoHeight)},
    };
}

} // namespace

View buildSplash(std::shared_ptr<Workspace> workspace) {
    const auto strip = [sidebar = buildMacOSSidebar(std::move(workspace))](double width) {
        return Align{Qt::AlignLeft, Box{{.width = width, .height = fill}, when(width > 0, sidebar)}};
    };
    return Stack{
        Animated{{.from = 0, .to = 250, .transition = opening}, strip},
        Animated{{.from = 0, .to = 1, .transition = fading}, cover},
    };
}
