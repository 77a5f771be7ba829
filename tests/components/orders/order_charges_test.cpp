#include "components/orders/order_charges.h"

#include <gmock/gmock.h>

using Record = OrderCharges::Record;

// A charge holds its order's money until it ends, and one whose outcome is open holds it until a read that began
// after it shows what became of it; the other money of the order stays free meanwhile.
TEST(OrderCharges, AMoneyIsFreeOnlyOnceItsChargeHasEndedAndAReadSinceHasShownIt) {
    ChargesUnderWay program;
    const std::shared_ptr<OrderCharges> charges = program.of(1061);
    EXPECT_EQ(program.of(1061), charges) << "One for the order in the whole program";
    int changes = 0;
    const Subscription following = charges->listen([&changes] { ++changes; });
    int readsAsked = 0;
    const Subscription asking = charges->onReadAsked([&readsAsked] { ++readsAsked; });

    std::optional<ChargeClaim> claim = charges->claim(OrderMoney::Shipping);
    ASSERT_TRUE(claim);
    EXPECT_TRUE(charges->isUnderWay(OrderMoney::Shipping));
    EXPECT_FALSE(charges->claim(OrderMoney::Shipping)) << "A second road to the same shipping";
    EXPECT_TRUE(charges->claim(OrderMoney::WaitingCharges)) << "Other money, released at once";
    EXPECT_TRUE(charges->isFree(OrderMoney::WaitingCharges));
    EXPECT_TRUE(program.of(1062)->isFree(OrderMoney::Shipping)) << "Another order";
    EXPECT_GT(changes, 0) << "Whatever shows the order is built again";

    const OrderCharges::ReadMark before = charges->beginRead();
    charges->leaveInDoubt(OrderMoney::Shipping, Record::OrderAndAuction);
    EXPECT_EQ(readsAsked, 1) << "The sheet that shows the order is asked to read it again";
    claim.reset();
    EXPECT_TRUE(charges->isInDoubt(OrderMoney::Shipping));
    EXPECT_FALSE(charges->isUnderWay(OrderMoney::Shipping));
    EXPECT_FALSE(charges->claim(OrderMoney::Shipping)) << "Nothing is charged while it may have gone through";

    charges->takeOrderRead(before);
    charges->takeAuctionRead(before);
    EXPECT_TRUE(charges->isInDoubt(OrderMoney::Shipping)) << "A read that began before may show the order as it was";
    const OrderCharges::ReadMark after = charges->beginRead();
    charges->takeOrderRead(after);
    EXPECT_TRUE(charges->isInDoubt(OrderMoney::Shipping)) << "The auction tells whether the bid was taken";
    charges->takeAuctionRead(after);
    EXPECT_TRUE(charges->isFree(OrderMoney::Shipping));

    // A charge that went through while its sheet showed another order counts as under way until the order is read.
    {
        const auto unseen = charges->claim(OrderMoney::Shipping);
        charges->awaitRead(OrderMoney::Shipping, Record::Order);
    }
    EXPECT_TRUE(charges->isUnderWay(OrderMoney::Shipping));
    EXPECT_FALSE(charges->isInDoubt(OrderMoney::Shipping));
    charges->takeOrderRead(charges->beginRead());
    EXPECT_TRUE(charges->isFree(OrderMoney::Shipping));
}

// A read that was under way when a charge ended shows the order as it was before the charge, which would offer it
// again; one that began after it shows what became of it.
TEST(OrderCharges, AReadThatBeganBeforeAChargeEndedIsStaleForThatMoneyOnly) {
    ChargesUnderWay program;
    const std::shared_ptr<OrderCharges> charges = program.of(1061);
    EXPECT_FALSE(charges->isStale(OrderMoney::WaitingCharges, charges->beginRead())) << "Nothing was charged";
    const OrderCharges::ReadMark before = charges->beginRead();
    charges->claim(OrderMoney::WaitingCharges).reset();
    EXPECT_TRUE(charges->isStale(OrderMoney::WaitingCharges, before));
    EXPECT_FALSE(charges->isStale(OrderMoney::Shipping, before));
    EXPECT_FALSE(charges->isStale(OrderMoney::WaitingCharges, charges->beginRead()));

    // A charge that leaves the money to a read has ended when it asks for it: that read is not stale.
    OrderCharges::ReadMark asked = 0;
    {
        const auto unseen = charges->claim(OrderMoney::Shipping);
        charges->awaitRead(OrderMoney::Shipping, Record::Order);
        asked = charges->beginRead();
    }
    EXPECT_FALSE(charges->isStale(OrderMoney::Shipping, asked));
}
