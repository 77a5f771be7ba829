#pragma once

#include "components/payment/card_rules.h"

/// A card in its brand's colours that mirrors what is typed, except for the security code and most of the number.
struct CardPreview : View {
    explicit CardPreview(const CardForm& card);
};
