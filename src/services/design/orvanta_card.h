#pragma once

#include "services/design/orvanta_theme.h"

inline constexpr Insets defaultOrvantaCardPadding{10};

/// A padded, rounded area. With an action it is tinted under the pointer, and 6 narrower on each side.
struct OrvantaCard : View {
    struct Options {
        std::optional<double> width, height;
        Insets margin;
        Insets padding = defaultOrvantaCardPadding;
        QColor color = Colors::transparent;
        Radius borderRadius = OrvantaTheme::borderRadiusLarge;
        Callback onTap;
        /// For assistive technology, where the texts on a tappable card are too many.
        QString name;
    };

    explicit OrvantaCard(View child);
    OrvantaCard(const Options& options, View child);

    static View elevated(View child);
    static View transparent(View child);
};

struct OrvantaSectionHeader : View {
    struct Options {
        QString title;
        QString subtitle;
        View leading;
        View trailing;
        /// 12 below and none elsewhere is drawn 8.
        Insets padding{0, 0, 0, 12};
    };

    explicit OrvantaSectionHeader(const Options& options);
};

struct OrvantaDivider : View {
    explicit OrvantaDivider(Insets margin = {0, 6});

    static View spaced();
};
