#include "components/checkout/purchase/open_purchases.h"

namespace {

std::vector<std::shared_ptr<Purchase>>& purchases() {
    static std::vector<std::shared_ptr<Purchase>> known;
    return known;
}

/// Each sign-in brings another token.
bool isSameBuyer(const CheckoutParameters& first, const CheckoutParameters& second) {
    const auto agreeIn = [&](const char* key) {
        const QString value = first.user[key].textOr();
        return !value.isEmpty() && value == second.user[key].textOr();
    };
    return first.accessToken == second.accessToken || agreeIn("id") || agreeIn("email");
}

bool sharesLine(const CheckoutParameters& first, const CheckoutParameters& second) {
    const auto keyOf = [](const Json& item) {
        return std::pair{parseProductId(item.first({"productId", "id"})), item["variantIdx"].toInteger().value_or(0)};
    };
    return isSameBuyer(first, second)
        && std::ranges::find_first_of(first.items, second.items, {}, keyOf, keyOf) != first.items.end();
}

} // namespace

std::shared_ptr<Purchase> OpenPurchases::purchaseFor(const CheckoutParameters& checkout) {
    for (const auto& earlier : purchases()) {
        if (earlier->isUnderWay() && sharesLine(earlier->parameters, checkout)) {
            earlier->renewAccessToken(checkout.accessToken);
            return earlier;
        }
    }
    bool isPaymentInDoubt = false;
    for (const auto& earlier : purchases()) {
        if (sharesLine(earlier->parameters, checkout)) {
            isPaymentInDoubt |= earlier->isPaymentInDoubt();
            earlier->cancel();
        }
    }
    std::erase_if(purchases(), [](const auto& earlier) {
        return earlier.use_count() == 1 && !earlier->isUnderWay() && !earlier->isPaymentInDoubt();
    });

    const auto purchase = purchases().emplace_back(std::make_shared<Purchase>(checkout, isPaymentInDoubt));
    purchase->basket->load();
    return purchase;
}

void OpenPurchases::forget() {
    purchases().clear();
}
