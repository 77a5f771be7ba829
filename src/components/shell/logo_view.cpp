#include "components/shell/logo_view.h"

#include "services/design/orvanta_theme.h"

#include <QPainter>

namespace {

/// In a square of 100.
QPainterPath sprout() {
    QPainterPath leaf{{4, 0}};
    leaf.cubicTo(2, -26, 20, -40, 48, -38);
    leaf.cubicTo(49, -12, 32, 3, 4, 0);

    QPainterPath mark = leaf.translated(50, 46);
    mark.addPath(QTransform::fromScale(-1, 1).map(leaf).translated(50, 46));
    mark.addPath(Radius{fill}.path({44, 52, 12, 43}));
    return mark;
}

QPainterPath wordLogo() {
    const TextStyle style{.size = 104, .weight = 600, .letterSpacing = -3, .family = FontFamily::Poppins};
    QPainterPath logo = sprout();
    logo.addText(122, 92, style.font(), "tilvana");
    logo.setFillRule(Qt::WindingFill);
    return logo;
}

View drawing(const QPainterPath& path, double height) {
    const QRectF bounds = path.boundingRect().adjusted(-2, -2, 2, 2);
    const auto paint = [path, bounds, color = OrvantaTheme::textColor()](QPainter& painter, QSizeF size) {
        painter.scale(size.height() / bounds.height(), size.height() / bounds.height());
        painter.fillPath(path.translated(-bounds.topLeft()), color);
    };
    return Box{
        {.width = std::ceil(height * bounds.width() / bounds.height()), .height = height},
        Canvas{paint, "Tilvana"},
    };
}

} // namespace

View tilvanaMark(double height) {
    return drawing(sprout(), height);
}

View tilvanaWordLogo(double height) {
    return drawing(wordLogo(), height);
}
