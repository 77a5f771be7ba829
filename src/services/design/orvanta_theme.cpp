#include "services/design/orvanta_theme.h"

namespace OrvantaTheme {

bool isLight() {
    return !Appearance::current().isDark;
}

QColor textColor() {
    return Appearance::current().foreground();
}

QColor backgroundColor() {
    return Appearance::current().background();
}

QColor hintColor(double opacity) {
    return fillColor(opacity);
}

QColor fillColor(double alpha) {
    return withAlpha(textColor(), alpha);
}

TextStyle bodySmall() {
    return {.size = 12, .weight = 400, .color = hintColor(0.6)};
}

TextStyle bodyMedium() {
    return {.size = 14, .weight = 500, .color = textColor()};
}

TextStyle titleSmall() {
    return {.size = 14, .weight = 700, .color = textColor(), .letterSpacing = -0.2};
}

TextStyle titleMedium() {
    return {.size = 18, .weight = 800, .color = textColor(), .letterSpacing = -0.55};
}

TextStyle titleLarge() {
    return {.size = 24, .weight = 800, .color = textColor(), .letterSpacing = -0.65};
}

TextStyle inputStyle() {
    return {.size = 13, .weight = 500, .color = textColor(), .letterSpacing = -0.2};
}

TextStyle inputHintStyle() {
    return inputStyle().withColor(hintColor(0.3));
}

} // namespace OrvantaTheme
