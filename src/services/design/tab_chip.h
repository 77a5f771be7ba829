#pragma once

#include "toolkit/views.h"

/// A tab of the workspace or of the sheet panel.
struct TabChip : View {
    struct Options {
        QString label;
        Glyph icon;
        bool isActive = false;
        bool isDropTarget = false;
        Callback onTap;
        /// Without it the chip has no cross.
        Callback onClose;
        /// On a double click or the right button.
        Callback onMenu;
    };

    explicit TabChip(const Options& options);
};
