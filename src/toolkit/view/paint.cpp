#include "toolkit/view/paint.h"

#include <QPainter>

QPainterPath Radius::path(const QRectF& rect, double grow) const {
    const QRectF box = rect.adjusted(-grow, -grow, grow, grow);
    QPainterPath path;
    if (box.isEmpty())
        return path;
    const auto diameter = [&](double radius) {
        return radius > 0 ? std::clamp(2 * (radius + grow), 0.0, std::min(box.width(), box.height())) : 0.0;
    };
    const auto corner = [&](QPointF point, double size, QPointF inwards, double startAngle) {
        if (size > 0)
            path.arcTo(QRectF{point, point + inwards * size}.normalized(), startAngle, -90);
        else
            path.lineTo(point);
    };
    path.moveTo(box.left(), box.center().y());
    corner(box.topLeft(), diameter(topLeft), {1, 1}, 180);
    corner(box.topRight(), diameter(topRight), {-1, 1}, 90);
    corner(box.bottomRight(), diameter(bottomRight), {-1, -1}, 0);
    corner(box.bottomLeft(), diameter(bottomLeft), {1, -1}, 270);
    path.closeSubpath();
    return path;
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
