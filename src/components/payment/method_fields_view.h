#pragma once

#include "toolkit/view/graphics.h"
#include "toolkit/view/text_input.h"
#include "toolkit/views.h"

/// One entry of a form for a new card or bank account.
struct MethodField {
    QString label;
    QString hint;
    std::optional<Glyph> icon;
    TextController controller;
    std::vector<InputFormatter> formatters;
    Qt::InputMethodHints keyboard;
    bool isObscured = false;
};

/// The entries in their order, each under its label. With `pairSpacing`, the second and the third (a card's expiry
/// and security code) share one row, that far apart.
View methodFieldsView(const std::vector<MethodField>& fields, std::optional<double> pairSpacing = std::nullopt);
