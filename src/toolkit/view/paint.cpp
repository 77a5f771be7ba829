#include "toolkit/view/paint.h"

#include <QCache>
#include <QPainter>
#include <QRegion>

#include <array>

namespace {

struct Corner {
    QPointF point;
    /// Towards the inside of the rectangle.
    QPointF inwards;
    double startAngle;
};

constexpr std::array<Corner, 4> cornersOf(const QRectF& box) {
    return {{
        {box.topLeft(), {1, 1}, 180},
        {box.topRight(), {-1, 1}, 90},
        {box.bottomRight(), {-1, -1}, 0},
        {box.bottomLeft(), {1, -1}, 270},
    }};
}

void addCorner(QPainterPath& path, const Corner& corner, double diameter) {
    if (diameter > 0)
        path.arcTo(QRectF{corner.point, corner.point + corner.inwards * diameter}.normalized(), corner.startAngle, -90);
    else
        path.lineTo(corner.point);
}

} // namespace

QPainterPath Radius::path(const QRectF& rect, double grow) const {
    const QRectF box = rect.adjusted(-grow, -grow, grow, grow);
    QPainterPath path;
    if (box.isEmpty())
        return path;
    const auto diameter = [&](double radius) {
        return radius > 0 ? std::clamp(2 * (radius + grow), 0.0, std::min(box.width(), box.height())) : 0.0;
    };
    const auto corners = cornersOf(box);
    const double diameters[]{diameter(topLeft), diameter(topRight), diameter(bottomRight), diameter(bottomLeft)};
    path.moveTo(box.left(), box.center().y());
    for (size_t index = 0; index < corners.size(); ++index)
        addCorner(path, corners[index], diameters[index]);
    path.closeSubpath();
    return path;
}

namespace {

/// A corner's square as the painter fills it on a transparent ground: the same pixels that filling its outline blends
/// onto any ground, so that drawing it blends them again. A corner's pixels depend only on its size, its side, its
/// colour and the scale, and a screen shows few of them, so they are kept.
class CornerTiles {
public:
    const QImage& tile(const Corner& corner, double diameter, double side, const QColor& color, double scale) {
        const Key key{static_cast<int>(corner.startAngle), diameter, side, color.rgba64(), scale};
        if (const QImage* known = m_tiles.object(key))
            return *known;
        const int pixels = qRound(side * scale);
        auto* tile = new QImage{pixels, pixels, QImage::Format_ARGB32_Premultiplied};
        tile->fill(Qt::transparent);
        tile->setDevicePixelRatio(scale);
        QPainter painter{tile};
        painter.setRenderHint(QPainter::Antialiasing);
        // The corner of a square at the origin, whose inside lies towards the tile.
        const QPointF point{corner.inwards.x() < 0 ? side : 0, corner.inwards.y() < 0 ? side : 0};
        painter.fillPath(piece({point, corner.inwards, corner.startAngle}, diameter, side), color);
        painter.end();
        m_tiles.insert(key, tile, 1);
        return *m_tiles.object(key);
    }

    /// Around the square from the corner's first edge, along the arc, to its second edge.
    static QPainterPath piece(const Corner& corner, double diameter, double side) {
        const QPointF across{corner.inwards.x() * side, corner.inwards.y() * side};
        const bool isVerticalFirst = corner.startAngle == 180 || corner.startAngle == 0;
        QPainterPath path;
        path.moveTo(isVerticalFirst ? corner.point + QPointF{0, across.y()} : corner.point + QPointF{across.x(), 0});
        addCorner(path, corner, diameter);
        path.lineTo(isVerticalFirst ? corner.point + QPointF{across.x(), 0} : corner.point + QPointF{0, across.y()});
        path.lineTo(corner.point + across);
        path.closeSubpath();
        return path;
    }

    static CornerTiles& shared() {
        static CornerTiles tiles;
        return tiles;
    }

private:
    struct Key {
        int angle;
        double diameter, side;
        QRgba64 color;
        double scale;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) {
            return qHashMulti(seed, key.angle, key.diameter, key.side, quint64{key.color}, key.scale);
        }
    };

    QCache<Key, QImage> m_tiles{512};
};

} // namespace

// The painter covers a whole pixel inside an outline just as a rectangle does, and a corner's pixels depend only on
// the edges that cross them. So each corner is filled as the outline within a square of whole pixels around its
// arc, and what lies between the squares as rectangles, which the painter fills without tracing any outline. Where
// the painter blends plainly, a corner is a kept tile.
void Radius::fill(QPainter& painter, const QRectF& rect, const QColor& color) const {
    const QTransform& device = painter.deviceTransform();
    const auto isWhole = [](double value) { return value == std::round(value); };
    const bool isWholePixels = device.type() <= QTransform::TxScale && isWhole(device.m11())
        && device.m22() == device.m11() && isWhole(device.dx()) && isWhole(device.dy()) && rect == rect.toRect();
    const double shorter = std::min(rect.width(), rect.height());
    const double radii[]{topLeft, topRight, bottomRight, bottomLeft};
    const auto diameter = [&](double radius) { return radius > 0 ? std::clamp(2 * radius, 0.0, shorter) : 0.0; };
    const auto side = [&](double radius) { return std::ceil(diameter(radius) / 2); };
    const double sides[]{side(topLeft), side(topRight), side(bottomRight), side(bottomLeft)};
    const bool isApart = sides[0] + sides[1] <= rect.width() && sides[3] + sides[2] <= rect.width()
        && sides[0] + sides[3] <= rect.height() && sides[1] + sides[2] <= rect.height();
    if (!isWholePixels || !isApart || rect.isEmpty()) {
        painter.fillPath(path(rect), color);
        return;
    }
    const bool blendsPlainly = painter.opacity() == 1
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver
        && painter.testRenderHint(QPainter::Antialiasing);
    const auto corners = cornersOf(rect);
    QRegion between{rect.toRect()};
    QPainterPath pieces;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Corner& corner = corners[index];
        const double squareSide = sides[index];
        if (squareSide == 0)
            continue;
        const QRectF square = QRectF{corner.point, corner.point + corner.inwards * squareSide}.normalized();
        between -= square.toRect();
        // The painter's trace of an arc within a single pixel differs by a shade from place to place.
        if (blendsPlainly && squareSide * device.m11() >= 2) {
            painter.drawImage(square.topLeft(),
                CornerTiles::shared().tile(corner, diameter(radii[index]), squareSide, color, device.m11()));
        } else {
            // The squares lie apart, so one outline of all of them fills each as its own.
            pieces.addPath(CornerTiles::piece(corner, diameter(radii[index]), squareSide));
        }
    }
    if (!pieces.isEmpty())
        painter.fillPath(pieces, color);
    const bool wasSmooth = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& part : between)
        painter.fillRect(part, color);
    painter.setRenderHint(QPainter::Antialiasing, wasSmooth);
}

void Radius::eraseCorners(QPainter& painter, const QRectF& rect) const {
    QPainterPath corners = path(rect);
    corners.addRect(rect);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

QColor mix(const QColor& from, const QColor& to, double t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? from : to;
    const double alpha = std::lerp(double{from.alphaF()}, double{to.alphaF()}, t);
    const double share = alpha > 0 ? to.alphaF() * t / alpha : t;
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return withAlpha({channel(from.red(), to.red()), channel(from.green(), to.green()),
                         channel(from.blue(), to.blue())},
        alpha);
}
