#include "components/driver_map/driver_map_markers.h"

#include "services/design/orvanta_theme.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace {

struct DotLook {
    QColor glow;
    QColor left;
    QColor right;
};

constexpr DotLook freeDot{argb(0xFF4A4A4A), argb(0xFF5C5C5C), argb(0xFF2A2A2A)};
constexpr DotLook occupiedDot{occupiedRed, occupiedRed, argb(0xFFD62919)};

/// The outline grown by layers that fade outwards, as a blur of that sigma would look.
void paintGlow(QPainter& painter, const QPainterPath& shape, const QColor& color, double sigma) {
    constexpr int layers = 12;
    for (int layer = 0; layer < layers; ++layer) {
        const double position = (layer + 0.5) / layers;
        const double weight = 6 * position * (1 - position) / layers;
        const double grow = 2 * sigma * (2 * position - 1);
        QPainterPath grown = shape;
        if (grow > 0) {
            QPainterPathStroker stroker;
            stroker.setWidth(2 * grow);
            stroker.setJoinStyle(Qt::RoundJoin);
            grown = stroker.createStroke(shape).united(shape);
        }
        painter.fillPath(grown, withAlpha(color, color.alphaF() * weight * 2));
    }
}

} // namespace

MapMarker driverMarker(QString key, GeoPoint point, bool isOccupied, bool isSelected) {
    const DotLook look = isOccupied ? occupiedDot : freeDot;
    // A grey dot would sink into the dark tiles without a faint edge.
    const QColor edge = OrvantaTheme::isLight() ? Colors::transparent : withAlpha(Colors::white, 0.35);
    const double diameter = isSelected ? 18 : 16;
    const Shadow glow{
        .color = withAlpha(look.glow, isSelected ? 0.55 : 0.4),
        .blur = isSelected ? 12.0 : 8.0,
        .spread = isSelected ? 2.6 : 1.6,
    };
    return {
        .key = std::move(key),
        .point = point,
        .size = isSelected ? QSizeF{58, 68} : QSizeF{50, 60},
        .isSelected = isSelected,
        .paint =
            [=](QPainter& painter, QSizeF size) {
                QRectF dot{0, 0, diameter, diameter};
                dot.moveCenter({size.width() / 2, size.height() / 2});
                glow.paint(painter, dot, fill);
                QLinearGradient gradient{dot.topLeft(), dot.topRight()};
                gradient.setColorAt(0, look.left);
                gradient.setColorAt(1, look.right);
                painter.setPen(edge.alpha() > 0 ? QPen{edge, 1} : QPen{Qt::NoPen});
                painter.setBrush(gradient);
                painter.drawEllipse(dot.adjusted(0.5, 0.5, -0.5, -0.5));
            },
        .look = QString{"driver %1 %2 %3"}.arg(isOccupied).arg(isSelected).arg(edge.name(QColor::HexArgb)),
    };
}

MapMarker pickupMarker(GeoPoint point) {
    return {
        .key = "pickup",
        .point = point,
        .size = {40, 40},
        // A tap on it is a tap on the map, which clears the selection.
        .takesTaps = false,
        .paint =
            [](QPainter& painter, QSizeF size) {
                const QRectF box{(size.width() - 22) / 2, (size.height() - 22) / 2, 22, 22};
                QPainterPath triangle;
                triangle.moveTo(box.center().x(), box.top());
                triangle.lineTo(box.bottomLeft());
                triangle.lineTo(box.bottomRight());
                triangle.closeSubpath();
                paintGlow(painter, triangle.translated(0, 1.2), withAlpha(argb(0xFFFFCC00), 0.3), 4);
                QLinearGradient body{box.center().x(), box.top(), box.center().x(), box.bottom()};
                body.setColorAt(0, argb(0xFFFFD84D));
                body.setColorAt(1, argb(0xFFFFB300));
                painter.fillPath(triangle, body);
            },
        .look = "pickup",
    };
}

MapMarker deliveryMarker(GeoPoint point) {
    return {
        .key = "delivery",
        .point = point,
        .size = {34, 30},
        .takesTaps = false,
        .paint =
            [](QPainter& painter, QSizeF size) {
                const QRectF box{(size.width() - 18) / 2, (size.height() - 14) / 2, 18, 14};
                Shadow{.color = withAlpha(Colors::black, 0.35), .blur = 6, .spread = 0.8}.paint(painter, box, 3);
                QLinearGradient gradient{box.topLeft(), box.bottomRight()};
                gradient.setColorAt(0, argb(0xFF6E6E6E));
                gradient.setColorAt(1, argb(0xFF2C2C2C));
                painter.fillPath(Radius{3}.path(box), gradient);
            },
        .look = "delivery",
    };
}
