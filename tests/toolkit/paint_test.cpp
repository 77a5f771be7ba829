#include "toolkit/view/paint.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

/// What the painter makes of a rounded rectangle on a background of stripes, which shows every blended pixel.
QImage painted(QSize size, double ratio, const std::function<void(QPainter&)>& paint) {
    QImage image{size * ratio, QImage::Format_ARGB32_Premultiplied};
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x / 3 + y / 5) % 2 ? 0xFF2080C0 : 0x80402010);
    }
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

TEST(RadiusFill, PaintsPixelForPixelWhatItsOutlinePaints) {
    const QRectF rects[]{{0, 0, 265, 356}, {3, 5, 30, 30}, {1, 2, 7, 9}, {10, 10, 120, 40}, {0, 0, 1, 1}};
    const Radius radii[]{0, 1, 12, 20.5, fill, {20, 20, 0, 0}, {0, 6.5, 30, 2}, 200};
    const QColor colors[]{Colors::white, QColor{0, 0, 0, 13}, QColor{20, 200, 90, 224}};
    for (const double ratio : {1.0, 2.0, 1.5}) {
        for (const QRectF& rect : rects) {
            for (const Radius& radius : radii) {
                for (const QColor& color : colors) {
                    const QSize size{qCeil(rect.right()) + 4, qCeil(rect.bottom()) + 4};
                    const auto outline = [&](QPainter& painter) { painter.fillPath(radius.path(rect), color); };
                    const auto fast = [&](QPainter& painter) { radius.fill(painter, rect, color); };
                    EXPECT_EQ(painted(size, ratio, fast), painted(size, ratio, outline))
                        << "At " << ratio << "x, " << rect.width() << "x" << rect.height() << " with corners "
                        << radius.topLeft << " " << radius.topRight << " " << radius.bottomRight << " "
                        << radius.bottomLeft << " in " << color.name(QColor::HexArgb).toStdString();
                }
            }
        }
    }
}

} // namespace
