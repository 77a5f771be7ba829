#pragma once

#include "components/product/variant_rules.h"
#include "toolkit/view/state.h"

/// A product, and how much of which variant the buyer wants of it.
class ProductChoice : public Model {
public:
    ProductChoice(Json product, Callback onCartChanged);

    const Json& product() const { return m_product; }
    std::optional<qint64> productId() const { return m_product["id"].toInteger(); }
    const std::vector<Variant>& variants() const { return m_variants; }
    /// Until the buyer chooses, the first that can be ordered.
    const Variant& variant() const;
    /// Until the buyer enters one, it follows the variant.
    Hundredths quantity() const { return m_quantity.value_or(variant().suggestedQuantity()); }

    bool isAdding() const { return m_isAdding; }
    /// For a moment after it has gone into the cart, so that the second half of a double click adds nothing.
    bool wasJustAdded() const { return m_justAdded.isActive(); }

    /// Replaces the record, which may be as old as the catalogue, with the backend's.
    Task<> loadProduct();
    void selectVariant(qint64 variantIdx) { setState(m_variantIdx, variantIdx); }
    void setQuantity(Hundredths quantity) { setState(m_quantity, quantity); }
    Task<> addToCart();

private:
    void endConfirmation() { changed(); }

    Json m_product;
    std::vector<Variant> m_variants;
    Callback m_onCartChanged;
    std::optional<qint64> m_variantIdx;
    std::optional<Hundredths> m_quantity;
    bool m_isAdding = false;
    Timer m_justAdded;
};
