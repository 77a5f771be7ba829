#pragma once

#include "components/shell/workspace.h"

inline constexpr double sidebarWidth = 72;

/// The logo, and an icon for each page.
View buildMacOSSidebar(std::shared_ptr<Workspace> workspace);
