#pragma once

#include "toolkit/views.h"

/// A vertical Scroll that refreshes when it is pulled down from its top, and shows a spinner until that has ended.
struct TilvanaSliverRefreshControl : View {
    struct Options {
        /// It is kept until its task has ended, and with it whatever it has captured.
        std::function<Task<>()> onRefresh;
        Insets padding;
    };

    TilvanaSliverRefreshControl(Options options, View child);
};
