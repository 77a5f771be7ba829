#pragma once

#include "toolkit/views.h"

/// The few colours that carry a meaning in the monochrome theme. They are legible in light and in dark.
namespace Tones {
inline constexpr QColor green = argb(0xFF43A047);
inline constexpr QColor amber = argb(0xFFE69500);
inline constexpr QColor orange = argb(0xFFF57C00);
inline constexpr QColor red = argb(0xFFE53935);
inline constexpr QColor blue = argb(0xFF1E88E5);
} // namespace Tones

/// A padded, rounded surface: faint grey, or tinted and outlined in a tone.
struct Panel : View {
    explicit Panel(View child, QColor tone = {});
};

/// A remark on a panel of its own. Each of its parts may be left out.
struct OrvantaNotice : View {
    struct Options {
        std::optional<Glyph> icon;
        QString title;
        QString text;
        QColor tone;
        /// Goes below the text.
        View footer;
    };

    explicit OrvantaNotice(const Options& options);
};

/// A state in a word or two. It is as wide as its text in a Row, or under Align or Center.
struct StatusPill : View {
    StatusPill(const QString& text, QColor tone, std::optional<Glyph> icon = {});
};
