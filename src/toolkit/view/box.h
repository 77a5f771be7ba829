#pragma once

#include "toolkit/view/animation.h"

#include <QGradient>

struct Border {
    QColor color = Colors::transparent;
    double width = 1;

    bool operator==(const Border&) const = default;
};

/// It is painted into the box's margin, so give the box one.
struct Shadow {
    QColor color = Colors::transparent;
    double blur = 0;
    QPointF offset;
    double spread = 0;

    void paint(QPainter& painter, const QRectF& box, const Radius& radius) const;
    bool operator==(const Shadow&) const = default;
};

/// Evenly spaced colours between two points, which are given in fractions of the box.
struct Gradient {
    QList<QColor> colors;
    QPointF from{0, 0};
    QPointF to{1, 1};

    bool operator==(const Gradient&) const = default;
};

/// Size, spacing and decoration around one child, or around none.
struct Box : View {
    struct Options {
        /// Without the margin. Left open, the box is as large as its content unless its parent stretches it.
        std::optional<double> width, height;
        double minWidth = 0, maxWidth = fill, minHeight = 0, maxHeight = fill;
        /// Width by height: the height follows from the width.
        std::optional<double> aspectRatio;
        Insets margin;
        Insets padding;
        /// Without it the child is stretched. A child of fixed size is centred in a box of fixed size.
        Qt::Alignment align;
        QColor color = Colors::transparent;
        Gradient gradient;
        Radius radius;
        Border border;
        Shadow shadow;
        /// How changes of the fill's and the border's colour take place.
        Transition transition;
        /// Lets the pointer through to what lies beneath it in a Stack.
        bool ignoresPointer = false;
        /// Off, nothing inside takes the pointer, the keys or the focus.
        bool isEnabled = true;
    };

    Box(Options options, View child = {});
};

struct Padding : Box {
    Padding(Insets insets, View child) : Box({.padding = insets}, std::move(child)) {}
};

struct Align : Box {
    Align(Qt::Alignment alignment, View child) : Box({.align = alignment}, std::move(child)) {}
};

struct Center : Align {
    explicit Center(View child) : Align(Qt::AlignCenter, std::move(child)) {}
};
