#pragma once

#include <QPainter>
#include <QPainterPath>

namespace sandbox {

/// Paints flat shapes. Outlines are SVG path data with the commands M, L, Q, C and Z, all words parted by blanks.
class Canvas {
public:
    Canvas(QPainter& painter, const QTransform& transform) : m_painter(painter), m_transform(transform) {}

    /// The same surface with its origin moved, then scaled and turned clockwise.
    Canvas at(double x, double y, double scale = 1, double degrees = 0) const;
    Canvas mirrored() const;

    void shape(const char* outline, const QBrush& brush) const;
    void line(const char* outline, QColor color, double width) const;
    void oval(double x, double y, double radiusX, double radiusY, const QBrush& brush) const;
    void disc(double x, double y, double radius, const QBrush& brush) const { oval(x, y, radius, radius, brush); }
    void box(const QRectF& rect, double cornerRadius, const QBrush& brush) const;
    /// Grows upwards from the origin, 50 long.
    void leaf(QColor color) const;

private:
    void draw(const QPainterPath& path, const QPen& pen, const QBrush& brush) const;

    QPainter& m_painter;
    QTransform m_transform;
};

/// The colour with a crescent of shade at the lower right.
QBrush plump(QColor color);
/// The colour with a band of shade down the right.
QBrush upright(QColor color);

/// Paints a subject in the given main colour. It stands on y = 85 and stays below y = -100, so that a wide crop of
/// the square picture shows all of it.
using Motif = void (*)(Canvas canvas, QColor color);

/// A PNG of 420 x 420. Consecutive numbers give different backgrounds.
QByteArray paintPicture(Motif motif, QColor color, qint64 number);

} // namespace sandbox
