#include "toolkit/view/graphics.h"

#include "toolkit/view/appearance.h"
#include "toolkit/view/element.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

// The resources lie in a static library, from which the linker takes only what is named.
static QString resourceOf(Glyph glyph) {
    [[maybe_unused]] static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    return QString{":/icons/%1%2.svg"}.arg(static_cast<int>(glyph.icon)).arg(glyph.isFilled ? "-fill" : "");
}

namespace {

QPixmap emptyPixmap(QSize size, double ratio) {
    QPixmap pixmap{size * ratio};
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

class IconElement final : public Element {
public:
    struct Props {
        Glyph glyph{Icon{}};
        double size = 0;
        QColor color;

        bool operator==(const Props&) const = default;
    };

    void apply(const Props& props) {
        if (props.size != m_props.size)
            relayout();
        if (assign(m_props, props)) {
            m_pixmap = {};
            redraw();
        }
    }

private:
    int side() const { return qCeil(m_props.size); }
    Demand measure() const override { return Demand::fixed(side(), side()); }
    int measureHeight(int) const override { return side(); }

    void paintEvent(QPaintEvent*) override {
        if (side() <= 0)
            return;
        if (m_pixmap.isNull() || m_pixmap.devicePixelRatio() != devicePixelRatio())
            m_pixmap = renderGlyph(m_props.glyph, m_props.size, m_props.color, devicePixelRatio());
        QPainter{this}.drawPixmap((width() - side()) / 2, (height() - side()) / 2, m_pixmap);
    }

    Props m_props;
    QPixmap m_pixmap;
};

/// A picture as it was fitted to an area of one size.
struct FitKey {
    qint64 image = 0;
    QSize size;
    ImageView::Options options;

    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t seed = 0) {
    const Radius& radius = key.options.radius;
    return qHashMulti(seed, key.image, key.size.width(), key.size.height(), static_cast<int>(key.options.fit),
        radius.topLeft, radius.topRight, radius.bottomRight, radius.bottomLeft);
}

/// Fitting a picture takes long enough to be felt in a frame, and a cell of a list shows the same ones again.
constexpr qsizetype keptFittingsKilobytes = 16 * 1024;

class ImageElement final : public Element {
public:
    struct Props {
        QImage image;
        ImageView::Options options;
    };

    void apply(const Props& props) {
        if (props.image.cacheKey() == m_props.image.cacheKey() && props.options == m_props.options)
            return;
        m_props = props;
        m_fitted = {};
        redraw();
    }

private:
    QPixmap render() const {
        const double ratio = devicePixelRatio();
        const bool covers = m_props.options.fit == ImageView::Fit::Cover;
        const QSizeF source = m_props.image.size();
        // Cropped before it is scaled: a picture of one pixel by thousands must not be blown up whole.
        QRect visible{{}, covers ? QSizeF{size()}.scaled(source, Qt::KeepAspectRatio).toSize() : source.toSize()};
        visible.setSize(visible.size().expandedTo({1, 1}));
        visible.moveCenter(m_props.image.rect().center());
        visible &= m_props.image.rect();

        QPixmap pixmap{size() * ratio};
        pixmap.fill(Qt::transparent);
        QRect target{{}, covers ? pixmap.size() : visible.size().scaled(pixmap.size(), Qt::KeepAspectRatio)};
        target.moveCenter(pixmap.rect().center());
        QPainter painter{&pixmap};
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The painter's own filter is several times faster, but skips pixels when it shrinks to less than half.
        if (visible.width() <= 2 * target.width())
            painter.drawImage(target, m_props.image, visible);
        else
            painter.drawImage(target,
                m_props.image.copy(visible).scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.scale(ratio, ratio);
        // A fitted picture has corners of its own, inside the area.
        const QRectF drawn{QPointF{target.topLeft()} / ratio, QSizeF{target.size()} / ratio};
        m_props.options.radius.eraseCorners(painter, covers ? QRectF{rect()} : drawn);
        painter.end();
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }

    QPixmap fitted() const {
        static QCache<FitKey, QPixmap> kept{keptFittingsKilobytes};
        [[maybe_unused]] static const bool cleansUp = (qAddPostRoutine([] { kept.clear(); }), true);
        const FitKey key{m_props.image.cacheKey(), size() * devicePixelRatio(), m_props.options};
        if (const QPixmap* known = kept.object(key))
            return *known;
        const QPixmap pixmap = render();
        kept.insert(key, new QPixmap{pixmap}, std::max<qsizetype>(1, pixmap.width() * pixmap.height() * 4 / 1024));
        return pixmap;
    }

    void paintEvent(QPaintEvent*) override {
        if (m_props.image.isNull())
            return;
        if (m_fitted.size() != size() * devicePixelRatio())
            m_fitted = fitted();
        QPainter{this}.drawPixmap(0, 0, m_fitted);
    }

    Props m_props;
    QPixmap m_fitted;
};

class CanvasElement final : public Element {
public:
    struct Props {
        Canvas::Paint paint;
        QString name;
    };

    void apply(const Props& props) {
        m_props = props;
        redraw();
    }

    Semantics semantics() const override {
        return m_props.name.isEmpty() ? Semantics{} : Semantics{QAccessible::Graphic, m_props.name};
    }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter{this};
        painter.setRenderHint(QPainter::Antialiasing);
        runGuarded([&] { m_props.paint(painter, size()); });
    }

    Props m_props;
};

} // namespace

QPixmap renderGlyph(Glyph glyph, double size, const QColor& color, double ratio) {
    const int side = qCeil(size);
    const QString resource = resourceOf(glyph);
    const QString key = QString{"%1 %2 %3 %4"}.arg(resource).arg(size).arg(color.rgba()).arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = emptyPixmap({side, side}, ratio);
    QPainter painter{&pixmap};
    const double inset = (side - size) / 2;
    QSvgRenderer{resource}.render(&painter, {inset, inset, size, size});
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(0, 0, side, side, color);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void paintGlyph(QPainter& painter, Glyph glyph, QPointF center, double size, const QColor& color) {
    const QPixmap pixmap = renderGlyph(glyph, size, color, painter.device()->devicePixelRatio());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(center - QRectF{{}, pixmap.deviceIndependentSize()}.center(), pixmap);
}

IconView::IconView(Glyph glyph, double size, QColor color)
    : View(of<IconElement>(IconElement::Props{
          glyph, size, color.isValid() ? color : Appearance::current().foreground()})) {}

ImageView::ImageView(QImage image) : ImageView(std::move(image), {}) {}

ImageView::ImageView(QImage image, Options options)
    : View(of<ImageElement>(ImageElement::Props{std::move(image), options})) {}

Canvas::Canvas(Paint paint, QString name)
    : View(of<CanvasElement>(CanvasElement::Props{std::move(paint), std::move(name)})) {}
