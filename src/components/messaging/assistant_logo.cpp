#include "components/messaging/assistant_logo.h"

#include "services/design/orvanta_theme.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// The resources lie in a static library, from which the linker takes only what is named.
static QString logoResource(bool isLight) {
    [[maybe_unused]] static const bool registered = [] {
        Q_INIT_RESOURCE(assistant_logo);
        return true;
    }();
    return isLight ? ":/logo/quibo_light.svg" : ":/logo/quibo_dark.svg";
}

namespace {

/// Drawn at three times its size, so that it stays sharp on any screen; once for each look and size.
QImage logoPicture(bool isLight, double side) {
    static QHash<std::pair<bool, int>, QImage> drawn;
    const int pixels = qCeil(side * 3);
    QImage& picture = drawn[{isLight, pixels}];
    if (picture.isNull()) {
        picture = QImage{pixels, pixels, QImage::Format_ARGB32_Premultiplied};
        picture.fill(Qt::transparent);
        QPainter painter{&picture};
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer{logoResource(isLight)}.render(&painter, QRectF{0, 0, double(pixels), double(pixels)});
    }
    return picture;
}

} // namespace

View assistantLogo(double side, Radius radius) {
    const bool isLight = OrvantaTheme::isLight();
    return Box{{.width = side, .height = side}, ImageView{logoPicture(isLight, side), {.radius = radius}}};
}
