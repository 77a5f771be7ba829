#pragma once

#include "toolkit/views.h"

/// Shows, above its content, the sheets that were opened while there was no panel: cards that slide in from the right.
struct SideRouteHost : View {
    explicit SideRouteHost(View content);
};
