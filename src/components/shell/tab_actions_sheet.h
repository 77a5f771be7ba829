#pragma once

#include "components/shell/workspace.h"

/// Selects the tab and opens the sheet of what can be done with it.
void showDesktopTabActions(const std::shared_ptr<Workspace>& workspace, int tab);
