#pragma once

#include "services/design/orvanta_bottom_sheet.h"

struct Confirmation {
    std::optional<Glyph> icon;
    QString title;
    QString message;
    QString confirmLabel;
    /// Without one, "Cancel".
    QString cancelLabel;
    QColor iconColor;
    double buttonHeight = 48;
    /// What the question is about, between the title and the message.
    View details;
    /// How many times as wide as "Cancel" the confirming button is.
    int confirmWidth = 1;
};

/// Asks in a sheet; false when the user cancels or dismisses it. The function describes the question in every build,
/// so that it follows the language.
///
///     if (co_await askConfirmation([] { return Confirmation{.title = texts().deleteAddress(), ...}; }))
Task<bool> askConfirmation(std::function<Confirmation()> describe, SheetOptions options = {});
/// The sheet that asks, for an opener that shows it in its own way.
std::shared_ptr<SheetWithResult<bool>> confirmationSheet(std::function<Confirmation()> describe);
