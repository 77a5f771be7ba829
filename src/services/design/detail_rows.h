#pragma once

#include "services/design/top_notification.h"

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
    /// `shown` in place of a value that is too long to be read whole.
    CopyRow(const QString& caption, const QString& value, const QString& copiedMessage, const QString& shown = {});
};

/// A round button that puts a value on the clipboard and says so in a banner.
struct CopyButton : View {
    struct Options {
        QString value;
        /// Names the button.
        QString tooltip;
        QString copiedMessage;
        NotificationType notification = NotificationType::Info;
        Glyph icon = Icon::Copy;
        double size = 36;
    };

    explicit CopyButton(Options options);
};

/// Rows with a thin line between them. Empty views are left out.
struct DividedColumn : View {
    explicit DividedColumn(const Views& rows);
};
