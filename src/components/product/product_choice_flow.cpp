#include "components/product/product_choice_flow.h"

#include "components/product/product_requests.h"
#include "components/session/reply_rules.h"
#include "components/shell/shell.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"

ProductChoice::ProductChoice(Json product, Callback onCartChanged)
    : m_product(std::move(product)), m_variants(variantsOf(m_product)), m_onCartChanged(std::move(onCartChanged)) {}

const Variant& ProductChoice::variant() const {
    auto found = std::ranges::find(m_variants, m_variantIdx, &Variant::variantIdx);
    if (found == m_variants.end())
        found = std::ranges::find_if(m_variants, &Variant::canBeOrdered);
    return found != m_variants.end() ? *found : m_variants.front();
}

Task<> ProductChoice::loadProduct() {
    const auto id = productId();
    if (!id)
        co_return;
    if (const Json product = co_await fetchProduct(*id); !product.isNull()) {
        m_product = m_product.merged(product);
        setState(m_variants, variantsOf(m_product));
    }
}

Task<> ProductChoice::addToCart() {
    const auto id = productId();
    if (m_isAdding || wasJustAdded() || !id)
        co_return;
    const Busy busy{*this, m_isAdding};
    const QString addingFailed = "Error adding to cart";
    try {
        const Json reply = co_await ApiService::addToCart(*id, variant().variantIdx, toUnits(quantity()));
        requireAccepted(reply, addingFailed);
        m_justAdded.start(1s, action(&ProductChoice::endConfirmation));
        showBottomMessage(texts().addedToCart());
    } catch (const Failure& failure) {
        showBottomMessage(failureText(failure, addingFailed), MessageKind::Error);
    }
    // Also after a failure: a request whose reply was lost may have changed the cart.
    m_onCartChanged();
}
