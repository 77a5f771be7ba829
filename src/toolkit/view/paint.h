#pragma once

#include <QColor>
#include <QMargins>
#include <QPainterPath>

#include <limits>

class QPainter;

/// As a width or height: all that the parent offers.
inline constexpr double fill = std::numeric_limits<double>::infinity();

enum class Axis { Horizontal, Vertical };

struct Insets {
    double left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets(double all = 0) : Insets(all, all) {}
    constexpr Insets(double horizontal, double vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(double left, double top, double right, double bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    QMargins margins() const { return QMarginsF{left, top, right, bottom}.toMargins(); }
    bool operator==(const Insets&) const = default;
};

/// Corner radii. One that exceeds half the shorter side is cut to it, so `fill` gives a pill or a circle.
struct Radius {
    double topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    constexpr Radius(double all = 0) : Radius(all, all, all, all) {}
    constexpr Radius(double topLeft, double topRight, double bottomRight, double bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}

    /// The outline of the rectangle, moved outwards by `grow` or inwards by a negative one.
    QPainterPath path(const QRectF& rect, double grow = 0) const;
    /// Paints exactly what filling path(rect) with the colour paints, and several times faster in a large rectangle
    /// of whole pixels: only the corners are filled as outlines, the rest as rectangles.
    void fill(QPainter& painter, const QRectF& rect, const QColor& color) const;
    /// Makes what was painted into the rectangle's corners transparent, with smooth edges, which a clip cannot give.
    void eraseCorners(QPainter& painter, const QRectF& rect) const;
    bool operator==(const Radius&) const = default;
};

namespace Colors {
inline constexpr QColor black{0, 0, 0};
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor transparent{0, 0, 0, 0};
} // namespace Colors

constexpr QColor argb(QRgb value) {
    return {qRed(value), qGreen(value), qBlue(value), qAlpha(value)};
}

/// The colour with its alpha replaced, not multiplied.
QColor withAlpha(QColor color, double alpha);
/// A step from one colour to another; a transparent end adds no tint of its own.
QColor mix(const QColor& from, const QColor& to, double t);
