#pragma once

#include "toolkit/view/paint.h"

namespace TilvanaDesktopLayout {

inline constexpr double cardCornerRadius = 14;
inline constexpr Insets pageContentPadding{16, 12, 16, 0};

/// The scale at which the desktop draws text under the user's text-size factor.
constexpr double desktopUiTextScaler(double factor) {
    return factor * 0.88;
}

} // namespace TilvanaDesktopLayout
