#pragma once

#include "toolkit/views.h"

/// A row of a leading icon, a title with a subtitle, and something at its end.
struct OrvantaListTile : View {
    struct Options {
        QString title;
        QString subtitle;
        View leading;
        View trailing;
        Callback onTap;
        /// For a row that is one of several choices.
        std::optional<bool> isSelected;
        /// 12 on all sides is drawn 10 by 8.
        Insets padding = 12;
        QColor titleColor;
        /// Also turns the texts to its contrast colour.
        QColor backgroundColor;
        std::optional<Radius> borderRadius;
        /// Switched off, a row with an action keeps its look and ignores taps.
        bool isEnabled = true;
    };

    explicit OrvantaListTile(const Options& options);

    /// With a chevron at its end.
    static View navigation(Options options);
    /// With a switch at its end; only the switch changes the value.
    static View toggle(Options options, bool value, std::function<void(bool)> onChanged);
    static QColor contrastColor(const QColor& background);
};

/// Fills behind its child while the pointer is over it, and is 4 narrower on each side.
struct HoverableTile : View {
    HoverableTile(Pressable::Options options, View child);
};
