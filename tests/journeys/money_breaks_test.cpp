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

// The acceptance splits the order first. What the split did stands whatever else comes: a read of the order that began
// before the split ended (here the one that the paid waiting charges asked for) and lands while the buyer chooses how
// to pay, or a refusal that came after the backend had split the order. The buyer then leaves the acceptance and
// accepts the bid again: nothing proposes a second split of what was split already.
TEST_F(MoneyBreaks, WhatAnAcceptancesSplitDidIsNotSplitAgain) {
    const QString read = "GET /api/orders/" + QString::number(id);
    const Json seeded = order();
    const auto orders = market.buyer().orders.size();
    const struct {
        const char* name;
        std::function<void()> before;
        std::function<void()> after;
    } cases[] = {
        {"a late read that began before it",
            [&] {
                server.script(read, {.delivery = Script::Delivery::Held});
                tap("Pay · $8.40");
            },
            [&] {
                ASSERT_TRUE(sees("Pay $90.00"));
                release(); // The order as it was before the split.
            }},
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
    advance(4s);
    press(Qt::Key_Escape);
    settle();
    tap("Top Up");
    EXPECT_TRUE(sees(found)) << "The buyer has not acted since";
    EXPECT_FALSE(sees("may have gone through"));
    tap("$25");
    tap("Top Up");
    EXPECT_EQ(server.requests(topUp).size(), 2u);
    EXPECT_FALSE(sees(doubtText));
}
