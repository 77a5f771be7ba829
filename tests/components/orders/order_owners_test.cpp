#include "components/orders/shipping_charge.h"
#include "components/orders/waiting_charges.h"

#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

std::shared_ptr<OrderSession> sessionOf(const Json& order) {
    return std::make_shared<OrderSession>(OrderSession::Options{.order = order});
}

} // namespace

TEST(ShippingCharge, EachWriterTakesOverOnlyWhatItsRuleAllows) {
    const Json opened{{"id", 7}, {"shipping_payment_status", "paid"}, {"shipping_cost", "0"}};
    ShippingCharge shipping{sessionOf(opened), 7, opened};
    EXPECT_TRUE(shipping.buyerPaysShipping()) << "A paid shipping at start is the buyer's";
    EXPECT_EQ(shipping.cost(), 0);

    shipping.applyRefresh({{"buyer_pays_shipping", false}, {"shipping_payment_status", "seller_pays"}});
    EXPECT_TRUE(shipping.buyerPaysShipping()) << "Without an incoterm who pays stays as it was";
    EXPECT_EQ(shipping.status(), "seller_pays");
    EXPECT_FALSE(shipping.incoterm());

    shipping.applyRefresh({{"incoterm", "exw"}, {"buyer_pays_shipping", false}, {"shipping_cost", 180.0}});
    EXPECT_FALSE(shipping.buyerPaysShipping());
    EXPECT_EQ(shipping.incoterm(), "exw");
    EXPECT_EQ(shipping.cost(), 180);
    shipping.applyRefresh({{"shipping_cost", -3}, {"shipping_payment_status", ""}});
    EXPECT_EQ(shipping.cost(), 180);
    EXPECT_EQ(shipping.status(), "seller_pays");

    shipping.applyPayment("deferred", "payment_30_days", "2026-04-04");
    shipping.applyPayment("deferred", std::nullopt, std::nullopt);
    EXPECT_EQ(shipping.paymentType(), std::nullopt) << "A deferral that names no type or date leaves none";
    EXPECT_EQ(shipping.dueDate(), std::nullopt);
    shipping.applyPayment("deferred", "payment_30_days", "2026-04-04");
    shipping.applyPayment("paid", "wallet", std::nullopt);
    EXPECT_EQ(shipping.paymentType(), "wallet");
    EXPECT_EQ(shipping.dueDate(), "2026-04-04");
}

TEST(WaitingCharges, AtStartOnlyAnAmountOwedCountsWhileARefreshTakesAnyAmount) {
    const Json opened{{"id", 7}, {"buyer_waiting_charges", 0}, {"buyer_waiting_seconds", "1000"},
        {"waiting_free_minutes", 20}, {"waiting_rate_per_hour", "n/a"}};
    WaitingCharges waiting{sessionOf(opened), 7, opened};
    EXPECT_EQ(waiting.amount(), 0);
    EXPECT_EQ(waiting.chargeableSeconds(), 0);
    EXPECT_FALSE(waiting.ratePerHour());

    waiting.applyRefresh({{"buyer_waiting_charges", -5}, {"buyer_waiting_seconds", 1500.9},
        {"waiting_rate_per_hour", 30}, {"waiting_charges_paid", 1}});
    EXPECT_EQ(waiting.amount(), -5);
    EXPECT_EQ(waiting.waitedSeconds(), 1500);
    EXPECT_EQ(waiting.freeMinutes(), 15) << "Without free minutes there are 15 again";
    EXPECT_EQ(waiting.chargeableSeconds(), 600);
    EXPECT_TRUE(waiting.isPaid());
    waiting.applyRefresh({});
    EXPECT_EQ(waiting.ratePerHour(), 30.0) << "A missing rate keeps the one known";
}

TEST(WaitingCharges, DurationsDropTheSecondsOnceThereAreHours) {
    const std::pair<qint64, const char*> cases[] = {
        {3725, "1h 2m"},
        {3600, "1h 0m"},
        {5400, "1h 30m"},
        {125, "2m 5s"},
        {60, "1m 0s"},
        {100, "1m 40s"},
        {42, "42s"},
        {0, "0s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(fmtSecs(seconds), text) << seconds;
}
