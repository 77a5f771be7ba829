#pragma once

#include "toolkit/views.h"

/// The heading of a sheet.
struct SheetHeader : View {
    struct Options {
        std::optional<Glyph> icon;
        QString title;
        QString subtitle;
        View trailing;
        double iconSize = 28;
        QColor iconColor;
        TextStyle titleStyle{.size = 28, .weight = 800, .letterSpacing = -0.65, .lineHeight = 1.2};
    };

    explicit SheetHeader(const Options& options);
};
