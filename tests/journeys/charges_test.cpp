// Every charge that the order sheet makes, as a bank would have it: one at a time for each order's money, whichever
// sheet or member shows the order, and none sent again while it may have gone through.
#include "journeys/order_money_journey.h"
#include "sandbox/order_seed.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/http.h"

namespace SeededOrder = sandbox::SeededOrder;
using sandbox::Script;

namespace {

constexpr char inDoubt[] = "Your payment may have gone through";
constexpr char noAnswer[] = "No clear answer came back. Please check your account before you pay again.";

/// One road by which the order sheet charges, for the order that it shows.
struct Road {
    const char* name;
    /// The request that charges.
    const char* request;
    /// After which a request that is not answered fails.
    Duration deadline;
    /// Makes the order, as the backend holds it, owe what the road charges.
    std::function<void(qint64 orderId)> prepare;
    /// What the buyer does in the order sheet in front to charge.
    std::function<void()> start;
    /// Whether that sheet offers the charge: a button that starts it, enabled.
    std::function<bool()> isOffered;
    /// Whether it shows the charge as under way.
    std::function<bool()> showsUnderWay;
    /// Whether it shows that the charge went through.
    std::function<bool()> showsPaid;
    /// The banner of a reply that says no.
    const char* refused;
    /// The banner of a charge that went through.
    const char* paid;
    /// After a refusal, the charge is offered again only once the order, read afresh, still owes it; after a doubt
    /// that such a read settled, its notice stays beside the button until the buyer pays.
    bool waitsForARead = false;
    /// A refusal is no proof that nothing was done: the road offers the charge again only once the order, read
    /// again, still owes it.
    bool readsAfterRefusal = false;
    /// After a doubt that a read settled, its notice stays beside what is offered again until the buyer acts, as it
    /// does for every road that waits for a read.
    bool keepsTheNotice = false;
};

class ChargesJourney : public OrderMoneyJourney {
protected:
    void SetUp() override {
        startSignedIn();
        tap("Orders", 0);
        for (const qint64 id : {SeededOrder::splitFirst, SeededOrder::directSearch})
            m_seeded[id] = order(id);
    }

    /// Back to the orders list, with the order as it was seeded and no transport of its own.
    void reset(qint64 id) {
        OrvantaBottomSheet::closeAll();
        server.clearScripts();
        market.auctions.erase(id);
        market.acceptedBids.clear();
        market.shippingCharges.clear();
        order(id) = m_seeded.at(id);
        market.buyer().paymentDefaults.set("default_payment_shipping", "card");
    }

    /// The buyer acts on a charge offered again after a read: it is sent once more, and what was told of its last
    /// request goes.
    void payAgain(const Road& road) {
        const int sent = count(road.request);
        road.start();
        EXPECT_TRUE(sees(road.paid));
        EXPECT_FALSE(sees(noAnswer));
        EXPECT_EQ(count(road.request), sent + 1);
    }

    /// Scrolls the notice of a charge in doubt into view, and with it its button, which asks to have the order read
    /// again.
    QWidget& showNotice() { return refreshOfNotice(noAnswer); }

    /// The button beside "Processing" that reads the order again, which the driver search waits for.
    QWidget& processingRefresh() {
        showDriverSearch();
        QWidget& card = find("Processing");
        scrollIntoView(card);
        settle();
        const int top = card.mapTo(&window(), QPoint{}).y();
        QWidget* nearest = nullptr;
        for (QWidget* button : findAll("Refresh")) {
            const int distance = std::abs(button->mapTo(&window(), QPoint{}).y() - top);
            if (!nearest || distance < std::abs(nearest->mapTo(&window(), QPoint{}).y() - top))
                nearest = button;
        }
        if (!nearest)
            throw std::out_of_range("No Refresh beside Processing");
        return *nearest;
    }

    Road waitingCharges() {
        return {
            .name = "waiting charges",
            .request = "POST /api/orders/*/pay-buyer-waiting-charges",
            .deadline = Http::exchangeLimit,
            .prepare = [](qint64) {},
            .start = [this] { tap("Pay · $8.40"); },
            .isOffered = [this] { return sees("Pay · $8.40") && isEnabled("Pay · $8.40"); },
            .showsUnderWay = [this] { return sees("Pay · $8.40") && !isEnabled("Pay · $8.40"); },
            .showsPaid = [this] { return sees("Waiting Charges") && !sees("Pay · $8.40") && !sees(noAnswer); },
            .refused = "Payment failed",
            .paid = "✅ Waiting Charges Paid · $8.40",
            .waitsForARead = true,
        };
    }

