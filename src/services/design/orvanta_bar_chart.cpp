#include "services/design/orvanta_bar_chart.h"

#include "services/design/orvanta_theme.h"
#include "services/localization/app_localizations.h"

#include <QKeyEvent>
#include <QPainter>

#include <numeric>

namespace {

constexpr double lowestShare = 0.04;
constexpr double mutedAlpha = 0.18;
constexpr Transition barTransition{240ms, Curves::easeOutCubic};

/// How a bar is drawn: its share of the height, and how strongly.
struct Look {
    double share = lowestShare;
    double alpha = mutedAlpha;

    bool operator==(const Look&) const = default;
};

View bar(Look look, QColor color) {
    return Canvas{[=](QPainter& painter, QSizeF size) {
        // On whole pixels, where a rounded box is filled as rectangles and kept corners.
        const int inset = qRound(std::min(1.5, size.width() / 4));
        const QPoint topLeft{inset, qRound(size.height() * (1 - look.share))};
        const QPoint beyond{qFloor(size.width()) - inset, qFloor(size.height())};
        const QRect rect{topLeft, QSize{beyond.x() - topLeft.x(), beyond.y() - topLeft.y()}};
        if (!rect.isEmpty())
            Radius{2, 2, 0, 0}.fill(painter, rect, withAlpha(color, look.alpha));
    }};
}

View baseline(QColor color) {
    return Canvas{[color](QPainter& painter, QSizeF size) {
        painter.fillRect(QRectF{0, size.height() - 0.5, size.width(), 0.5}, withAlpha(color, 0.08));
    }};
}

class OrvantaBarChartState final : public LocalState<OrvantaBarChart::Options> {
    using Self = OrvantaBarChartState;

public:
    View build() override {
        if (std::exchange(m_valueCount, props.values.size()) != props.values.size())
            m_selectedIndex.reset();
        const auto bars = OrvantaBarChart::aggregate(props.values, props.maxBars);
        follow(looksOf(bars));
        if (bars.empty())
            return Center{Text{"No data", {.size = 13, .color = withAlpha(color(), 0.4)}}};

        const int last = static_cast<int>(bars.size()) - 1;
        const bool hasSelection = m_selectedIndex && *m_selectedIndex <= last;
        const int shown = hasSelection ? *m_selectedIndex : last;
        const QString value = props.valueFormatter(bars[shown]);
        const auto onKey = [=, select = action(&Self::select)](const QKeyEvent& event) {
            const int step = (event.key() == Qt::Key_Right) - (event.key() == Qt::Key_Left);
            if (step)
                select(std::clamp(shown + step, 0, last));
            return step != 0;
        };
        return Column{
            {.spacing = 16},
            buildHeader(value, hasSelection),
            Expanded{Pressable{
                {.name = value, .role = QAccessible::Chart, .radius = 4, .onKey = onKey},
                Stack{baseline(color()), Row{{.cross = Cross::Stretch}, buildBars(bars)}},
            }},
        };
    }

private:
    QColor color() const { return props.color.isValid() ? props.color : OrvantaTheme::textColor(); }
    void select(std::optional<int> index) { setState(m_selectedIndex, index); }

    View buildHeader(const QString& value, bool hasSelection) {
        return Row{
            Expanded{Text{value, {.size = 22, .weight = 800, .color = color(), .letterSpacing = -0.6}, oneLine}},
            when(hasSelection,
                Pressable{
                    {.onTap = action(&Self::select, std::nullopt), .name = texts().reset()},
                    IconView{filled(Icon::XCircle), 16, withAlpha(color(), mutedAlpha)},
                }),
        };
    }

    /// Every bar goes from the way it is drawn now to the new one, all of them along one animation.
    std::vector<Look> looksOf(const std::vector<double>& bars) const {
        const double top = bars.empty() ? 0 : std::ranges::max(bars);
        std::vector<Look> looks;
        for (int index = 0; index < std::ssize(bars); ++index) {
            // Below zero, or where nothing rises above it, a bar keeps its least height.
            const double ratio = top > 0 ? bars[index] / top : 0;
            const bool isEmphasised = index == m_selectedIndex || index == std::ssize(bars) - 1;
            looks.push_back({std::clamp(std::isfinite(ratio) ? ratio : 0, lowestShare, 1.0),
                isEmphasised ? 1 : mutedAlpha});
        }
        return looks;
    }

    void follow(const std::vector<Look>& looks) {
        if (looks == m_to)
            return;
        // Bars that appear where there were none appear as they are.
        if (m_to.empty() || looks.empty()) {
            m_from = m_to = looks;
            return;
        }
        // A bar that is new appears as it is; the others go on from where they are.
        std::vector<Look> from = looks;
        for (size_t index = 0; index < std::min(from.size(), m_to.size()); ++index)
            from[index] = shown(index);
        m_from = std::move(from);
        m_to = looks;
        m_progress.jumpTo(0);
        m_progress.animateTo(1, barTransition);
    }

    Look shown(size_t index) const {
        const double t = m_progress.value();
        const Look& from = index < m_from.size() ? m_from[index] : m_to[index];
        const Look& to = m_to[index];
        return {from.share + (to.share - from.share) * t, from.alpha + (to.alpha - from.alpha) * t};
    }

    Views buildBars(const std::vector<double>& bars) {
        Views columns;
        for (int index = 0; index < std::ssize(bars); ++index) {
            columns.push_back(Expanded{Pressable{
                {
                    .onTap = action(&Self::select, index),
                    .name = QString::number(index + 1),
                    .role = QAccessible::RadioButton,
                    .isChecked = index == m_selectedIndex,
                    .isTabStop = false,
                },
                bar(shown(index), color()),
            }});
        }
        return columns;
    }

    std::vector<Look> m_from;
    std::vector<Look> m_to;
    Animation m_progress{[this] { changed(); }, 1};
    std::optional<int> m_selectedIndex;
    size_t m_valueCount = 0;
};

} // namespace

OrvantaBarChart::OrvantaBarChart(Options options) : View(Screen::local<OrvantaBarChartState>(std::move(options))) {}

std::vector<double> OrvantaBarChart::aggregate(const std::vector<double>& values, size_t maxBars) {
    const size_t count = std::min(values.size(), maxBars);
    std::vector<double> bars;
    for (size_t index = 0; index < count; ++index) {
        const auto first = values.begin() + index * values.size() / count;
        const auto end = values.begin() + (index + 1) * values.size() / count;
        bars.push_back(std::accumulate(first, end, 0.0) / (end - first));
    }
    return bars;
}
