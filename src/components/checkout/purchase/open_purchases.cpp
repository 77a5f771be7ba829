#include "components/checkout/purchase/open_purchases.h"

namespace {

bool sharesLine(const Json::Array& first, const Json::Array& second) {
    const auto keyOf = [](const Json& item) {
        return std::pair{parseProductId(item.first({"productId", "id"})), item["variantIdx"].toInteger().value_or(0)};
    };
    return std::ranges::find_first_of(first, second, {}, keyOf, keyOf) != first.end();
}

} // namespace

std::shared_ptr<Purchase> OpenPurchases::purchaseFor(const CheckoutParameters& checkout) {
    Q_ASSERT(checkout.charges);
    // Those of the account signed in now: another buyer's purchase of the same lines is not this buyer's.
    ChargesUnderWay::Purchases& purchases = checkout.charges->purchases();
    for (const auto& earlier : purchases) {
        if (earlier->isUnderWay() && sharesLine(earlier->lines(), checkout.items)) {
            earlier->renewAccessToken(checkout.accessToken);
            // Only the checkout puts purchases into the record.
            return std::static_pointer_cast<Purchase>(earlier);
        }
    }
    Purchase::PaymentDoubt doubt;
    // The payment that may have been taken is the new purchase's: a payment from the wallet that a read finds pays
    // for its orders.
    quint64 payer = 0;
    for (const auto& earlier : purchases) {
        if (sharesLine(earlier->lines(), checkout.items)) {
            const auto purchase = std::static_pointer_cast<Purchase>(earlier);
            if (purchase->isPaymentInDoubt() && !payer)
                payer = purchase->parameters.payer;
            doubt |= purchase->paymentDoubt();
            earlier->cancel();
        }
    }
    std::erase_if(purchases, [](const auto& earlier) {
        return earlier.use_count() == 1 && !earlier->isUnderWay() && !earlier->isPaymentInDoubt();
    });

    const auto purchase = std::make_shared<Purchase>(checkout, doubt, payer);
    purchases.push_back(purchase);
    purchase->basket->load();
    return purchase;
}
