#pragma once

#include "toolkit/view/view.h"

class QWidget;

/// A cubic Bézier easing curve.
struct Curve {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    double operator()(double t) const;
};

namespace Curves {
inline constexpr Curve linear{};
inline constexpr Curve ease{0.25, 0.1, 0.25, 1};
inline constexpr Curve easeOut{0, 0, 0.58, 1};
inline constexpr Curve easeInOut{0.42, 0, 0.58, 1};
inline constexpr Curve easeInCubic{0.55, 0.055, 0.675, 0.19};
inline constexpr Curve easeOutCubic{0.215, 0.61, 0.355, 1};
inline constexpr Curve easeInOutCubic{0.645, 0.045, 0.355, 1};
inline constexpr Curve easeInQuart{0.895, 0.03, 0.685, 0.22};
inline constexpr Curve easeOutQuart{0.165, 0.84, 0.44, 1};
inline constexpr Curve easeOutBack{0.175, 0.885, 0.32, 1.275};
} // namespace Curves

struct Transition {
    Duration duration = 0ms;
    Curve curve;
    Duration delay = 0ms;
};

/// A number that moves to a target over time. It needs no timer while it rests.
class Animation {
public:
    explicit Animation(Callback onChange, double value = 0);

    double value() const { return m_value; }
    double target() const { return m_target; }
    bool isRunning() const { return m_timer.isActive(); }

    /// Goes on from the present value.
    void animateTo(double target, const Transition& transition);
    /// Stops and sets the value, without calling back.
    void jumpTo(double value);

    /// Switched off, every animation is at its end as soon as it starts.
    static void setEnabled(bool isEnabled);
    static bool isEnabled();

private:
    void step();

    Callback m_onChange;
    double m_value;
    double m_origin = 0;
    double m_target;
    Transition m_transition;
    Duration m_start{};
    Timer m_timer;
};

/// A view of a number that follows `to`. Describe whatever does not depend on the number outside, and capture it:
/// an unchanged description costs nothing.
///
///     Animated{{.from = 0, .to = 1, .transition = {300ms}}, [child](double t) { return Transform{{t}, child}; }}
struct Animated : View {
    struct Options {
        /// The value at which it first appears; without one it appears at `to`.
        std::optional<double> from;
        double to = 1;
        Transition transition;
        /// Starts over at `from` for as long as it is visible.
        bool repeats = false;
        Callback onEnd;
    };

    Animated(Options options, std::function<View(double)> build);
};

/// Paints its child faded, scaled, moved or with rounded corners. The layout does not change, and nothing is painted
/// outside the child's own area.
struct Transform : View {
    struct Options {
        double opacity = 1;
        double scale = 1;
        QPointF offset;
        /// A further offset, in multiples of its own size.
        QPointF slide;
        /// Costs a buffer for every paint; a Box or an ImageView rounds its own corners for free.
        Radius clip;
        /// About its horizontal middle line, in radians, seen in perspective.
        double tilt = 0;

        bool operator==(const Options&) const = default;
    };

    Transform(Options options, View child);
};

/// Has the widget and its children painted through the options' opacity, scale, clip and tilt.
void setPaintEffect(QWidget& widget, const Transform::Options& options);
