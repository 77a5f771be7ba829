#pragma once

#include "components/catalogue/product_rules.h"
#include "toolkit/view/graphics.h"

inline constexpr QColor favouritesAccent = argb(0xFFE74C3C);

View buildCountCard(Icon icon, qsizetype count, const QString& label);

/// Under the text size in force.
double favoriteProductListItemHeight();
View buildFavoriteProductListItem(const Product& product, const QString& priceText, Callback onOpen, Callback onRemove);

View buildSellerCard(const Json& user, Callback onUnfollow);
