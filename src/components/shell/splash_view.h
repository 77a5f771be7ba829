#pragma once

#include "components/shell/workspace.h"

inline constexpr Duration splashDuration = 1800ms;

/// The word logo over the whole window. It shrinks and fades a little while the sidebar opens behind it.
View buildSplash(std::shared_ptr<Workspace> workspace);
