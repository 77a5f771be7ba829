// Requests that take several steps while they hold an order's money: what a step did stands, also against a read of
// the order that began before the step ended and lands after it, and the buyer who leaves the request halfway is
// offered nothing that the step already did.
#include "journeys/order_money_journey.h"
#include "sandbox/order_seed.h"
#include "services/design/orvanta_bottom_sheet.h"

namespace SeededOrder = sandbox::SeededOrder;
using sandbox::Script;

namespace {

constexpr char splitRequest[] = "POST /api/auctions/*/split-order";
constexpr char proposedSplit[] = "Split & Release Remainder";

class MoneyBreaks : public OrderMoneyJourney {
protected:
    static constexpr qint64 id = SeededOrder::splitFirst;

    void SetUp() override {
        startSignedIn();
        tap("Orders", 0);
    }

    Json& order() { return OrderMoneyJourney::order(id); }

    /// A confirmed order whose one bid comes from a vehicle that takes only a part of its 800 kg: accepting it
    /// proposes a split first.
    void prepareSplittingAcceptance() {
        order().set("status", "confirmed");
        market.auctions[id] = {
            Json{{"id", 801}, {"status", "active"},
                {"end_time", QDateTime::currentDateTime().addSecs(3600).toString(Qt::ISODate)}},
            {Json{{"id", 1}, {"driver_id", 77}, {"driver_username", "tomasz.k"}, {"bid_amount", 90.0},
                {"payload_capacity", 100}, {"payload_unit", "kg"}}},
            Clock::now(),
        };
    }

    void openFromList() { OrderMoneyJourney::openFromList(id); }
};

} // namespace

// The acceptance splits the order first. What the split did stands whatever else comes: a read of the order that the
// paid waiting charges asked for, which holds the acceptance until it lands, or a refusal that came after the backend
// had split the order. The buyer then leaves the acceptance and accepts the bid again: nothing proposes a second split
// of what was split already.
TEST_F(MoneyBreaks, WhatAnAcceptancesSplitDidIsNotSplitAgain) {
    const QString read = "GET /api/orders/" + QString::number(id);
    const Json seeded = order();
    const auto orders = market.buyer().orders.size();
    const struct {
        const char* name;
        std::function<void()> before;
        std::function<void()> after;
    } cases[] = {
        {"a read that a payment before it asked for",
            [&] {
                server.script(read, {.delivery = Script::Delivery::Held});
                tap("Pay · $8.40");
                tap("View 1 Driver");
                EXPECT_FALSE(sees("Accept Driver") && isEnabled("Accept Driver"))
                    << "Nothing is accepted on an order read before the payment ended";
                closeTabsAbove(1);
                release();
            },
            [&] { ASSERT_TRUE(sees("Pay $90.00")); }},
        {"refused after the work",
            [&] {
                server.script(splitRequest,
                    {.reply = Reply::json({{"success", false}, {"message", "Conflict"}}, 409), .runsRoute = true});
            },
            [] {}},
    };
    for (const auto& [name, before, after] : cases) {
        SCOPED_TRACE(name);
        OrvantaBottomSheet::closeAll();
        settle();
        server.clearScripts();
        order() = seeded;
        market.buyer().orders.resize(orders);
        prepareSplittingAcceptance();
        openFromList();
        ASSERT_TRUE(sees("Pay · $8.40"));
        server.clearRequests();
        before();
        tap("View 1 Driver");
        tap("Accept Driver");
        ASSERT_TRUE(sees(proposedSplit));
        tap(proposedSplit);
        ASSERT_EQ(count(splitRequest), 1);
        after();
        closeTabsAbove(1);
        ASSERT_EQ(tabCount(), 1);
        advance(4s); // Banners go.
        tap("View 1 Driver");
        tap("Accept Driver");
        EXPECT_FALSE(sees(proposedSplit)) << "What was split already is not split again";
        EXPECT_EQ(count(splitRequest), 1);
    }
}

// The wallet is read, slowly, by the payment methods sheet while Pay Driver Now pays the order's shipping from it. That
// read shows the wallet as it was before the payment; the sheet reads it afresh instead of giving the paid $90.00
// back to the balance.
TEST_F(MoneyBreaks, AWalletReadOlderThanAShippingPaidFromTheWalletIsReadAfresh) {
    seedShippingOwedFromTheWallet(id);
    const double before = market.buyer().walletBalance;
    server.script("GET /api/wallet", {.delivery = Script::Delivery::Held});
    tap("Account");
    tap("Payment Methods");
    tap("Orders", 0);
    openFromList();
    tap("Pay Driver Now $90.00");
    tap("Pay Driver Now · $90.00");
    ASSERT_TRUE(sees("💰 Paid from Zelmoro Wallet: $90.00"));
    ASSERT_EQ(market.buyer().walletBalance, before - 90);
    const size_t reads = server.requests("GET /api/wallet").size();
    release(); // The wallet as it was before the payment.
    settle();
    EXPECT_GT(server.requests("GET /api/wallet").size(), reads) << "The older read is read afresh";
    stack().select(0);
    settle();
    EXPECT_TRUE(sees(QString("$%L1").arg(before - 90, 0, 'f', 2)));
    EXPECT_FALSE(sees(QString("$%L1").arg(before, 0, 'f', 2)));
}

