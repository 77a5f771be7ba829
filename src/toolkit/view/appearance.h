#pragma once

#include <QColor>

/// What every view inherits. Read it while building; it must not be kept.
struct Appearance {
    bool isDark = false;
    double textScale = 1;

    QColor foreground() const;
    QColor background() const;

    static const Appearance& current();
    /// Puts the appearance in force and builds every view again, which also brings a new language on screen.
    static void apply(const Appearance& appearance);
};