    Road payDriverNow() {
        return {
            .name = "Pay Driver Now",
            .request = "POST /api/kordano/orders/*/pay-shipping",
            .deadline = Http::exchangeLimit,
            .prepare = [this](qint64 id) { seedShippingOwedFromTheWallet(id); },
            .start =
                [this] {
                    tap("Pay Driver Now $90.00");
                    tap("Pay Driver Now · $90.00");
                },
            .isOffered = [this] { return sees("Pay Driver Now $90.00") && isEnabled("Pay Driver Now $90.00"); },
            .showsUnderWay = [this] { return sees("Pay Driver Now $90.00") && !isEnabled("Pay Driver Now $90.00"); },
            .showsPaid = [this] { return sees("Shipping Paid") && !sees(noAnswer); },
            .refused = "Payment failed",
            .paid = "💰 Paid from Zelmoro Wallet: $90.00",
            .waitsForARead = true,
        };
    }

    /// The bid is accepted and its shipping paid with the saved card, which the backend charges as it accepts.
    Road acceptance() {
        return {
            .name = "acceptance",
            .request = "POST /api/orders/*/auction/accept",
            .deadline = 10s,
            .prepare =
                [this](qint64 id) {
                    seedOpenBid(id);
                    // The invoice's own banner would stand in place of the one that reports the acceptance.
                    for (int acceptance = 0; acceptance < 2; ++acceptance)
                        server.script("POST /api/orders/*/send-invoice", {.reply = Reply::refusal(503, "Later")});
                },
            .start =
                [this] {
                    tap("View 1 Driver");
                    tap("Accept Driver");
                    tap("Pay $90.00");
                },
            .isOffered =
                [this] { return sees("View 1 Driver") && offersIn([this] { tap("View 1 Driver"); }, "Accept Driver"); },
            .showsUnderWay = [this] { return sees("View 1 Driver") && !isEnabled("View 1 Driver"); },
            .showsPaid = [this] { return sees("Shipping Paid") && !sees("View 1 Driver") && !sees(noAnswer); },
            .refused = "Failed to accept bid",
            .paid = "Driver Selected · $90.00 Shipping Paid (card)",
            .waitsForARead = true,
        };
    }

    /// A driver asked directly, whose price the backend charges as it sends the job.
    Road directRequest() {
        return {
            .name = "direct request",
            .request = "POST /api/orders/*/select-driver",
            .deadline = 10s,
            .prepare = [this](qint64 id) { grainOrder(id); },
            .start =
                [this] {
                    showDriverSearch();
                    tap("@alpentrans", 0);
                    tap("Select this Driver");
                },
            .isOffered =
                [this] {
                    showDriverSearch();
                    return offersIn([this] { tap("@alpentrans", 0); }, "Select this Driver");
                },
            .showsUnderWay =
                [this] {
                    showDriverSearch();
                    return sees("Processing") && !sees("Awaiting Driver Response")
                        && !offersIn([this] { tap("@alpentrans", 0); }, "Select this Driver");
                },
            .showsPaid = [this] { return sees("Awaiting Driver Response") && !sees(noAnswer); },
            .refused = "Error",
            .paid = "⏳ Processing · $1240.00 charged via **** 4242",
            .readsAfterRefusal = true,
            .keepsTheNotice = true,
        };
    }

    /// The same for a vehicle that takes only part of the order: the rest becomes an order of its own.
    Road splittingRequest() {
        Road road = directRequest();
        // Through the vehicle's capacity, which a locked search does not open.
        const auto reachSplit = [this] { reachTheSplitOfLenasLoad(); };
        road.name = "direct request with a split";
        road.start = [this, reachSplit] {
            reachSplit();
            tap("Split & Release Remainder");
        };
        road.isOffered = [this, reachSplit] {
            showDriverSearch();
            return offersIn(reachSplit, "Split & Release Remainder");
        };
        road.showsUnderWay = [this, reachSplit] {
            showDriverSearch();
            return sees("Processing") && !offersIn(reachSplit, "Split & Release Remainder");
        };
        return road;
    }

    /// Grain, more than most vehicles take at once, and no transport yet.
    void grainOrder(qint64 id) {
        order(id) = order(id)
                        .merged({{"status", "confirmed"}, {"required_wagon_type", "grain"},
                            {"items", m_seeded.at(SeededOrder::directSearch)["items"]}})
                        .remove("driver_id");
        market.auctions.erase(id);
        offerDrivers();
    }

