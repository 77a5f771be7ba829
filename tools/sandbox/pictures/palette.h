#pragma once

#include <QColor>

/// The colours that recur in the motifs.
namespace sandbox::palette {

inline constexpr QColor bark{0x7A, 0x51, 0x33};
inline constexpr QColor clay{0xD9, 0x7B, 0x53};
inline constexpr QColor cream{0xFF, 0xF7, 0xE6};
inline constexpr QColor foliage{0x55, 0xA6, 0x55};
inline constexpr QColor gleam{0xFF, 0xFF, 0xFF, 0x70};
inline constexpr QColor gold{0xF4, 0xC2, 0x4E};
inline constexpr QColor red{0xE2, 0x4A, 0x3B};
inline constexpr QColor slate{0x3F, 0x6B, 0x8C};
inline constexpr QColor steel{0xA3, 0xAE, 0xB8};
inline constexpr QColor wood{0xDB, 0xB0, 0x78};

} // namespace sandbox::palette
