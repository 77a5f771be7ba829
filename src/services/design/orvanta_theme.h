#pragma once

#include "toolkit/views.h"

/// The monochrome palette and the text styles, under the appearance in force. Read them while building.
namespace OrvantaTheme {

bool isLight();
/// One of two values, by the appearance.
template <typename T>
T pick(T light, T dark) {
    return isLight() ? light : dark;
}

QColor textColor();
QColor backgroundColor();
QColor hintColor(double opacity = 0.4);
QColor fillColor(double alpha);

TextStyle bodySmall();
TextStyle bodyMedium();
TextStyle titleSmall();
TextStyle titleMedium();
TextStyle titleLarge();
TextStyle inputStyle();
TextStyle inputHintStyle();

inline constexpr double borderRadiusMedium = 14;
inline constexpr double borderRadiusLarge = 18;
inline constexpr double borderRadiusXL = 24;
inline constexpr double inputSurfaceBorderRadius = 10;

} // namespace OrvantaTheme
