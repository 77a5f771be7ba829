#include "sandbox/pictures/canvas.h"

#include <QBuffer>
#include <QImage>
#include <QTextStream>

#include <array>

namespace sandbox {
namespace {

constexpr int pictureSize = 420;
constexpr std::array<QRgb, 7> backgrounds{0xCFE8D5, 0xCFE3F5, 0xFBE9BC, 0xD3E9E6, 0xE3DAF3, 0xFADAD6, 0xC9DFF0};

QPainterPath parseOutline(const char* outline) {
    QTextStream words{QByteArray(outline)};
    const auto point = [&words] {
        QPointF read;
        words >> read.rx() >> read.ry();
        return read;
    };
    QPainterPath path;
    for (QString command; !(words >> command, command.isEmpty());) {
        if (command == "M") {
            path.moveTo(point());
        } else if (command == "L") {
            path.lineTo(point());
        } else if (command == "Q") {
            const std::array points{point(), point()};
            path.quadTo(points[0], points[1]);
        } else if (command == "C") {
            const std::array points{point(), point(), point()};
            path.cubicTo(points[0], points[1], points[2]);
        } else {
            path.closeSubpath();
        }
    }
    return path;
}

/// The gradient changes from the colour to its shade all at once, at its end.
QBrush twoTone(QGradient gradient, QColor color) {
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0.985, color}, {1, color.darker(111)}});
    return gradient;
}

} // namespace

Canvas Canvas::at(double x, double y, double scale, double degrees) const {
    return {m_painter, QTransform(m_transform).translate(x, y).scale(scale, scale).rotate(degrees)};
}

Canvas Canvas::mirrored() const {
    return {m_painter, QTransform(m_transform).scale(-1, 1)};
}

void Canvas::shape(const char* outline, const QBrush& brush) const {
    draw(parseOutline(outline), Qt::NoPen, brush);
}

void Canvas::line(const char* outline, QColor color, double width) const {
    draw(parseOutline(outline), QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), Qt::NoBrush);
}

void Canvas::oval(double x, double y, double radiusX, double radiusY, const QBrush& brush) const {
    QPainterPath path;
    path.addEllipse({x, y}, radiusX, radiusY);
    draw(path, Qt::NoPen, brush);
}

void Canvas::box(const QRectF& rect, double cornerRadius, const QBrush& brush) const {
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    draw(path, Qt::NoPen, brush);
}

void Canvas::leaf(QColor color) const {
    shape("M 0 0 C -20 -12 -17 -36 0 -50 C 17 -36 20 -12 0 0", color);
    shape("M 0 0 L 0 -50 C 17 -36 20 -12 0 0", color.darker(116));
}

void Canvas::draw(const QPainterPath& path, const QPen& pen, const QBrush& brush) const {
    m_painter.setTransform(m_transform);
    m_painter.setPen(pen);
    m_painter.setBrush(brush);
    m_painter.drawPath(path);
}

QBrush plump(QColor color) {
    return twoTone(QRadialGradient(0.38, 0.36, 0.54), color);
}

QBrush upright(QColor color) {
    return twoTone(QLinearGradient(0, 0, 0.76, 0), color);
}

QByteArray paintPicture(Motif motif, QColor color, qint64 number) {
    QImage image(pictureSize, pictureSize, QImage::Format_RGB32);
    const QColor background = backgrounds[number % backgrounds.size()];
    image.fill(background);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Canvas canvas = Canvas(painter, {}).at(pictureSize / 2.0, pictureSize / 2.0, 1.08);
    canvas.disc(0, 0, 150, QColor(255, 255, 255, 80));
    canvas.oval(0, 86, 112, 10, background.darker(110));
    motif(canvas, color);
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace sandbox
