#pragma once

#include "components/checkout/items/basket_flow.h"

/// The checkout's first page: a card for each line, the summary, and the buyer's group.
struct ItemsPage : View {
    explicit ItemsPage(std::shared_ptr<Basket> basket);
};
