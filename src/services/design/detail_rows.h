#pragma once

#include "toolkit/views.h"

/// A label at the left and its value at the right.
struct DetailRow : View {
    struct Options {
        /// For a total.
        bool isEmphasized = false;
        QColor valueColor;
    };

    DetailRow(const QString& label, const QString& value);
    DetailRow(const QString& label, const QString& value, const Options& options);
};

/// A caption over a prominent value.
struct CaptionedValue : View {
    CaptionedValue(const QString& caption, const QString& value);
};

/// A captioned value with a button that puts it on the clipboard and says so in a banner.
struct CopyRow : View {
    CopyRow(const QString& caption, const QString& value, const QString& copiedMessage);
};

/// Rows with a thin line between them. Empty views are left out.
struct DividedColumn : View {
    explicit DividedColumn(const Views& rows);
};
