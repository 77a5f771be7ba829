#include "toolkit/view/animation.h"

#include "toolkit/view/element.h"

namespace {

constexpr Duration frameInterval = 16ms;
bool areAnimationsEnabled = true;

double bezier(double first, double second, double t) {
    return 3 * first * (1 - t) * (1 - t) * t + 3 * second * (1 - t) * t * t + t * t * t;
}

class AnimatedElement final : public BuildingElement {
public:
    struct Props {
        Animated::Options options;
        std::function<View(double)> build;
    };

    void apply(const Props& props) {
        if (!m_props.build)
            m_animation.jumpTo(props.options.from.value_or(props.options.to));
        m_props = props;
        if (!props.options.repeats && m_animation.target() != props.options.to)
            m_animation.animateTo(props.options.to, props.options.transition);
        buildNow();
    }

private:
    void build() override { setChild(m_props.build(m_animation.value())); }

    void onStep() {
        requestBuild();
        if (m_animation.isRunning())
            return;
        if (m_props.options.repeats)
            startOver();
        else if (m_props.options.onEnd)
            QMetaObject::invokeMethod(this, [this] { reportEnd(); }, Qt::QueuedConnection);
    }

    void reportEnd() const {
        if (!isRetired() && !m_animation.isRunning())
            runGuarded(m_props.options.onEnd);
    }

    void startOver() {
        m_animation.jumpTo(m_props.options.from.value_or(0));
        if (isVisible() && Animation::isEnabled())
            m_animation.animateTo(m_props.options.to, m_props.options.transition);
    }

    void showEvent(QShowEvent*) override {
        if (m_props.options.repeats)
            startOver();
    }

    Props m_props;
    Animation m_animation{[this] { onStep(); }};
};

} // namespace

double Curve::operator()(double t) const {
    if (t <= 0 || t >= 1)
        return std::clamp(t, 0.0, 1.0);
    double low = 0, high = 1;
    while (high - low > 1e-4) {
        const double middle = (low + high) / 2;
        (bezier(x1, x2, middle) < t ? low : high) = middle;
    }
    return bezier(y1, y2, low);
}

Animation::Animation(Callback onChange, double value)
    : m_onChange(std::move(onChange)), m_value(value), m_target(value) {}

void Animation::animateTo(double target, const Transition& transition) {
    m_timer.cancel();
    m_origin = m_value;
    m_target = target;
    m_transition = transition;
    m_start = Clock::elapsed() + transition.delay;
    step();
}

void Animation::jumpTo(double value) {
    m_timer.cancel();
    m_value = m_target = value;
}

void Animation::step() {
    const Duration passed = Clock::elapsed() - m_start;
    if (!areAnimationsEnabled || passed >= m_transition.duration) {
        m_value = m_target;
    } else {
        const double progress = passed > 0ms ? 1.0 * passed / m_transition.duration : 0;
        m_value = std::lerp(m_origin, m_target, m_transition.curve(progress));
        m_timer.start(std::max(frameInterval, -passed), [this] { step(); });
    }
    m_onChange();
}

void Animation::setEnabled(bool isEnabled) {
    areAnimationsEnabled = isEnabled;
}

bool Animation::isEnabled() {
    return areAnimationsEnabled;
}

Animated::Animated(Options options, std::function<View(double)> build)
    : View(of<AnimatedElement>(AnimatedElement::Props{std::move(options), std::move(build)})) {}
