#pragma once

#include "components/checkout/items/basket_flow.h"

/// One line of the quote with its price, address, shipping terms and cleaning certificate.
View itemCard(const std::shared_ptr<Basket>& basket, const Quote& quote, qsizetype index);
