#pragma once

#include "components/cart/cart_flow.h"
#include "components/display/display_settings.h"

/// "Elstar Apples - Class I"
QString titleOf(const CartLine& line);

View buildCartLine(const CartLine& line, Cart& cart, const DisplaySettings& display);
