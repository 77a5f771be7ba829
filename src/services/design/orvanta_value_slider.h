#pragma once

#include "toolkit/views.h"

/// A continuous slider, 54 high and as wide as its parent offers. It shows the value that it is given.
/// The arrow keys move it by a hundredth of its range, the page keys by a tenth, Home and End to its ends.
struct OrvantaValueSlider : View {
    struct Options {
        /// For assistive technology.
        QString name;
        double value = 0;
        double min = 0;
        double max = 1;
        /// With a value that is not rounded.
        std::function<void(double)> onChanged;
    };

    explicit OrvantaValueSlider(Options options);
};
