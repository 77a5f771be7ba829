#include "toolkit/view/box.h"

#include "toolkit/view/element.h"

#include <QPainter>

namespace {

int toPixels(double length) {
    return qRound(std::clamp<double>(length, 0, QWIDGETSIZE_MAX));
}

bool isFixed(std::optional<double> length) {
    return length && *length != fill;
}

auto geometryOf(const Box::Options& box) {
    return std::tie(box.width, box.height, box.minWidth, box.maxWidth, box.minHeight, box.maxHeight, box.aspectRatio,
        box.margin, box.padding, box.align);
}

auto decorationOf(const Box::Options& box) {
    return std::tie(box.color, box.gradient, box.radius, box.border, box.shadow, box.margin);
}

QBrush brushFor(const Gradient& gradient) {
    QLinearGradient linear{gradient.from, gradient.to};
    linear.setCoordinateMode(QGradient::ObjectMode);
    for (qsizetype i = 0; i < gradient.colors.size(); ++i)
        linear.setColorAt(i / std::max(1.0, gradient.colors.size() - 1.0), gradient.colors[i]);
    return linear;
}

/// The rows of the box that a gradient from top to bottom, or the reverse, tints: above a transparent first colour
/// and below a transparent last one it is transparent, and painting there changes nothing. Whole pixels, rounded out.
/// Only rows are left out: the painter works out a gradient along each row from its start.
QRectF tintedPart(const Gradient& gradient, const QRectF& box) {
    if (gradient.from.x() != gradient.to.x() || gradient.from.y() == gradient.to.y())
        return box;
    const bool isDownwards = gradient.from.y() < gradient.to.y();
    const QColor& above = isDownwards ? gradient.colors.first() : gradient.colors.last();
    const QColor& below = isDownwards ? gradient.colors.last() : gradient.colors.first();
    double top = box.top(), bottom = box.bottom();
    if (above.alpha() == 0)
        top = std::max(top, std::floor(box.top() + box.height() * std::min(gradient.from.y(), gradient.to.y())));
    if (below.alpha() == 0)
        bottom = std::min(bottom, std::ceil(box.top() + box.height() * std::max(gradient.from.y(), gradient.to.y())));
    return bottom > top ? QRectF{box.left(), top, box.width(), bottom - top} : QRectF{};
}

class BoxElement final : public Element {
public:
    struct Props {
        Box::Options options;
        View child;
    };

    void apply(const Props& props) {
        const Box::Options& next = props.options;
        if (geometryOf(next) != geometryOf(m_box))
            relayout();
        if (decorationOf(next) != decorationOf(m_box)) {
            fadeColors(next.transition);
            redraw();
        }
        if (next.ignoresPointer != m_box.ignoresPointer)
            setAttribute(Qt::WA_TransparentForMouseEvents, next.ignoresPointer);
        if (next.isEnabled != m_box.isEnabled)
            setEnabled(next.isEnabled);
        m_box = next;
        setChild(props.child);
    }

    int baseline() const override { return insets().top() + Element::baseline(); }

private:
    QMargins insets() const { return m_box.margin.margins() + m_box.padding.margins(); }
    QSize marginSize() const { return QSize{0, 0}.grownBy(m_box.margin.margins()); }
    QSize insetsSize() const { return QSize{0, 0}.grownBy(insets()); }

    /// The outer length for a wanted outer length, within the box's limits.
    static int limited(int wanted, std::optional<double> fixed, double minimum, double maximum, int margin) {
        const double inner = isFixed(fixed) ? *fixed : wanted - margin;
        return toPixels(std::max(minimum, std::min(inner, maximum)) + margin);
    }

    int limitedWidth(int wanted) const {
        return limited(wanted, m_box.width, m_box.minWidth, m_box.maxWidth, marginSize().width());
    }

    int limitedHeight(int wanted) const {
        return limited(wanted, m_box.height, m_box.minHeight, m_box.maxHeight, marginSize().height());
    }

