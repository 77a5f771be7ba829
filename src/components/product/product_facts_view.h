#pragma once

#include "components/catalogue/product_rules.h"
#include "components/display/display_settings.h"
#include "components/product/product_choice_flow.h"

/// Content under a small title.
View buildSection(const QString& title, View content);

/// A panel with a picture and two lines, which leads on to another sheet if it has an action.
View buildLinkCard(View picture, const QString& title, const QString& subtitle, Callback onTap);

/// Category, name, price and description.
View buildProductHeading(const Product& product, const Variant& variant, const DisplaySettings& display);
/// Nothing for a product whose only variant has no title.
View buildVariantChoice(ProductChoice& choice, const DisplaySettings& display);
/// Stock, minimum order, place and incoterm, as far as they are known.
View buildProductFacts(const Product& product, const Variant& variant, const DisplaySettings& display);
