#pragma once

#include "services/design/orvanta_bottom_sheet.h"

struct Choice {
    QString value;
    /// Without one, the value.
    QString label;
    std::optional<Glyph> icon;
    /// In place of an icon.
    QString flag;
    /// At the end of its row.
    QString detail;
    QString subtitle;
    /// Of the icon and the label, for a choice that is switched on.
    QColor tone;
    /// Switched on: it carries the selected mark too, in its tone, without being drawn as the selected row.
    bool isOn = false;
    /// A thin line above it sets it apart from the choices before it.
    bool startsGroup = false;
};

struct Choices {
    QString title;
    /// A line under the title.
    QString subtitle;
    std::vector<Choice> choices;
    /// Every row with this value is drawn inverted, or marked only.
    QString selectedValue;
    /// At the end of a selected row.
    std::optional<Glyph> selectedMark = Icon::Check;
    /// With one, a selected row is drawn as the others are and only its mark, in this colour, tells it.
    QColor selectedMarkColor;
    TextStyle titleStyle{.size = 20, .weight = 700};
    /// In front of the title, as large as its text.
    std::optional<Glyph> titleIcon;
    bool hasDivider = false;
};

/// Offers the choices in a sheet and gives the value of the one that the user taps, or nothing. The function describes
/// them in every build, so that they follow the language.
Task<std::optional<QString>> askChoice(std::function<Choices()> describe, SheetOptions options = {});

using ChoiceCallback = std::function<void(const QString& value)>;

/// For choices that take effect at once: a tab of the panel stays open, so that the user can try another.
void offerChoices(std::function<Choices()> describe, ChoiceCallback onChosen, SheetOptions options = {});
