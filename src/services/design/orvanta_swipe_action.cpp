#include "services/design/orvanta_swipe_action.h"

#include "services/design/orvanta_theme.h"

#include <QKeyEvent>
#include <QPainter>

using namespace OrvantaTheme;

namespace {

constexpr double flingVelocity = 1200;
constexpr double damping = 0.35;

/// The strip that the row has uncovered.
struct Reveal {
    OrvantaSwipeSpec spec;
    double offset;
    double progress;
    double radius;
    double iconScale;

    void operator()(QPainter& painter, QSizeF size) const {
        const QRectF strip{offset > 0 ? 0 : size.width() + offset, 0, std::abs(offset), size.height()};
        const QPainterPath outline = Radius{radius}.path(strip);
        painter.fillPath(outline, spec.backgroundColor.isValid() ? spec.backgroundColor : textColor());
        painter.setClipPath(outline);
        painter.setOpacity(progress);
        paintContent(painter, strip);
    }

    void paintContent(QPainter& painter, const QRectF& strip) const {
        constexpr double padding = 20, iconSize = 18, gap = 8;
        const QString label = spec.isActive && !spec.activeLabel.isEmpty() ? spec.activeLabel : spec.label;
        const QFont font = TextStyle{.size = 13, .weight = 700, .letterSpacing = -0.1}.resolved().font();
        const double labelWidth = QFontMetricsF{font}.horizontalAdvance(label);
        // Held to the outer edge at its full width, so a narrow strip cuts the side that faces the row.
        const double left = offset > 0 ? padding : strip.right() - padding - labelWidth - gap - iconSize;

        painter.setFont(font);
        painter.setPen(backgroundColor());
        painter.drawText(QRectF{left + iconSize + gap, 0, labelWidth + 1, strip.height()},
            Qt::AlignVCenter | Qt::TextSingleLine, label);
        painter.translate(left + iconSize / 2, strip.center().y());
        painter.rotate(qRadiansToDegrees(spec.iconRotation));
        painter.scale(iconScale, iconScale);
        const Glyph icon = spec.isActive ? spec.activeIcon.value_or(spec.icon) : spec.icon;
        paintGlyph(painter, icon, {}, iconSize, backgroundColor());
    }
};

KeyHandler swipeKeys(const OrvantaSwipeAction::Options& row) {
    return [row](const QKeyEvent& event) {
        const auto spec = event.key() == Qt::Key_Right ? row.leading
            : event.key() == Qt::Key_Left              ? row.trailing
                                                       : std::nullopt;
        const bool isSwipe = spec && event.modifiers().testFlag(Qt::ShiftModifier);
        if (isSwipe && !event.isAutoRepeat())
            spec->onTrigger();
        return isSwipe;
    };
}

struct Props {
    OrvantaSwipeAction::Options row;
    View child;
};

class OrvantaSwipeActionState final : public LocalState<Props> {
    using Self = OrvantaSwipeActionState;

public:
    View build() override {
        const auto& row = props.row;
        const View tappable = Pressable{
            {
                .onTap = row.onTap,
                .radius = row.revealRadius,
                .pressedScale = 0.97,
                .pressTransition = {100ms, Curves::easeOut},
                .onKey = swipeKeys(row),
            },
            Box{{.color = row.color.isValid() ? row.color : backgroundColor()}, props.child},
        };
        return Padding{
            row.margin,
            Draggable{
                {.onUpdate = action(&Self::onDragUpdate), .onEnd = action(&Self::onDragEnd)},
                Stack{buildReveal(), Transform{{.offset = {m_dragOffset.value(), 0}}, tappable}},
            },
        };
    }

private:
    View buildReveal() const {
        const double offset = m_dragOffset.value();
        const auto& spec = offset > 0 ? props.row.leading : props.row.trailing;
        if (offset == 0 || !spec)
            return {};
        const double progress = std::min(1.0, std::abs(offset) / props.row.threshold);
        return Animated{
            {.to = progress >= 1 ? 1.18 : 1, .transition = {180ms, Curves::easeOutBack}},
            [=, spec = *spec, radius = props.row.revealRadius](double iconScale) {
                return Canvas{Reveal{spec, offset, progress, radius, iconScale}};
            },
        };
    }

    void onDragUpdate(const Drag& drag) {
        const auto& row = props.row;
        const double x =
            std::clamp(m_dragOffset.value() + drag.delta, row.trailing ? -fill : 0, row.leading ? fill : 0);
        const double excess = std::abs(x) - row.threshold;
        m_dragOffset.jumpTo(excess > 0 ? std::copysign(row.threshold + excess * damping, x) : x);
        changed();
    }

    void onDragEnd(double velocity) {
        const auto& row = props.row;
        const double offset = m_dragOffset.value();
        m_dragOffset.animateTo(0, {320ms, Curves::easeOutCubic});
        if (row.leading && (offset >= row.threshold || velocity > flingVelocity))
            row.leading->onTrigger();
        else if (row.trailing && (offset <= -row.threshold || velocity < -flingVelocity))
            row.trailing->onTrigger();
    }

    Animation m_dragOffset{[this] { changed(); }};
};

} // namespace

OrvantaSwipeAction::OrvantaSwipeAction(Options options, View child)
    : View(Screen::local<OrvantaSwipeActionState>({std::move(options), std::move(child)})) {}
