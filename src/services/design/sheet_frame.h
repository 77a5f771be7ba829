#pragma once

#include "services/design/desktop_sheet_navigator.h"

// What the two presentations of a sheet have in common.

/// Takes the focus when it is shown, and closes a dismissible sheet on Escape.
struct SheetKeys : View {
    SheetKeys(const SheetEntry& entry, View content);
};

struct MacOSCloseButton : View {
    explicit MacOSCloseButton(Callback onPressed);
};

struct MacOSMaximizeButton : View {
    MacOSMaximizeButton(bool isMaximized, Callback onPressed);
};

/// Closes the sheet; none where the user may not.
Callback dismissalOf(const SheetEntry& entry);
KeyHandler dismissOnEscape(const SheetEntry& entry);
