#pragma once

#include "toolkit/views.h"

/// The value of the selected or else the last bar, above bars that fill the height which the chart is given.
/// A tap or the arrow keys select a bar.
struct OrvantaBarChart : View {
    struct Options {
        /// Oldest first.
        std::vector<double> values;
        std::function<QString(double)> valueFormatter;
        /// Without one, the text colour.
        QColor color;
        int maxBars = 50;
    };

    explicit OrvantaBarChart(Options options);

    /// Averages neighbours until no more than `maxBars` values are left.
    static std::vector<double> aggregate(const std::vector<double>& values, size_t maxBars);
};
