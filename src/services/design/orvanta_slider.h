#pragma once

#include "toolkit/views.h"

/// A segmented control, 44 high and as wide as its parent offers. It shows the selection that it is given.
struct OrvantaSlider : View {
    struct Options {
        QStringList options;
        int selectedIndex = 0;
        /// Never for the segment that is selected already.
        std::function<void(int)> onChanged;
    };

    explicit OrvantaSlider(const Options& options);
};

/// The same with room at both sides.
struct OrvantaSliderExpanded : View {
    explicit OrvantaSliderExpanded(const OrvantaSlider::Options& options, double horizontalPadding = 0);
};
