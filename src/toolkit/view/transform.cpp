#include "toolkit/view/animation.h"
#include "toolkit/view/element.h"

#include <QGraphicsEffect>
#include <QPainter>

namespace {

class PaintEffect final : public QGraphicsEffect {
public:
    Transform::Options options;

private:
    void draw(QPainter* painter) override {
        if (options.opacity <= 0)
            return;
        QPoint origin;
        QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &origin, NoPad);
        if (pixmap.isNull())
            return;
        const QRectF bounds{{}, pixmap.deviceIndependentSize()};
        if (options.clip != Radius{}) {
            QPainter eraser{&pixmap};
            options.clip.eraseCorners(eraser, bounds);
        }

        painter->save();
        painter->setOpacity(painter->opacity() * options.opacity);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(origin + bounds.center());
        painter->scale(options.scale, options.scale);
        painter->setTransform(QTransform{}.rotateRadians(options.tilt, Qt::XAxis), true);
        painter->drawPixmap(-bounds.center(), pixmap);
        painter->restore();
    }
};

class TransformElement final : public Element {
public:
    struct Props {
        Transform::Options options;
        View child;
    };

    void apply(const Props& props) {
        if (assign(m_options, props.options)) {
            setPaintEffect(*this, m_options);
            rearrange();
        }
        setChild(props.child);
    }

private:
    void arrange() override {
        const QPointF slide{m_options.slide.x() * width(), m_options.slide.y() * height()};
        if (child())
            child()->placeStretched(rect().translated((m_options.offset + slide).toPoint()));
    }

    Transform::Options m_options;
};

} // namespace

void setPaintEffect(QWidget& widget, const Transform::Options& options) {
    auto* effect = static_cast<PaintEffect*>(widget.graphicsEffect());
    if (options.opacity >= 1 && options.scale == 1 && options.clip == Radius{} && options.tilt == 0) {
        if (effect) {
            widget.setGraphicsEffect(nullptr);
            widget.update();
        }
        return;
    }
    if (!effect)
        widget.setGraphicsEffect(effect = new PaintEffect);
    effect->options = options;
    effect->update();
}

Transform::Transform(Options options, View child)
    : View(of<TransformElement>(TransformElement::Props{options, std::move(child)})) {}