    /// Two drivers of grain, each with a price of its own that the backend charges: one whose vehicle takes any
    /// load, one that takes 24 t.
    void offerDrivers() {
        const Json::Array drivers{
            Json{{"id", 606}, {"username", "alpentrans"}, {"vehicle_type", "grain"}, {"latitude", 52.52},
                {"longitude", 13.40}, {"estimated_price", 1240}},
            Json{{"id", 601}, {"username", "lena.grain"}, {"vehicle_type", "grain"}, {"latitude", 52.61},
                {"longitude", 13.29}, {"payload_capacity", 24}, {"payload_unit", "t"}, {"estimated_price", 850}},
        };
        // Once for each sheet that searches.
        for (int search = 0; search < 4; ++search)
            server.script("GET /api/orders/*/available-drivers",
                {Reply::ok({{"drivers", drivers}, {"required_wagon_type", "grain"}})});
    }

private:
    std::map<qint64, Json> m_seeded;
};

} // namespace

// Item: one payment of an order's money at a time, in the whole program. A charge is started on the first part of a
// split family and held by the backend; the sheet then shows the second part, and the first one comes back in the
// same sheet or in a second one. It shows the charge under way, nothing offers it, and the backend hears of it once.
TEST_F(ChargesJourney, AChargeUnderWayIsOfferedByNoSheetThatShowsItsOrder) {
    enum class Way { SwitchBack, FromTheList };
    const qint64 first = SeededOrder::splitFirst;
    const Script working{.delivery = Delivery::Pending};
    const std::vector<std::pair<Road, Way>> cases{
        {waitingCharges(), Way::SwitchBack},
        {waitingCharges(), Way::FromTheList},
        {payDriverNow(), Way::SwitchBack},
        {payDriverNow(), Way::FromTheList},
        {acceptance(), Way::SwitchBack},
        {acceptance(), Way::FromTheList},
        {directRequest(), Way::SwitchBack},
        {directRequest(), Way::FromTheList},
        {splittingRequest(), Way::SwitchBack},
        {splittingRequest(), Way::FromTheList},
    };
    for (const auto& [road, way] : cases) {
        SCOPED_TRACE(testing::Message() << road.name
                                        << (way == Way::SwitchBack ? ", switched back" : ", second sheet"));
        reset(first);
        road.prepare(first);
        server.clearRequests();
        openFromList(first);
        ASSERT_TRUE(isChecked("1060.1"));
        ASSERT_TRUE(road.isOffered());
        server.script(road.request, working);
        road.start();
        ASSERT_EQ(count(road.request), 1);

        stack().select(0);
        settle();
        tap("1060.2");
        ASSERT_TRUE(isChecked("1060.2"));
        if (way == Way::SwitchBack) {
            tap("1060.1");
            ASSERT_TRUE(isChecked("1060.1"));
        } else {
            // It stands first in the list still; loading the list again would outlast the charge's deadline.
            tap("View Details", 0);
            ASSERT_EQ(tabCount(), 2) << "The first sheet shows the second part";
        }
        EXPECT_TRUE(road.showsUnderWay());
        EXPECT_FALSE(road.isOffered());
        if (QString(road.name) == "waiting charges" && way == Way::SwitchBack) {
            scrollIntoView(find("Pay · $8.40"));
            settle();
            screenshot("charge-waiting-under-way");
        }
        if (QString(road.name) == "Pay Driver Now" && way == Way::FromTheList)
            screenshot("charge-shipping-under-way");
        EXPECT_EQ(count(road.request), 1);

        release();
        // A split leaves a sheet of its own in front.
        stack().select(way == Way::SwitchBack ? 0 : 1);
        settle();
        EXPECT_TRUE(road.showsPaid()) << "The sheet that shows the order now shows what became of it";
        EXPECT_FALSE(road.isOffered());
        EXPECT_EQ(count(road.request), 1);
    }
}

