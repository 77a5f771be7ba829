#include "services/design/tilvana_refresh_control.h"

#include "services/design/tilvana_spinner.h"

namespace {

constexpr double triggerDistance = 80;
constexpr double indicatorExtent = 60;

View indicator(double extent) {
    const View spinner = Transform{{.opacity = extent / indicatorExtent}, TilvanaLoadingIndicator{20}};
    return Box{{.height = extent, .align = Qt::AlignCenter}, when(extent >= 20, spinner)};
}

struct Props {
    TilvanaSliverRefreshControl::Options options;
    View child;
};

class RefreshState final : public LocalState<Props> {
public:
    View build() override {
        const double followed = m_pull > triggerDistance ? std::midpoint(m_pull, triggerDistance) : m_pull;
        return Column{
            Animated{
                {
                    .to = std::max(followed, m_isRefreshing ? indicatorExtent : 0),
                    .transition = {m_pull > 0 ? 0ms : 250ms, Curves::easeOutCubic},
                },
                indicator,
            },
            Expanded{Scroll{{.padding = props.options.padding, .onPull = action(&RefreshState::onPull)}, props.child}},
        };
    }

private:
    void onPull(double distance) {
        setState(m_pull, distance);
        if (distance == 0)
            m_hasTriggered = false;
        else if (distance > triggerDistance && !std::exchange(m_hasTriggered, true) && !m_isRefreshing)
            spawn(refresh(props.options.onRefresh));
    }

    Task<> refresh(std::function<Task<>()> onRefresh) {
        const Busy busy{*this, m_isRefreshing};
        co_await onRefresh();
    }

    double m_pull = 0;
    /// One pull refreshes once, however long it lasts.
    bool m_hasTriggered = false;
    bool m_isRefreshing = false;
};

} // namespace

TilvanaSliverRefreshControl::TilvanaSliverRefreshControl(Options options, View child)
    : View(Screen::local<RefreshState>({std::move(options), std::move(child)})) {}
