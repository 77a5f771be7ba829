#include "services/design/tilvana_spinner.h"

#include "services/design/orvanta_theme.h"

#include <QPainter>

namespace {

constexpr int spokes = 8;
constexpr double largestRadius = 10;

void paintSpokes(QPainter& painter, QSizeF size, int leading, QColor color) {
    const double radius = std::min(largestRadius, size.width() / 2);
    const double thickness = radius / 5;
    painter.translate(size.width() / 2, size.height() / 2);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        const int behind = (leading - spoke + spokes) % spokes;
        painter.fillPath(Radius{fill}.path({-thickness / 2, -radius, thickness, radius * 2 / 3}),
            withAlpha(color, color.alphaF() * std::max(0.3, 1 - 0.17 * behind)));
        painter.rotate(360.0 / spokes);
    }
}

View spinner(QColor color) {
    return Animated{
        {.from = 0, .to = spokes, .transition = {1s}, .repeats = true},
        [color](double turn) {
            return Canvas{[=](QPainter& painter, QSizeF size) { paintSpokes(painter, size, qFloor(turn), color); }};
        },
    };
}

} // namespace

TilvanaLoadingIndicator::TilvanaLoadingIndicator(double size, QColor color)
    : View(Box{{.width = size, .height = size}, spinner(color.isValid() ? color : OrvantaTheme::hintColor(0.6))}) {}