// The order that a split by hand left is opened from the sheet that tells of the split, while the sheet that split
// it has asked a driver for that new order and shows the old one again.
TEST_F(ChargesJourney, TheOrderThatASplitLeftShowsTheChargeThatItsFamilyStarted) {
    const qint64 grain = SeededOrder::directSearch;
    const Road road = directRequest();
    reset(grain);
    openFromList(grain);
    tap("Split Order");
    tap("50/50");
    tap("Create Split Order");
    ASSERT_TRUE(sees("Split successful!"));
    ASSERT_EQ(tabCount(), 2);
    const qint64 remainder = market.buyer().orders.back()["id"].toInteger().value_or(0);
    market.auctions.erase(remainder);
    offerDrivers();

    stack().select(0);
    settle();
    tap("1063.2");
    ASSERT_TRUE(isChecked("1063.2"));
    ASSERT_TRUE(road.isOffered());
    server.script(road.request, {.delivery = Delivery::Pending});
    road.start();
    stack().select(0);
    settle();
    tap("1063");
    ASSERT_TRUE(isChecked("1063"));

    stack().select(1);
    settle();
    tap("Open new order & find driver");
    ASSERT_EQ(tabCount(), 2) << "The sheet of the split, and the new order's";
    EXPECT_TRUE(road.showsUnderWay());
    EXPECT_FALSE(road.isOffered());
    EXPECT_EQ(count(road.request), 1);
    release();
    EXPECT_TRUE(road.showsPaid());
    EXPECT_EQ(count(road.request), 1);
    EXPECT_EQ(order(remainder)["driver_id"], Json(606));
}

// Item: a charge whose outcome is unknown is not offered again as if it had failed. The reply is lost after the
// backend charged or before it could, is cut off, never comes, or is a failure of the backend: the buyer hears that the
// payment may have gone through, the order is read again, and the charge is offered again only when the order, read
// afresh, still owes it. A first read that fails decides nothing. A reply that says no is a refusal, as before.
TEST_F(ChargesJourney, AChargeWithoutAnAnswerIsOfferedAgainOnlyWhileTheOrderStillOwesIt) {
    const struct {
        const char* name;
        Script script;
        /// The backend did the work, whatever became of its reply.
        bool isCharged;
        bool isRefusal;
    } outcomes[] = {
        {"dropped after the charge", {.delivery = Delivery::Dropped}, true, false},
        {"dropped before it", {.reply = Reply::ok(), .delivery = Delivery::Dropped}, false, false},
        {"cut off", {.delivery = Delivery::Truncated}, true, false},
        {"held past the deadline", {.delivery = Delivery::Held}, true, false},
        {"500", {.reply = Reply::refusal(500, "Internal error")}, false, false},
        {"503 saying success", {.reply = Reply::json({{"success", true}}, 503)}, false, false},
        {"402", {.reply = Reply::json({{"success", false}}, 402)}, false, true},
        {"200 saying no", {.reply = Reply::json({{"success", false}})}, false, true},
    };
    const qint64 first = SeededOrder::splitFirst;
    const QString read = "GET /api/orders/" + QString::number(first);
    for (const Road& road : {waitingCharges(), payDriverNow(), acceptance(), directRequest()}) {
        for (const auto& [name, script, isCharged, isRefusal] : outcomes) {
            SCOPED_TRACE(testing::Message() << road.name << ", " << name);
            reset(first);
            road.prepare(first);
            openFromList(first);
            ASSERT_TRUE(road.isOffered());
            server.clearRequests();
            const qsizetype charges = market.buyer().charges.size();
            server.script(road.request, script);
            // The order read again fails the first time, as does its auction.
            server.script(read, {.reply = Reply::refusal(500, "Down"), .delivery = Delivery::Held});
            server.script(read + "/auction", {.reply = Reply::refusal(500, "Down")});
            road.start();
            if (script.delivery == Delivery::Held)
                advance(road.deadline);
            ASSERT_EQ(count(road.request), 1);
            if (isRefusal && !road.waitsForARead) {
                EXPECT_TRUE(sees(road.refused));
                EXPECT_FALSE(sees(inDoubt));
                EXPECT_FALSE(sees(noAnswer));
                if (road.readsAfterRefusal) {
                    EXPECT_EQ(count(read), 1) << "The order is read again after a refusal";
                    EXPECT_FALSE(road.isOffered()) << "and the charge waits for that read";
                    release();
                    EXPECT_FALSE(road.isOffered()) << "A read that failed decides nothing";
                    EXPECT_TRUE(sees(noAnswer)) << "and the refusal that it could not confirm is held as a doubt";
                    const int reads = count(read);
                    tap(processingRefresh());
                    EXPECT_GT(count(read), reads);
                    EXPECT_TRUE(road.isOffered()) << "The order, read again, still owes it";
                    EXPECT_EQ(market.buyer().charges.size(), charges);
                    payAgain(road);
                    continue;
                } else {
                    EXPECT_EQ(count(read), 0) << "A refusal leaves the order as it was";
                    EXPECT_TRUE(road.isOffered()) << "and the charge is offered again";
                }
                EXPECT_EQ(market.buyer().charges.size(), charges);
                release();
                continue;
            }
            if (isRefusal) {
                EXPECT_TRUE(sees(road.refused));
                EXPECT_FALSE(sees(inDoubt));
                EXPECT_FALSE(sees(noAnswer));
                EXPECT_EQ(count(read), 1) << "A no that came after the work was done is no proof: the order is read";
                EXPECT_FALSE(road.isOffered()) << "and the charge waits for it";
                release();
                EXPECT_FALSE(road.isOffered()) << "A read that failed decides nothing";
                EXPECT_TRUE(sees(noAnswer)) << "and the refusal that it could not confirm is held as a doubt";
                OrvantaBottomSheet::closeAll();
                openFromList(first);
                EXPECT_TRUE(road.isOffered()) << "The order, read afresh, still owes it";
                EXPECT_EQ(market.buyer().charges.size(), charges);
                payAgain(road);
                continue;
            }
            EXPECT_TRUE(sees(inDoubt)) << "The banner says so";
            EXPECT_TRUE(sees(noAnswer)) << "and so does the notice in place of the button";
            ASSERT_EQ(count(read), 1) << "The order is read again";
            EXPECT_FALSE(road.isOffered()) << "While the read is under way";
            if (QString(road.name) == "waiting charges" && isCharged) {
                showNotice();
                screenshot("charge-waiting-in-doubt");
            }
            if (QString(road.name) == "Pay Driver Now" && isCharged)
                screenshot("charge-shipping-in-doubt");
            if (QString(road.name) == "acceptance" && isCharged) {
                showNotice();
                screenshot("charge-acceptance-in-doubt");
            }
            if (QString(road.name) == "direct request" && isCharged) {
                showNotice();
                screenshot("charge-driver-request-in-doubt");
            }
            release();
            EXPECT_TRUE(sees(noAnswer));
            EXPECT_FALSE(road.isOffered()) << "A read that failed decides nothing";

            const int reads = count(read);
            tap(showNotice());
            EXPECT_GT(count(read), reads);
            EXPECT_EQ(sees(noAnswer), !isCharged && (road.waitsForARead || road.keepsTheNotice))
                << "A doubt that the read settled stays beside the button offered again, until the buyer acts";
            EXPECT_EQ(road.isOffered(), !isCharged) << "Offered again only while the order still owes it";
            EXPECT_EQ(road.showsPaid(), isCharged);
            EXPECT_EQ(count(road.request), 1) << "Nothing is sent again by itself";
            if (!isCharged)
                payAgain(road);
            EXPECT_EQ(market.buyer().charges.size(), charges + 1) << "The backend charged once";
        }
    }
}

