#include "services/design/orvanta_value_slider.h"

#include "services/design/orvanta_theme.h"

#include <QKeyEvent>
#include <QPainter>

using namespace OrvantaTheme;

namespace {

constexpr double trackHeight = 4;
constexpr double thumbRadius = 9;
constexpr double horizontalInset = thumbRadius * 1.8;
constexpr double bubbleBand = 20;

/// How far a shadow reaches whose blur is normal with this sigma.
constexpr double reachOfBlur(double sigma) {
    return sigma * 5 / 3;
}

struct PremiumSliderPainter {
    double progress;
    double press;
    QString label;

    void operator()(QPainter& painter, QSizeF size) const {
        const QRectF track{horizontalInset, (size.height() + bubbleBand - trackHeight) / 2,
            size.width() - 2 * horizontalInset, trackHeight};
        const QPointF thumb{track.left() + track.width() * progress, track.center().y()};
        painter.fillPath(Radius{fill}.path(track), fillColor(pick(0.07, 0.1)));
        if (progress > 0.001)
            drawFill(painter, {track.topLeft(), QPointF{thumb.x(), track.bottom()}});
        drawThumb(painter, thumb);
        if (press > 0.01)
            drawLabel(painter, thumb, size.width());
    }

    void drawFill(QPainter& painter, const QRectF& bar) const {
        QLinearGradient gradient{bar.topLeft(), bar.topRight()};
        gradient.setStops({{0, fillColor(0.55)}, {1, textColor()}});
        painter.fillPath(Radius{fill}.path(bar), gradient);
        if (press > 0.01)
            Shadow{fillColor(press * 0.18), reachOfBlur(6)}.paint(painter, bar, fill);
    }

    void drawThumb(QPainter& painter, QPointF center) const {
        QRectF pill{0, 0, thumbRadius * (2 + 1.4 * press), thumbRadius * (2 - 0.3 * press)};
        pill.moveCenter(center);
        Shadow{withAlpha(Colors::black, 0.1 + 0.1 * press), reachOfBlur(6 + 4 * press), {}, 2}.paint(painter, pill,
            fill);
        painter.fillPath(Radius{fill}.path(pill), textColor());
        if (const double dot = thumbRadius * 0.22 * (1 - 0.6 * press); dot > 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withAlpha(backgroundColor(), 0.35));
            painter.drawEllipse(center, dot, dot);
        }
    }

    void drawLabel(QPainter& painter, QPointF thumb, double width) const {
        const QFont font = TextStyle{.size = 11, .weight = 700, .letterSpacing = -0.2}.resolved().font();
        QRectF bubble{{}, QFontMetricsF{font}.size(Qt::TextSingleLine, label) + QSizeF{16, 6}};
        const double reach = bubble.width() / 2 + 4;
        // Large text lifts it no further than to have its middle on the top edge.
        const double above = std::max(0.0, thumb.y() - thumbRadius - 6 - bubble.height() / 2);
        bubble.moveCenter({std::max(reach, std::min(thumb.x(), width - reach)), above});
        Shadow{fillColor(press), reachOfBlur(4 * press)}.paint(painter, bubble, 6);
        painter.fillPath(Radius{6}.path(bubble), fillColor(press));
        painter.setFont(font);
        painter.setPen(backgroundColor());
        painter.drawText(bubble, Qt::AlignCenter, label);
    }
};

std::optional<double> progressAfterKey(int key, double progress) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down: return progress - 0.01;
    case Qt::Key_Right:
    case Qt::Key_Up: return progress + 0.01;
    case Qt::Key_PageDown: return progress - 0.1;
    case Qt::Key_PageUp: return progress + 0.1;
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return 1;
    default: return std::nullopt;
    }
}

class OrvantaValueSliderState final : public LocalState<OrvantaValueSlider::Options> {
    using Self = OrvantaValueSliderState;

public:
    View build() override {
        const QString label = QString::number(props.value, 'f', 1);
        const auto onKey = [progress = progress(), report = action(&Self::report)](const QKeyEvent& event) {
            const auto next = progressAfterKey(event.key(), progress);
            if (next)
                report(*next);
            return next.has_value();
        };
        return Pressable{
            {.name = props.name, .role = QAccessible::Slider, .value = label, .onKey = onKey},
            Draggable{
                {
                    .onStart = action(&Self::updateValue),
                    .onUpdate = action(&Self::continueDrag),
                    .onEnd = action(&Self::endDrag),
                    .startsOnPress = true,
                },
                Box{{.width = fill, .height = 54}, buildPicture(label)},
            },
        };
    }

private:
    View buildPicture(const QString& label) const {
        return Animated{
            {.to = m_isDragging ? 1.0 : 0.0, .transition = {180ms, Curves::easeOutCubic}},
            [progress = progress(), label](double press) {
                return Canvas{PremiumSliderPainter{progress, press, label}};
            },
        };
    }

    double progress() const {
        return props.max > props.min ? std::clamp((props.value - props.min) / (props.max - props.min), 0.0, 1.0) : 0;
    }

    void report(double progress) { props.onChanged(std::lerp(props.min, props.max, std::clamp(progress, 0.0, 1.0))); }

    void updateValue(const Drag& drag) {
        // Squeezed to its insets, the track has no length to divide by.
        const double length = drag.size.width() - 2 * horizontalInset;
        report(length > 0 ? (drag.position.x() - horizontalInset) / length : 0);
    }

    void continueDrag(const Drag& drag) {
        setState(m_isDragging, true);
        updateValue(drag);
    }

    void endDrag(double) { setState(m_isDragging, false); }

    bool m_isDragging = false;
};

} // namespace

OrvantaValueSlider::OrvantaValueSlider(Options options)
    : View(Screen::local<OrvantaValueSliderState>(std::move(options))) {}
