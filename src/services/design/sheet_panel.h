#pragma once

#include "toolkit/views.h"

/// The open sheets as tabs: a strip of chips when there are several, and the selected sheet below it.
struct TilvanaDesktopSheetPanelHost : View {
    TilvanaDesktopSheetPanelHost();
};