// An acceptance on payment terms that the backend refuses after it had accepted the bid: the terms sheet does not send
// the acceptance again at once. The bid is offered again only once the order and its auction, read afresh, show it
// still open, and here they show it taken.
TEST_F(MoneyBreaks, AnAcceptanceOnTermsRefusedIsNotSentAgainBeforeTheOrderIsRead) {
    constexpr char acceptBid[] = "POST /api/orders/*/auction/accept";
    seedOpenBid(id);
    openFromList();
    askForTermsOnTheBid();
    server.script(acceptBid, {.reply = Reply::json({{"success", false}, {"message", "Busy"}}, 409), .runsRoute = true});
    tap("Submit & Continue");
    ASSERT_EQ(count(acceptBid), 1);
    EXPECT_TRUE(sees("Busy")) << "The backend's own words";
    if (sees("Submit & Continue") && isEnabled("Submit & Continue"))
        tap("Submit & Continue");
    EXPECT_EQ(count(acceptBid), 1) << "Nothing accepts again before a read shows the bid still open";
    closeTabsAbove(1);
    EXPECT_FALSE(sees("View 1 Driver")) << "The order, read again, has its driver";
    EXPECT_EQ(market.acceptedBids[id], 1);
}

// A top-up without a finished answer, which the wallet, read again, settles: the Top Up sheet opened anew says beside
// its button what the wallet showed, never that it may have gone through, until the buyer tops up again.
TEST_F(MoneyBreaks, ATopUpSheetOpenedAnewTellsWhatTheReadFoundOfTheLastTopUpUntilTheBuyerActs) {
    constexpr char topUp[] = "POST /api/wallet/topup";
    constexpr char doubtText[] = "Refresh the wallet to see whether it arrived";
    constexpr char found[] = "Wallet topped up successfully";
    tap("Account");
    tap("Payment Methods");
    server.script(topUp, {.reply = Reply::json({{"message", "Accepted for processing"}}, 202), .runsRoute = true});
    tap("Top Up");
    tap("$25");
    tap("Top Up");
    settle();
    EXPECT_FALSE(sees(doubtText)) << "The wallet, read again, has told";
    EXPECT_TRUE(findAll("0.00").isEmpty()) << "The sheet ended as the finished answer ends it";
    advance(4s);
    settle();
    tap("Top Up");
    EXPECT_TRUE(sees(found)) << "The buyer has not acted since";
    EXPECT_FALSE(sees("may have gone through"));
    tap("$25");
    tap("Top Up");
    EXPECT_EQ(server.requests(topUp).size(), 2u);
    EXPECT_FALSE(sees(doubtText));
}

// The acceptance's split is answered 500 after the backend split the order, and the order cannot be read at once: the
// split is in doubt, its notice stands in the order sheet and the header's Split Order is held. The read that its
// Refresh asks for shows the order split: that is told as done, the notice goes, and the header offers Split Order as
// the order now allows, with nothing split a second time.
TEST_F(MoneyBreaks, ASplitAtAnAcceptanceThatTheReadShowsMadeIsToldAsDone) {
    const QString read = "GET /api/orders/" + QString::number(id);
    constexpr char splitDoubt[] =
        "No clear answer came back. Refresh the order to see whether it was split before you split it again.";
    const auto offersSplitOrder = [this] { return sees("Split Order") && isEnabled("Split Order"); };
    prepareSplittingAcceptance();
    openFromList();
    const int sheets = tabCount();
    ASSERT_TRUE(offersSplitOrder());
    const auto remainders = market.buyer().orders.size();
    server.clearRequests();
    server.script(splitRequest, {.reply = Reply::refusal(500, "Internal"), .runsRoute = true});
    for (int reads = 0; reads < 6; ++reads)
        server.script(read, {.reply = Reply::refusal(500, "Down")});
    tap("View 1 Driver");
    tap("Accept Driver");
    tap(proposedSplit);
    ASSERT_EQ(count(splitRequest), 1);
    ASSERT_GT(market.buyer().orders.size(), remainders) << "The backend split the order";
    advance(4s);
    closeTabsAbove(sheets);
    ASSERT_TRUE(sees(splitDoubt)) << "The order sheet tells of the split in doubt";
    EXPECT_FALSE(offersSplitOrder()) << "Held until a read tells";
    server.clearScripts();
    tap(refreshOfNotice(splitDoubt));
    EXPECT_TRUE(sees("Split successful!")) << "The read tells what it found, as the answer would have";
    advance(4s);
    EXPECT_FALSE(sees(splitDoubt)) << "The doubt that the read settled is not told any more";
    EXPECT_FALSE(sees("The split may have been made"));
    EXPECT_EQ(offersSplitOrder(), order()["status"] == "confirmed" && !order().contains("driver_id"))
        << "Offered as the order now allows";
    EXPECT_TRUE(offersSplitOrder());
    tap("View 1 Driver");
    tap("Accept Driver");
    EXPECT_FALSE(sees(proposedSplit)) << "What was split is not split again";
    EXPECT_EQ(count(splitRequest), 1);
}
