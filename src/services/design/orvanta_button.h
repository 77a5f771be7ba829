#pragma once

#include "toolkit/views.h"

/// Every push button of the client.
struct OrvantaButton : View {
    struct Options {
        QString label;
        /// Without it the button is disabled.
        Callback onPressed;
        std::optional<Glyph> icon;
        bool isLoading = false;
        bool isSecondary = false;
        /// Drawn as a secondary button.
        bool isDestructive = false;
        /// `fill` for the full width. Without one the button is 200 wide and centred, or a circle if it has only an
        /// icon.
        std::optional<double> width;
        /// Without a width, the button is as wide as its icon and label instead, and at least this wide.
        std::optional<double> minWidth;
        /// 48 and 56 are drawn 32.
        double height = 48;
        std::optional<Insets> padding;
        std::optional<Radius> borderRadius;
        QColor backgroundColor;
        QColor foregroundColor;
        /// Names a button that has no label.
        QString tooltip;
    };

    struct IconOptions {
        /// 44 is drawn 32; 40 and 38 are drawn 30.
        double size = 44;
        bool isSecondary = false;
    };

    explicit OrvantaButton(const Options& options);

    /// A round button with only an icon.
    static View icon(Glyph glyph, QString tooltip, Callback onPressed, IconOptions options);
    static double resolveLabelButtonHeight(double height);
    /// How wide its icon and label are drawn, under the text scale in force.
    static double captionWidth(const Options& options);
};

/// Shrinks its child slightly while it is pressed.
struct OrvantaTap : Pressable {
    OrvantaTap(Callback onTap, View child);
};
