#pragma once

#include "toolkit/views.h"

/// An on/off switch. It shows the value that it is given and reports the opposite when it is tapped.
struct OrvantaSwitch : View {
    struct Options {
        /// For assistive technology: the text beside it.
        QString name;
        bool value = false;
        /// Without it the switch is disabled.
        std::function<void(bool)> onChanged;
        QColor activeColor = argb(0xFF34C759);
        QColor inactiveColor = argb(0xFFFF3B30);
        /// 44 is drawn 30, 36 is drawn 28, and any other at 72 %.
        double height = 44;
    };

    explicit OrvantaSwitch(const Options& options);
};