// The split that an acceptance proposes belongs to the order that it was proposed for, and the acceptance holds the
// order's shipping while the buyer decides. Once the sheet shows another member, or closes, the split goes and the
// acceptance ends with it: the order offers its drivers again, and no split is left whose button does nothing.
TEST_F(ChargesJourney, TheSplitThatAnAcceptanceProposesGoesWithItsOrder) {
    enum class Way { SwitchBack, Reopen };
    const qint64 first = SeededOrder::splitFirst;
    const Road road = acceptance();
    for (const Way way : {Way::SwitchBack, Way::Reopen}) {
        SCOPED_TRACE(way == Way::SwitchBack ? "switched back" : "opened again");
        reset(first);
        road.prepare(first);
        // A vehicle that takes a part of the order's 800 kg.
        market.auctions[first].bids[0].set("payload_capacity", 100).set("payload_unit", "kg");
        openFromList(first);
        tap("View 1 Driver");
        tap("Accept Driver");
        ASSERT_TRUE(sees("Split & Release Remainder"));
        ASSERT_EQ(tabCount(), 2);

        stack().select(0);
        settle();
        if (way == Way::SwitchBack) {
            tap("1060.2");
            EXPECT_EQ(tabCount(), 1) << "The split of the first part is gone";
            tap("1060.1");
        } else {
            stack().close(*stack().entries().front().sheet);
            settle();
            EXPECT_EQ(tabCount(), 0) << "The split goes with the order's sheet";
            openFromList(first);
        }
        EXPECT_TRUE(road.isOffered());
        EXPECT_EQ(count("POST /api/auctions/*/split-order"), 0);
    }
}

