#pragma once

#include <QPalette>

/// What every view inherits. Read it while building; it must not be kept.
struct Appearance {
    bool isDark = false;
    double textScale = 1;

    QColor foreground() const;
    QColor background() const;
    /// For what Qt draws itself: the selection and the menu of a text field.
    QPalette palette() const;

    static bool isSystemDark();
    static const Appearance& current();
    /// Puts the appearance in force and builds every view again, which also brings a new language on screen.
    static void apply(const Appearance& appearance);
};
