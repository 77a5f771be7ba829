#pragma once

#include "services/design/desktop_sheet_navigator.h"

// What the two presentations of a sheet have in common.

/// Takes the focus when it is shown, and closes a dismissible sheet on Escape.
struct SheetKeys : View {
    /// A side route covers the window, so Tab stays inside it until it leaves; a tab stands beside the rest.
    enum class Layer { Tab, SideRoute };

    SheetKeys(const SheetEntry& entry, Layer layer, View content);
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
