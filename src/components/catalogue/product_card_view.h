#pragma once

#include "components/catalogue/product_rules.h"
#include "toolkit/view/view.h"

struct ProductCard {
    const Product& product;
    QString priceText;
    /// In the language of the page.
    QString categoryName;
    /// With category, place, incoterm, stock and views.
    bool isWide = true;
    bool isFavorite = false;
    Callback onOpen;
    /// Without it the card has no heart.
    Callback onToggleFavorite;
};

View buildProductCard(const ProductCard& card);
