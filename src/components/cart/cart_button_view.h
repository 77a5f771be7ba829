#pragma once

#include "components/cart/cart_badge.h"

View buildHeaderCartButton(std::shared_ptr<CartBadge> badge, Callback onPressed);
