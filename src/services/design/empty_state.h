#pragma once

#include "toolkit/views.h"

/// What stands in place of a list that has no entries.
struct EmptyState : View {
    struct Options {
        Glyph icon;
        QString title;
        QString hint;
        /// A button below the texts.
        View action;
        /// Draws the icon smaller, in this colour and on a badge of it.
        QColor accent;
        /// In a lightly tinted box.
        bool isTinted = false;
    };

    explicit EmptyState(const Options& options);
};
