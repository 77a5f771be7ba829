#include "services/design/side_route.h"

#include "platform/storage.h"
#include "services/design/orvanta_theme.h"
#include "services/design/sheet_frame.h"

using namespace OrvantaTheme;

namespace {

constexpr char maximizedKey[] = "ov_sheet_maximized";
/// Around each window button, for its glow.
constexpr double buttonGlow = 4;
// The route runs evenly; the card and the barrier each follow it through a curve of their own.
constexpr Transition entering{300ms};
constexpr Transition leaving{200ms};
constexpr Transition resizing{350ms, Curves::easeOutCubic};

double normalMaxWidth(QSize window) {
    return std::clamp(0.32 * window.width(), 300.0, 420.0);
}

double maximizedMaxWidth(QSize window) {
    return std::clamp(0.48 * window.width(), 360.0, 640.0);
}

class SideRoutesState : public LocalState<View> {
public:
    void initState() override { m_isMaximized = component<Preferences>().getBool(maximizedKey).value_or(false); }
    void dispose() override { m_stack.dismissSideRoutes(); }

    View build() override {
        watch(m_stack);
        const auto& routes = m_stack.sideRoutes();
        const auto top = std::ranges::find_if(routes.rbegin(), routes.rend(), std::not_fn(&SheetEntry::isLeaving));
        // When the route on top goes, the focus falls back to here, and Escape goes on to the one below.
        return Stack{
            props,
            when(!routes.empty(),
                FocusScope{
                    {.onKey = top != routes.rend() ? dismissOnEscape(*top) : KeyHandler{}},
                    Stack{each(routes,
                        [this](const SheetEntry& entry) {
                            return Responsive{[this, entry](QSize window) {
                                return route(entry, window);
                            }}.keyed(entry.id);
                        })},
                }),
        };
    }

private:
    View route(const SheetEntry& entry, QSize window) {
        const auto remove = [this, id = entry.id] {
            m_settled.erase(id);
            m_stack.removeSideRoute(id);
        };
        const auto settle = [this, id = entry.id] { m_settled.insert(id); };
        // One that closes before it was ever shown still has to run out, hence the start just above zero.
        const Animated::Options motion{
            .from = 0.001,
            .to = entry.isLeaving ? 0.0 : 1.0,
            .transition = entry.isLeaving ? leaving : entering,
            .onEnd = entry.isLeaving ? Callback{remove} : Callback{settle},
        };
        // Running back, the curve is taken backwards, so the card starts off fast; one that closes while it still
        // comes in goes back along its way in.
        const Curve curve =
            entry.isLeaving && m_settled.contains(entry.id) ? Curves::easeInCubic : Curves::easeOutCubic;
        const Pressable::Options barrier{
            .onTap = dismissalOf(entry),
            .name = "Dismiss",
            .cursor = Qt::ArrowCursor,
            .isTabStop = false,
        };
        if (entry.options.placement == SheetPlacement::FullPage)
            return SheetKeys{entry, SheetKeys::Layer::SideRoute, page(entry, motion)};
        return SheetKeys{
            entry,
            SheetKeys::Layer::SideRoute,
            Animated{
                motion,
                [barrier, curve, width = window.width(), card = card(entry, window)](double progress) {
                    const double shown = curve(progress);
                    // It comes from one width of the window to the right.
                    const Transform::Options motion{.opacity = shown, .offset = {(1 - shown) * width, 0}};
                    return Stack{
                        Pressable{barrier, Box{{.color = withAlpha(Colors::black, 0.38 * Curves::ease(progress))}}},
                        Positioned{{.right = 0}, Transform{motion, card}},
                    };
                },
            },
        };
    }

    /// Covers the window and fades in and out; the page draws its own way back.
    static View page(const SheetEntry& entry, const Animated::Options& motion) {
        return Animated{
            motion,
            [content = Screen{entry.sheet}](double progress) {
                return Transform{
                    {.opacity = Curves::easeOut(progress)}, Box{{.color = OrvantaTheme::backgroundColor()}, content}};
            },
        };
    }

    View card(const SheetEntry& entry, QSize window) {
        const View content = Column{
            Row{
                {.padding = {0, 0, 0, 4}},
                MacOSCloseButton{entry.sheet->action(&Sheet::close)},
                MacOSMaximizeButton{m_isMaximized, action(&SideRoutesState::toggleMaximize)},
            },
            Expanded{Padding{{buttonGlow, 0, 0, 0}, Screen{entry.sheet}}},
        };
        const double normalHeight =
            std::min({entry.options.maxHeight, entry.options.maxHeightShare * window.height(), 0.85 * window.height()});
        const double maximizedHeight = window.height() - 24;
        return Animated{
            {.to = m_isMaximized ? 1.0 : 0.0, .transition = resizing},
            [=](double grown) {
                return Box{
                    {
                        .width = std::lerp(normalMaxWidth(window), maximizedMaxWidth(window), grown),
                        .minHeight = maximizedHeight * grown,
                        .maxHeight = std::lerp(normalHeight, maximizedHeight, grown),
                        // The right-aligned card's left margin is only room for its shadow.
                        .margin = {30, 8, 12, 8},
                        // The buttons' glow reaches into the left padding, so they line up with the content.
                        .padding = {20 - buttonGlow, 6, 20, 20},
                        .color = pick(Colors::white, argb(0xFF080808)),
                        .radius = {20, 0, 0, 20},
                        .shadow = {withAlpha(Colors::black, 0.12), 24, {-6, 0}},
                    },
                    content,
                };
            },
        };
    }

    void toggleMaximize() {
        setState(m_isMaximized, !m_isMaximized);
        try {
            component<Preferences>().set(maximizedKey, m_isMaximized);
        } catch (const Failure&) {
            // The choice still holds for this run.
        }
    }

    TilvanaDesktopSheetStackController& m_stack = TilvanaDesktopSheetStackController::instance();
    bool m_isMaximized = false;
    /// The routes that have come in all the way.
    std::set<QString> m_settled;
};

} // namespace

SideRouteHost::SideRouteHost(View content) : View(Screen::local<SideRoutesState>(std::move(content))) {}
