#pragma once

#include "toolkit/view/icon.h"
#include "toolkit/view/view.h"

#include <QImage>

class QPainter;

/// An icon in its outlined or its filled form.
struct Glyph {
    constexpr Glyph(Icon icon, bool isFilled = false) : icon(icon), isFilled(isFilled) {}
    bool operator==(const Glyph&) const = default;

    Icon icon;
    bool isFilled;
};

constexpr Glyph filled(Icon icon) {
    return {icon, true};
}

/// The glyph on a square of whole pixels at the device pixel ratio; kept, for the same glyph recurs.
QPixmap renderGlyph(Glyph glyph, double size, const QColor& color, double ratio);
/// For a Canvas.
void paintGlyph(QPainter& painter, Glyph glyph, QPointF center, double size, const QColor& color);

struct IconView : View {
    /// Without a colour, the appearance's foreground.
    explicit IconView(Glyph glyph, double size = 20, QColor color = {});
};

/// A picture, centred in the area that it is given. It asks for no size of its own.
struct ImageView : View {
    enum class Fit { Cover, Contain };
    struct Options {
        Fit fit = Fit::Cover;
        Radius radius;

        bool operator==(const Options&) const = default;
    };

    explicit ImageView(QImage image);
    ImageView(QImage image, Options options);
};

/// Paints by hand, with antialiasing, over the area that it is given. It asks for no size of its own.
struct Canvas : View {
    using Paint = std::function<void(QPainter& painter, QSizeF size)>;

    /// A name makes it a graphic for assistive technology.
    explicit Canvas(Paint paint, QString name = {});
};