    Demand measure() const override {
        const Demand content = Element::measure();
        return {
            .width = limitedWidth(content.width + insetsSize().width()),
            .minWidth = limitedWidth(content.minWidth + insetsSize().width()),
            .maxWidth = limitedWidth(QWIDGETSIZE_MAX),
            .maxHeight = limitedHeight(QWIDGETSIZE_MAX),
            .fillsWidth = m_box.width ? *m_box.width == fill : content.fillsWidth,
            .fillsHeight = m_box.height ? *m_box.height == fill : content.fillsHeight && !m_box.aspectRatio,
            .yieldsHeight = content.yieldsHeight,
        };
    }

    int measureHeight(int width) const override {
        if (m_box.aspectRatio)
            return limitedHeight(qRound((width - marginSize().width()) / *m_box.aspectRatio) + marginSize().height());
        const bool needsContent = !isFixed(m_box.height);
        const int content = needsContent ? Element::measureHeight(width - insetsSize().width()) : 0;
        return limitedHeight(content + insetsSize().height());
    }

    void arrange() override {
        if (!child())
            return;
        const QRect area = rect().marginsRemoved(insets());
        if (m_box.align)
            return child()->placeAligned(area, m_box.align);
        child()->placeStretched(area,
            (isFixed(m_box.width) ? Qt::AlignHCenter : Qt::AlignLeft)
                | (isFixed(m_box.height) ? Qt::AlignVCenter : Qt::AlignTop));
    }

    QColor fillColor() const { return mix(m_previousFill, m_box.color, m_fade.value()); }
    QColor borderColor() const { return mix(m_previousBorder, m_box.border.color, m_fade.value()); }

    void fadeColors(const Transition& transition) {
        if (transition.duration == 0ms || !isVisible())
            return m_fade.jumpTo(1);
        m_previousFill = fillColor();
        m_previousBorder = borderColor();
        m_fade.jumpTo(0);
        m_fade.animateTo(1, transition);
    }

    void paintEvent(QPaintEvent*) override {
        const QColor color = fillColor();
        const QColor border = borderColor();
        const bool hasGradient = !m_box.gradient.colors.isEmpty();
        if (!color.alpha() && !border.alpha() && !hasGradient && !m_box.shadow.color.alpha())
            return;

        const QRectF box = rect().marginsRemoved(m_box.margin.margins());
        const QPainterPath outline = m_box.radius.path(box);
        QPainter painter{this};
        painter.setRenderHint(QPainter::Antialiasing, m_box.radius != Radius{});
        if (m_box.shadow.color.alpha())
            m_box.shadow.paint(painter, box, m_box.radius);
        if (hasGradient && m_box.radius == Radius{}) {
            // The gradient still spans the whole box; only what it leaves as it was is not painted.
            if (const QRectF part = tintedPart(m_box.gradient, box); !part.isEmpty()) {
                painter.setClipRect(part);
                painter.fillRect(box, brushFor(m_box.gradient));
                painter.setClipping(false);
            }
        } else if (hasGradient)
            painter.fillPath(outline, brushFor(m_box.gradient));
        else if (color.alpha())
            m_box.radius.fill(painter, box, color);
        if (border.alpha()) {
            QPainterPath ring = outline;
            ring.addPath(m_box.radius.path(box, -m_box.border.width));
            painter.fillPath(ring, border);
        }
    }

    Box::Options m_box;
    QColor m_previousFill;
    QColor m_previousBorder;
    Animation m_fade{[this] { redraw(); }, 1};
};

} // namespace

// Layers that grow and thin out stand in for a blur, which would cost a buffer.
void Shadow::paint(QPainter& painter, const QRectF& box, const Radius& radius) const {
    const int layers = std::clamp(qRound(blur), 12, 32);
    for (int layer = 0; layer < layers; ++layer) {
        const double position = (layer + 0.5) / layers;
        const double weight = 6 * position * (1 - position) / layers;
        const double grow = spread + blur * (2 * position - 1);
        painter.fillPath(radius.path(box.translated(offset), grow), withAlpha(color, color.alphaF() * weight));
    }
}

Box::Box(Options options, View child) : View(of<BoxElement>(BoxElement::Props{std::move(options), std::move(child)})) {}
