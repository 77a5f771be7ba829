#pragma once

#include "toolkit/views.h"

/// Numbered circles joined by lines, which show how far a sequence of pages has got.
struct StepIndicator : View {
    struct Options {
        /// One for each step; an empty one leaves only the circle.
        QStringList labels;
        int current = 0;
        double size = 28;
        /// Of a finished step; without one, the text colour.
        QColor doneColor;
        Transition transition{250ms, Curves::easeInOut};
    };

    explicit StepIndicator(const Options& options);
};

/// Pages that stand side by side and slide to the one at the index. No gesture moves them, and those out of view keep
/// their state.
struct SlidingPager : View {
    struct Options {
        int index = 0;
        Transition transition{320ms, Curves::easeInOut};
        /// A slide has ended.
        Callback onSettled;
    };

    SlidingPager(const Options& options, Views pages);
};
