#pragma once

#include "toolkit/views.h"

/// Fades its child in and moves it into place, once, when it first appears.
struct Entrance : View {
    struct Options {
        Duration duration = 400ms;
        Duration delay = 0ms;
        /// Where it comes from, in pixels.
        QPointF offset;
        /// The same in multiples of its own size.
        QPointF slide;
        /// Of the fade and the move alike. Without one the fade eases out, and the move more sharply.
        std::optional<Curve> curve;
    };

    Entrance(const Options& options, View child);

    /// For the items of a form or list: each rises later and more slowly than the one before it.
    static View staggered(int index, View child);
    /// For the items of a long list, each a step slower than the one before it, as far as the item at
    /// `slowestStaggeredItem`: the end of a list of hundreds must not keep the user waiting for seconds.
    static Duration staggeredDuration(int index, Duration first, Duration step);
    static constexpr int slowestStaggeredItem = 20;
};
