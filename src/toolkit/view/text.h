#pragma once

#include "toolkit/view/graphics.h"
#include "toolkit/view/view.h"

#include <QFont>

enum class FontFamily { Inter, Poppins, Monospace };

struct TextStyle {
    /// In logical pixels, before the text scale.
    double size = 13.5;
    int weight = 400;
    /// Without one, the appearance's foreground.
    QColor color;
    double letterSpacing = -0.15;
    /// In multiples of the size.
    double lineHeight = 1.38;
    FontFamily family = FontFamily::Inter;
    bool isItalic = false;
    bool isUnderlined = false;

    [[nodiscard]] TextStyle withSize(double value) const { return with(&TextStyle::size, value); }
    [[nodiscard]] TextStyle withWeight(int value) const { return with(&TextStyle::weight, value); }
    [[nodiscard]] TextStyle withColor(QColor value) const { return with(&TextStyle::color, value); }
    [[nodiscard]] TextStyle withLetterSpacing(double value) const { return with(&TextStyle::letterSpacing, value); }
    [[nodiscard]] TextStyle withLineHeight(double value) const { return with(&TextStyle::lineHeight, value); }
    [[nodiscard]] TextStyle withFamily(FontFamily value) const { return with(&TextStyle::family, value); }

    /// As it is drawn under the appearance in force: scaled, and with a colour.
    [[nodiscard]] TextStyle resolved() const;
    QFont font() const;

    bool operator==(const TextStyle&) const = default;

private:
    template <typename T>
    TextStyle with(T TextStyle::* field, T value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
};

/// Plain text, whatever it holds: names and messages come from other users.
struct Text : View {
    /// An icon before the text, centred on it, as a Row of the two would place it, for a fraction of the widgets.
    struct Leading {
        Glyph glyph;
        double size = 0;
        /// Without one, the appearance's foreground.
        QColor color;
        double spacing = 0;

        bool operator==(const Leading&) const = default;
    };

    struct Options {
        /// What exceeds them ends in an ellipsis; 0 for no limit.
        int maxLines = 0;
        Qt::Alignment align = Qt::AlignLeft;
        std::optional<Leading> leading;

        bool operator==(const Options&) const = default;
    };

    explicit Text(QString text, const TextStyle& style = {});
    Text(QString text, const TextStyle& style, Options options);
};

inline constexpr Text::Options oneLine{.maxLines = 1};
inline constexpr Text::Options centered{.align = Qt::AlignHCenter};
