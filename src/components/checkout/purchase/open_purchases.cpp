#include "components/checkout/purchase/open_purchases.h"

#include "components/checkout/items/price_rules.h"

namespace {

auto lineOf(const Json& item) {
    return std::pair{parseProductId(item.first({"productId", "id"})), item["variantIdx"].toInteger().value_or(0)};
}

bool sharesLine(const Json::Array& first, const Json::Array& second) {
    return std::ranges::find_first_of(first, second, {}, lineOf, lineOf) != first.end();
}

/// The same lines in the same quantities, in any order.
bool isSameLines(const Json::Array& first, const Json::Array& second) {
    const auto bought = [](const Json::Array& items) {
        std::vector<std::pair<decltype(lineOf(Json{})), double>> lines;
        for (const Json& item : items)
            lines.emplace_back(lineOf(item), parseCartQuantity(item["quantity"]));
        std::ranges::sort(lines);
        return lines;
    };
    return bought(first) == bought(second);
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
    // The payment that may have been taken for the same lines is the new purchase's: a payment from the wallet that a
    // read finds pays for its orders.
    quint64 payer = 0;
    for (const auto& earlier : purchases) {
        if (!sharesLine(earlier->lines(), checkout.items))
            continue;
        const auto purchase = std::static_pointer_cast<Purchase>(earlier);
        doubt |= purchase->paymentDoubt();
        // Invariant: a payment that may have been taken pays for the lines that it was sent for, and no others. A
        // checkout of other lines, of whatever total, is asked first, naming the amount; the earlier purchase keeps
        // the payment for a checkout of its own lines.
        const bool isSame = isSameLines(earlier->lines(), checkout.items);
        if (purchase->isPaymentInDoubt() && !isSame)
            continue;
        if (purchase->isPaymentInDoubt() && !payer)
            payer = purchase->parameters.payer;
        earlier->cancel();
    }
    std::erase_if(purchases, [](const auto& earlier) {
        return earlier.use_count() == 1 && !earlier->isUnderWay() && !earlier->isPaymentInDoubt();
    });

    const auto purchase = std::make_shared<Purchase>(checkout, doubt, payer);
    purchases.push_back(purchase);
    purchase->basket->load();
    return purchase;
}
