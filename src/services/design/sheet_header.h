#pragma once

#include "services/design/empty_state.h"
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

/// A sheet that lists something: its heading, and below it, filling the rest, a spinner while it loads, the empty
/// state when there is nothing, or else the rows in a scrolling list.
struct ListSheetContent : View {
    struct Options {
        SheetHeader::Options header;
        bool isLoading = false;
        EmptyState::Options empty{.icon = Icon::Info};
        Views rows;
        double rowSpacing = 12;
        Insets listPadding;
    };

    explicit ListSheetContent(Options options);
};
