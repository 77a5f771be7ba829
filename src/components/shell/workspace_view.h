#pragma once

#include "components/shell/workspace.h"

/// The strip of tabs, and below it one page or two side by side.
struct WorkspaceView : View {
    struct Options {
        std::shared_ptr<Workspace> workspace;
        std::function<View(Page)> buildPage;
        Callback onRefresh;
    };

    explicit WorkspaceView(Options options);
};
