#pragma once

#include "toolkit/views.h"

/// An action that a swipe uncovers.
struct OrvantaSwipeSpec {
    Glyph icon;
    QString label;
    /// In place of icon and label while `isActive` is set.
    std::optional<Glyph> activeIcon;
    QString activeLabel;
    bool isActive = false;
    Callback onTrigger;
    QColor backgroundColor;
    /// In radians.
    double iconRotation = 0;
};

/// A row that runs an action when it is dragged far or flung fast enough to one side, and then slides back.
/// From the keyboard, Shift with an arrow key is a swipe in that direction.
struct OrvantaSwipeAction : View {
    struct Options {
        /// Uncovered by dragging to the right.
        std::optional<OrvantaSwipeSpec> leading;
        std::optional<OrvantaSwipeSpec> trailing;
        Callback onTap;
        double threshold = 92;
        double revealRadius = 25;
        Insets margin;
        /// Behind the child; without one, the appearance's background.
        QColor color;
    };

    OrvantaSwipeAction(Options options, View child);
};
