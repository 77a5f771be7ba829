#pragma once

#include "components/checkout/items/price_rules.h"

/// With the variant's title, where there is one.
QString titleOf(const PricedLine& line);

/// In one line that ends with the country.
QString formatAddressDisplay(const Json& address);

QString incotermOf(const Json& product);
QString describeIncoterm(const QString& code);