namespace {

/// Two accounts on one device, each with an order of the same number.
class ChargesOfTwoAccounts : public SignInJourney {
protected:
    /// The user's copy of the order comes first in his list, and opens.
    void openOrder(const QString& username) {
        sandbox::Account& account = market.account(username);
        for (Json::Array* orders : {&account.pastOrders, &account.orders}) {
            for (Json& order : *orders) {
                if (order["id"] == SeededOrder::splitFirst)
                    order.set("order_date", QDateTime::currentDateTime().addDays(1).toString(Qt::ISODate));
            }
        }
        tap("Orders", 0);
        advance(10s); // The list may load again.
        tap("Refresh", 0);
        tap("View Details", 0);
    }
};

} // namespace

// A charge under way belongs to the orders of the user who started it. After he signs out, the next user's order of
// the same number is free to pay; once he is back, his own order shows his charge still under way.
TEST_F(ChargesOfTwoAccounts, AChargeUnderWayStaysWithTheAccountThatStartedIt) {
    const Json seeded = [this] {
        for (const Json::Array* orders : {&market.buyer().pastOrders, &market.buyer().orders}) {
            for (const Json& order : *orders) {
                if (order["id"] == SeededOrder::splitFirst)
                    return order;
            }
        }
        return Json();
    }();
    ASSERT_FALSE(seeded.isNull());
    market.account(sandbox::groupMember.username).orders.push_back(seeded.merged({{"username", "member"}}));
    const char pay[] = "Pay · $8.40";
    const char request[] = "POST /api/orders/*/pay-buyer-waiting-charges";
    startSignedIn();
    openOrder(sandbox::demoBuyer.username);
    server.script(request, {.delivery = Delivery::Pending});
    tap(pay);
    ASSERT_FALSE(isEnabled(pay));
    signOut();

    signInAs(sandbox::groupMember);
    openOrder(sandbox::groupMember.username);
    EXPECT_TRUE(sees(pay) && isEnabled(pay)) << "Another account's order of the same number";
    signOut();

    signInAs(sandbox::demoBuyer);
    openOrder(sandbox::demoBuyer.username);
    EXPECT_TRUE(sees(pay) && !isEnabled(pay)) << "The charge of the user who is back runs still";
    EXPECT_EQ(server.requests(request).size(), 1u);
    release();
}

// A read of the order that was under way when a charge went through shows the order as it was before the charge: it
// neither offers the charge again nor takes back what the charge showed. The next read shows the order as it is.
TEST_F(ChargesJourney, AReadUnderWayWhenAChargeWentThroughDoesNotOfferItAgain) {
    const Road road = waitingCharges();
    const qint64 first = SeededOrder::splitFirst;
    reset(first);
    // The sheet reads the order as it opens; the backend answers at once but the reply is slow to arrive.
    server.script("GET /api/orders/*", {.delivery = Delivery::Held});
    openFromList(first);
    ASSERT_TRUE(road.isOffered());
    road.start();
    ASSERT_TRUE(road.showsPaid());
    release();
    EXPECT_TRUE(road.showsPaid());
    EXPECT_FALSE(road.isOffered());
    EXPECT_EQ(count(road.request), 1);
}

// A charge that ends while the sheet is on its way back to its order, with the order read before the charge ended,
// has asked for a read when no sheet showed the order: the sheet reads it again instead of showing the charge under
// way for good.
TEST_F(ChargesJourney, AChargeThatEndsWhileTheSheetComesBackToItsOrderIsShownOnceItHasEnded) {
    const Road road = waitingCharges();
    const qint64 first = SeededOrder::splitFirst;
    reset(first);
    openFromList(first);
    ASSERT_TRUE(road.isOffered());
    server.script(road.request, {.delivery = Delivery::Pending});
    road.start();
    tap("1060.2");
    ASSERT_TRUE(isChecked("1060.2"));
    server.script("GET /api/orders/*", {.delivery = Delivery::Held});
    tap("1060.1");
    releaseOldest(); // The charge goes through, and its reply arrives first.
    release();       // Then the order, as it was read before the charge.
    ASSERT_TRUE(isChecked("1060.1"));
    EXPECT_TRUE(road.showsPaid());
    EXPECT_FALSE(road.showsUnderWay());
    EXPECT_EQ(count(road.request), 1);
}
