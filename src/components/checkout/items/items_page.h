#pragma once

#include "components/checkout/items/basket_flow.h"

/// The checkout's first page: a card for each line, the summary, and the buyer's group.
struct ItemsPage : View {
    explicit ItemsPage(std::shared_ptr<Basket> basket);
};

/// The amount to pay. It stands at each button that charges it, since shipping can load after the first page is left.
struct TotalRow : View {
    explicit TotalRow(std::shared_ptr<Basket> basket);
};
