// The requests that give an order a driver, split it or cancel it, against every kind of answer and every way a buyer
// can get ahead of one: the backend hears of each once, and the buyer is told what became of it, in its own words, or
// that it may have been done, until the order, read again, tells.
#include "journeys/order_money_journey.h"
#include "sandbox/order_seed.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/http.h"

namespace SeededOrder = sandbox::SeededOrder;
using sandbox::Script;

namespace {

constexpr qint64 grain = SeededOrder::directSearch;

/// One road, from the order sheet of the grain order.
struct Road {
    const char* name;
    /// The request whose answer decides.
    const char* request;
    /// What the buyer does.
    std::function<void()> start;
    /// The same, with a second click on the last button before anything has happened.
    std::function<void()> startTwice;
    /// Whether the sheet in front offers the road: the button that sends the request, enabled.
    std::function<bool()> isOffered;
    /// Whether the backend holds what the request does.
    std::function<bool()> wasDone;
    /// What the buyer is shown of a finished answer.
    const char* done;
    /// The banner and the notice of an answer that tells nothing.
    const char* doubtTitle;
    const char* doubtText;
    /// Whether the road is offered again once it was done, as a split of what is left is.
    bool isOfferedWhenDone = false;
    /// The road is reached only once the sheet has read the order and its transport.
    bool needsTheSheetsRead = true;
    /// Once a read shows it not done, its notice stays beside the button offered again until the buyer acts.
    bool keepsTheNotice = false;
    /// What the card of the order in the list says once it is done, where the list shows it.
    const char* listed = nullptr;
};

enum class Told { Done, Refused, InDoubt };

struct Fault {
    const char* name;
    Script script;
    Told told;
    /// The backend did the work, whatever became of its reply.
    bool isDone;
    /// The reply comes only after the request's deadline.
    bool isLate = false;
};

const Fault faults[] = {
    {"finished answer", {}, Told::Done, true},
    {"202", {.reply = Reply::json({{"message", "Accepted for processing"}}, 202)}, Told::InDoubt, false},
    {"202 after the work", {.reply = Reply::json({{"success", true}}, 202), .runsRoute = true}, Told::InDoubt, true},
    {"204", {.reply = Reply{204, "", "application/json"}}, Told::InDoubt, false},
    {"206 saying success", {.reply = Reply::json({{"success", true}}, 206)}, Told::InDoubt, false},
    {"redirect", {.reply = Reply::json({{"message", "Moved"}}, 307)}, Told::InDoubt, false},
    {"409", {.reply = Reply::json({{"success", false}, {"error", "Not now"}, {"message", "Not now"}}, 409)},
        Told::Refused, false},
    {"409 after the work",
        {.reply = Reply::json({{"success", false}, {"error", "Not now"}, {"message", "Not now"}}, 409),
            .runsRoute = true},
        Told::Refused, true},
    {"500 after the work", {.reply = Reply::refusal(500, "Internal"), .runsRoute = true}, Told::InDoubt, true},
    {"lost", {.delivery = Script::Delivery::Dropped}, Told::InDoubt, true},
    {"cut", {.delivery = Script::Delivery::Truncated}, Told::InDoubt, true},
    {"late reply", {.delivery = Script::Delivery::Held}, Told::InDoubt, true, true},
};

class MoneyDriversJourney : public OrderMoneyJourney {
protected:
    void SetUp() override {
        startSignedIn();
        tap("Orders", 0);
        m_seeded = order();
    }

    Json& order(qint64 id = grain) { return OrderMoneyJourney::order(id); }

    /// The grain order as seeded, confirmed, without transport and without what earlier splits left.
    void reset() {
        OrvantaBottomSheet::closeAll();
        server.clearScripts();
        market.auctions.erase(grain);
        std::erase_if(market.buyer().orders, [](const Json& each) { return each["parent_order_id"] == Json(grain); });
        order() = m_seeded.merged({{"status", "confirmed"}}).remove("driver_id");
        server.clearRequests();
    }

    void openFromList() { OrderMoneyJourney::openFromList(grain); }

    int remainders() {
        return static_cast<int>(std::ranges::count_if(market.buyer().orders,
            [](const Json& each) { return each["parent_order_id"] == Json(grain); }));
    }

    Road directRequest() {
        return {
            .name = "direct request",
            .request = "POST /api/orders/*/select-driver",
            .start =
                [this] {
                    showDriverSearch();
                    tap("@alpentrans", 0);
                    tap("Select this Driver");
                },
            .startTwice =
                [this] {
                    showDriverSearch();
                    tap("@alpentrans", 0);
                    doubleTap("Select this Driver");
                },
            .isOffered =
                [this] {
                    showDriverSearch();
                    // A notice above the drivers may push the row out of view, where the list has not built it.
                    if (!sees("@alpentrans") && sees("Arrange Shipping Yourself")) {
                        scrollIntoView(find("Arrange Shipping Yourself"));
                        settle();
                    }
                    return sees("@alpentrans") && offersIn([this] { tap("@alpentrans", 0); }, "Select this Driver");
                },
            .wasDone = [this] { return !order()["driver_id"].isNull(); },
            .done = "⏳ Processing · $1240.00 charged via **** 4242",
            .doubtTitle = "Your payment may have gone through",
            .doubtText = "No clear answer came back. Please check your account before you pay again.",
            .keepsTheNotice = true,
        };
    }

    /// A vehicle that takes 24 t of the 30: the selection splits the rest off.
    Road splittingRequest() {
        Road road = directRequest();
        const auto reachSplit = [this] { reachTheSplitOfLenasLoad(); };
        road.name = "direct request with a split";
        road.start = [this, reachSplit] {
            reachSplit();
            tap("Split & Release Remainder");
        };
        road.startTwice = [this, reachSplit] {
            reachSplit();
            doubleTap("Split & Release Remainder");
        };
        road.isOffered = [this, reachSplit] {
            showDriverSearch();
            return sees("@lena.grain") && offersIn(reachSplit, "Split & Release Remainder");
        };
        road.wasDone = [this] { return remainders() > 0; };
        road.done = "Split successful!";
        // The backend prices this driver's job itself: what may have been done is the split.
        road.doubtTitle = "The split may have been made";
        road.doubtText =
            "No clear answer came back. Refresh the order to see whether it was split before you split it again.";
        // A read that shows the order unsplit replaces the notice: the split is offered alone.
        road.keepsTheNotice = false;
        return road;
    }

    Road splitByHand() {
        return {
            .name = "split by hand",
            .request = "POST /api/auctions/*/split-order",
            .start =
                [this] {
                    tap("Split Order");
                    tap("50/50");
                    tap("Create Split Order");
                },
            .startTwice =
                [this] {
                    tap("Split Order");
                    tap("50/50");
                    doubleTap("Create Split Order");
                },
            .isOffered =
                [this] {
                    if (sees("Create Split Order"))
                        return isEnabled("Create Split Order");
                    return offersIn([this] { tap("Split Order"); }, "Create Split Order");
                },
            .wasDone = [this] { return remainders() > 0; },
            .done = "Split successful!",
            .doubtTitle = "The split may have been made",
            .doubtText =
                "No clear answer came back. Refresh the order to see whether it was split before you split it again.",
            .isOfferedWhenDone = true,
            .needsTheSheetsRead = false,
        };
    }

    Road cancellation() {
        return {
            .name = "cancellation",
            .request = "DELETE /api/orders/*",
            .start =
                [this] {
                    tap("Cancel Order");
                    tap("Cancel Order");
                },
            .startTwice =
                [this] {
                    tap("Cancel Order");
                    doubleTap("Cancel Order");
                },
            .isOffered = [this] { return sees("Cancel Order") && isEnabled("Cancel Order"); },
            .wasDone = [this] { return order()["status"] == Json("cancelled"); },
            .done = "Order closed successfully",
            .doubtTitle = "The order may have been cancelled",
            .doubtText = "No clear answer came back. Refresh the order to see whether it was cancelled.",
            .needsTheSheetsRead = false,
            .keepsTheNotice = true,
            .listed = "CANCELLED",
        };
    }

    std::vector<Road> roads() { return {directRequest(), splittingRequest(), splitByHand(), cancellation()}; }

private:
    Json m_seeded;
};

} // namespace

// Each road against each answer: a finished success is shown as done, a clear no as refused and offered again once
// the order has been read, and anything else as a request that may have been done, never sent again by itself, with a
// notice where its button stood until the order, read again, tells.
TEST_F(MoneyDriversJourney, EachAnswerIsToldAsWhatItIsAndNothingIsSentTwice) {
    const QString read = "GET /api/orders/" + QString::number(grain);
    for (const Road& road : roads()) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(testing::Message() << road.name << ", " << fault.name);
            reset();
            openFromList();
            ASSERT_TRUE(road.isOffered());
            server.clearRequests();
            if (fault.script.reply || fault.script.delivery != Script::Delivery::Normal)
                server.script(road.request, fault.script);
            // The order read again after a request in doubt fails the first time.
            if (fault.told == Told::InDoubt)
                server.script(read, {.reply = Reply::refusal(500, "Down"), .delivery = Script::Delivery::Held});
            road.start();
            if (fault.isLate)
                advance(Http::exchangeLimit);
            ASSERT_EQ(count(road.request), 1);
            switch (fault.told) {
            case Told::Done:
                EXPECT_TRUE(sees(road.done));
                EXPECT_TRUE(road.wasDone());
                break;
            case Told::Refused:
                EXPECT_TRUE(sees("Not now")) << "The backend's own words";
                EXPECT_FALSE(sees(road.doubtTitle));
                EXPECT_GE(count(read), 1) << "A no after the work was done is no proof: the order is read";
                EXPECT_EQ(road.wasDone(), fault.isDone);
                if (!fault.isDone || road.isOfferedWhenDone)
                    EXPECT_TRUE(road.isOffered()) << "Offered again once the order has been read";
                else
                    EXPECT_FALSE(road.isOffered()) << "The order, read again, shows it done";
                break;
            case Told::InDoubt: {
                EXPECT_TRUE(sees(road.doubtTitle)) << "Told in the words of the request";
                EXPECT_FALSE(sees("Error"));
                EXPECT_FALSE(sees("Network error"));
                EXPECT_TRUE(sees(road.doubtText)) << "A notice where the button stood";
                EXPECT_FALSE(road.isOffered());
                if (fault.script.delivery == Script::Delivery::Dropped) {
                    refreshOfNotice(road.doubtText); // Scrolls the whole notice into view.
                    screenshot(QString(road.name).replace(' ', '-') + "-in-doubt");
                }
                ASSERT_GE(count(read), 1) << "The order is read again";
                release();
                EXPECT_TRUE(sees(road.doubtText)) << "A read that failed decides nothing";
                EXPECT_FALSE(road.isOffered());
                const int reads = count(read);
                tap(refreshOfNotice(road.doubtText));
                EXPECT_GT(count(read), reads) << "The notice reads the order again";
                if (road.keepsTheNotice && !fault.isDone)
                    EXPECT_TRUE(sees(road.doubtText)) << "Beside the button offered again, until the buyer acts";
                else
                    EXPECT_FALSE(sees(road.doubtText)) << "The read tells";
                EXPECT_EQ(road.wasDone(), fault.isDone);
                if (!fault.isDone || road.isOfferedWhenDone)
                    EXPECT_TRUE(road.isOffered()) << "Offered again as the order, read again, allows";
                else
                    EXPECT_FALSE(road.isOffered());
                break;
            }
            }
            release();
            EXPECT_EQ(count(road.request), 1) << "Nothing is sent again by itself";
            EXPECT_LE(remainders(), 1) << "Never two orders for one remainder";
        }
    }
}

// A second click before anything has happened, the sheet opened anew from the list while the request runs, the sheet
// closed while it runs, and a sheet whose own read of the order is slow: none of them sends the request twice or offers
// it again once it was done, and the list shows what it did. A sheet that holds only the list's record splits nothing
// until its own read has shown the order as it is.
TEST_F(MoneyDriversJourney, NoSecondClickOrSheetOpenedAnewSendsItTwice) {
    enum class Way { DoublePress, SecondSheet, SheetClosed, SlowOwnRead };
    const QString read = "GET /api/orders/" + QString::number(grain);
    for (const Road& road : roads()) {
        for (const Way way : {Way::DoublePress, Way::SecondSheet, Way::SheetClosed, Way::SlowOwnRead}) {
            // A driver is reached only through the transport, which waits for the sheet's read: the driver search
            // keeps the rule for reads of its own (DriverSearchTest).
            if (way == Way::SlowOwnRead && road.needsTheSheetsRead)
                continue;
            SCOPED_TRACE(testing::Message() << road.name << ", " << int(way));
            reset();
            if (way == Way::SlowOwnRead)
                server.script(read, {.delivery = Script::Delivery::Held});
            openFromList();
            if (way != Way::SlowOwnRead)
                ASSERT_TRUE(road.isOffered());
            switch (way) {
            case Way::DoublePress: road.startTwice(); break;
            case Way::SecondSheet:
                server.script(road.request, {.delivery = Script::Delivery::Pending});
                road.start();
                // The sheet closes, and opens again from the list, which was read before the request.
                OrvantaBottomSheet::closeAll();
                tap("View Details", 0);
                ASSERT_EQ(tabCount(), 1);
                EXPECT_FALSE(road.isOffered()) << "The new sheet waits for the request of the first";
                release();
                break;
            case Way::SheetClosed:
                server.script(road.request, {.delivery = Script::Delivery::Pending});
                road.start();
                OrvantaBottomSheet::closeAll();
                settle();
                release();
                if (road.listed)
                    EXPECT_TRUE(sees(road.listed)) << "The list shows what it did";
                break;
            case Way::SlowOwnRead:
                if (road.isOfferedWhenDone) {
                    // A split of the order as the list saw it, before the splits that ended since: the sheet, and
                    // its header's Split Order, wait for its own read.
                    EXPECT_FALSE(road.isOffered());
                    EXPECT_EQ(count(road.request), 0);
                    release();
                    ASSERT_TRUE(road.isOffered()) << "Its own read shows the order as it is";
                }
                road.start();
                release(); // Any read that began before the request ended lands after it.
                break;
            }
            EXPECT_EQ(count(road.request), 1);
            // The buyer hears of it where its sheet is still open.
            if (way != Way::SecondSheet && way != Way::SheetClosed)
                EXPECT_TRUE(sees(road.done));
            EXPECT_TRUE(road.wasDone());
            if (!road.isOfferedWhenDone)
                EXPECT_FALSE(road.isOffered()) << "Once done, not offered again";
            if (!road.isOfferedWhenDone) {
                OrvantaBottomSheet::closeAll();
                openFromList();
                EXPECT_FALSE(road.isOffered()) << "Nor once the order has been read";
            }
            EXPECT_EQ(count(road.request), 1);
            EXPECT_EQ(remainders(), QString(road.name).contains("split") ? 1 : 0) << "One order for the remainder";
        }
    }
}

// The buyer starts a request and signs out; another account signs in before it ends. Nothing of its outcome reaches
// the other account, and the buyer, back, finds his order as the backend holds it.
TEST_F(MoneyDriversJourney, AnOutcomeIsShownOnlyToTheAccountThatAsked) {
    for (const Road& road : roads()) {
        for (const bool isLost : {false, true}) {
            SCOPED_TRACE(testing::Message() << road.name << (isLost ? ", lost" : ", done"));
            reset();
            openFromList();
            ASSERT_TRUE(road.isOffered());
            // The backend answers once the other account has signed in: done, or with a failure that tells nothing.
            server.script(road.request,
                isLost ? Script{.reply = Reply::refusal(500, "Internal"), .delivery = Script::Delivery::Pending}
                       : Script{.delivery = Script::Delivery::Pending});
            road.start();
            signOut();
            tap("Profile", 0);
            signIn(sandbox::groupMember.username, sandbox::groupMember.password);
            ASSERT_EQ(signedInUser(), sandbox::groupMember.username);
            advance(4s); // The greeting goes.
            release();
            EXPECT_FALSE(sees(road.done));
            EXPECT_FALSE(sees(road.doubtTitle));
            EXPECT_FALSE(sees("Not now"));
            EXPECT_EQ(tabCount(), 0) << "No sheet of the other account's order opens";
            EXPECT_EQ(road.wasDone(), !isLost);
            signOut();
            tap("Profile", 0);
            signIn(sandbox::demoBuyer.username, sandbox::demoBuyer.password);
            advance(4s);
            tap("Orders", 0);
            EXPECT_EQ(count(road.request), 1);
        }
    }
}

// A cancellation whose reply was lost may have been made, and the order, read again, does not tell yet: the sheet shows
// the order as it was before, and none of the requests on it is offered, least of all one that charges its shipping.
// Once a read tells, each is offered as the order allows: none of a cancelled order, all of one that was not cancelled.
TEST_F(MoneyDriversJourney, AnOrderThatMayHaveBeenCancelledOffersNothingElse) {
    const QString read = "GET /api/orders/" + QString::number(grain);
    const Road cancel = cancellation();
    for (const bool isCancelled : {true, false}) {
        for (const Road& road : {splitByHand(), directRequest(), splittingRequest()}) {
            SCOPED_TRACE(testing::Message() << road.name << (isCancelled ? ", cancelled" : ", not cancelled"));
            // The split by hand starts from the header, which a cancelled order does not show.
            const auto isOffered = [&] {
                return (QString(road.name) != "split by hand" || sees("Split Order")) && road.isOffered();
            };
            reset();
            openFromList();
            ASSERT_TRUE(isOffered());
            server.script(cancel.request,
                isCancelled ? Script{.delivery = Script::Delivery::Dropped}
                            : Script{.reply = Reply::refusal(502, "Bad gateway")});
            server.script(read, {.reply = Reply::refusal(500, "Down")});
            cancel.start();
            ASSERT_EQ(cancel.wasDone(), isCancelled);
            ASSERT_TRUE(sees(cancel.doubtText));
            advance(4s);
            EXPECT_FALSE(isOffered());
            EXPECT_EQ(count(road.request), 0);
            tap(refreshOfNotice(cancel.doubtText));
            if (isCancelled)
                EXPECT_FALSE(isOffered()) << "The order, read again, is cancelled";
            else
                EXPECT_TRUE(isOffered()) << "The order, read again, was not cancelled: its money is offered again";
            EXPECT_EQ(count(road.request), 0);
        }
    }
}

// The list stays on the page behind the order's sheet while each road runs. However many of the road's requests end,
// the orders are read once at a time, and again only once that read is in; and a buyer who had scrolled down to the
// order finds the list where it was, its card showing what was done.
TEST_F(MoneyDriversJourney, TheListBehindReadsOnceAtATimeAndKeepsItsPlace) {
    const QString list = "GET /api/orders";
    const QString sync = "GET /api/stripe/sync-order-statuses";
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.name);
        reset();
        openFromList();
        ASSERT_TRUE(road.isOffered());
        server.clearRequests();
        server.script(list, {.delivery = Script::Delivery::Held});
        road.start();
        ASSERT_TRUE(road.wasDone());
        EXPECT_EQ(count(list), 1) << "No second read while the first is under way";
        EXPECT_EQ(count(sync), 1);
        release();
        EXPECT_LE(count(list), 2) << "One more read, for what ended while the first was under way";
    }

    reset();
    // The grain order last of a list that is longer than the window, where the buyer scrolls down to it.
    const Json completed = order(SeededOrder::completed);
    for (int index = 0; index < 20; ++index) {
        market.buyer().pastOrders.push_back(completed.merged({{"id", 9100 + index},
            {"order_date", QDateTime::currentDateTime().addYears(-2).addDays(-index).toString(Qt::ISODate)}}));
    }
    order().set("order_date", QDateTime::currentDateTime().addYears(-3).toString(Qt::ISODate));
    advance(10s);
    tap("Refresh", 0);
    const QString card = "Order #" + QString::number(grain);
    for (int drags = 0; !sees(card) && drags < 60; ++drags)
        drag(*findAll("View Details").back(), {0, -400});
    ASSERT_TRUE(sees(card));
    const auto top = [this](const QString& name) { return find(name).mapTo(&window(), QPoint{}).y(); };
    const int scrolled = top("Total Statistics");
    ASSERT_LT(scrolled, 0) << "The top of the list lies above, out of view";
    tap(*findAll("View Details").back());
    const Road cancel = cancellation();
    ASSERT_TRUE(cancel.isOffered());
    cancel.start();
    ASSERT_TRUE(cancel.wasDone());
    OrvantaBottomSheet::closeAll();
    settle();
    // The card may grow or shrink by a line as its status changes; the list stays where the buyer left it.
    EXPECT_NEAR(top("Total Statistics"), scrolled, 100);
    ASSERT_TRUE(sees(card));
    EXPECT_TRUE(window().rect().contains(find(card).mapTo(&window(), QPoint{}))) << "in view";
    EXPECT_TRUE(sees("CANCELLED"));
}

// Every request on the order against every control of the same order, as a table: while the request is in flight, and
// once it is in doubt after a lost reply or a 500, with the order unreadable, none of the controls is offered, since
// each could undo or repeat what the request did. The one in doubt is told where the controls stood. A read begun
// after the request ended settles it: the backend did not do the work, so the read tells that it was not done, and
// every control is offered again.
TEST_F(MoneyDriversJourney, EveryRequestOnTheOrderHoldsEveryControlUntilAReadAfterItSettlesIt) {
    const QString read = "GET /api/orders/" + QString::number(grain);
    constexpr char payWaiting[] = "Pay · $8.40";
    Road waitingPayment{
        .name = "waiting charges payment",
        .request = "POST /api/orders/*/pay-buyer-waiting-charges",
        .start = [this, payWaiting] { tap(payWaiting); },
        .doubtText = "No clear answer came back. Please check your account before you pay again.",
    };
    const struct {
        Road road;
        /// What the read that shows the work not done says of it.
        const char* notDone;
        bool leavesAnAuction = false;
    } requests[] = {
        {waitingPayment, "The payment was not made"},
        {directRequest(), "The payment was not made"},
        {splittingRequest(), "The order was not split"},
        {splitByHand(), "The order was not split", true},
        {cancellation(), "The order was not cancelled"},
    };
    const OfferedControl controls[] = {
        {"Pay of the waiting charges", [this, payWaiting] { return sees(payWaiting) && isEnabled(payWaiting); }},
        {"Cancel Order", cancellation().isOffered},
        {"the header's Split Order", [this] { return sees("Split Order") && isEnabled("Split Order"); }},
        {"Create Split Order", splitByHand().isOffered},
        {"a direct request", directRequest().isOffered},
        {"a direct request with a split", splittingRequest().isOffered},
    };
    const auto offered = [&] { return offeredOf(controls); };
    for (const auto& [road, notDone, leavesAnAuction] : requests) {
        for (const auto& [state, script, isInFlight] : requestStatesInFlightOrInDoubt()) {
            SCOPED_TRACE(testing::Message() << road.name << ", " << state);
            reset();
            order() = order().merged({{"buyer_waiting_charges", 8.40}, {"buyer_waiting_seconds", 2160},
                {"waiting_free_minutes", 15}, {"waiting_charges_paid", false}});
            openFromList();
            const int sheets = tabCount();
            ASSERT_EQ(offered().size(), std::size(controls));
            server.script(road.request, script);
            for (int reads = 0; !isInFlight && reads < 40; ++reads)
                server.script(read, {.reply = Reply::refusal(500, "Down")});
            road.start();
            letALateReplyCome(script);
            ASSERT_EQ(count(road.request), 1);
            if (!isInFlight) {
                ASSERT_TRUE(sees(road.doubtText)) << "The doubt is told where the request was offered";
                advance(4s);
            }
            // The controls are those of the order sheet: what the request opened above it goes.
            closeTabsAbove(sheets);
            expectNoneOffered(controls, std::string("Held while the request is ") + state);
            if (isInFlight) {
                release();
                continue;
            }
            // A payment's words may also stand beside the waiting charges, which an earlier row left offered again.
            if (QString(road.doubtText) != waitingPayment.doubtText)
                EXPECT_EQ(findAll(road.doubtText).size(), 1u) << "The sheet tells the doubt once, whatever it holds";
            if (QString(road.request) == "DELETE /api/orders/*" && QString(state) == "lost") {
                // The cancellation told once, in its place; the waiting charges' Pay below it stands held.
                scrollIntoView(*findAll("Refresh").back());
                settle();
                screenshot("money-control-held-by-another-doubt");
            }
            // The same account, signed in again, opens the order anew from its list.
            signInAgainAndOpen(grain);
            expectNoneOffered(controls,
                std::string("Held after a sign-out and a sign-in while the request is ") + state);
            server.clearScripts(); // The order can be read again.
            tap(refreshOfNotice(road.doubtText));
            EXPECT_TRUE(sees(notDone)) << "The read tells what it found";
            advance(4s);
            // The split by hand begins with an auction of the order, which the backend keeps: the order then offers
            // its bids rather than the search for a driver.
            EXPECT_EQ(offered().size(), std::size(controls) - (leavesAnAuction ? 2 : 0))
                << "The read shows it not done: all that the order allows are offered again";
            EXPECT_EQ(count(road.request), 1) << "Nothing was sent by a control that was held";
        }
    }
}

// An acceptance that the buyer leaves at its payment choice has sent nothing: what the sheet read of the order still
// holds, and the split by hand and the bid are offered again at once, with no read of the order in between.
TEST_F(MoneyDriversJourney, AnAcceptanceLeftAtItsPaymentChoiceHoldsNothingOnceItIsClosed) {
    constexpr char acceptBid[] = "POST /api/orders/*/auction/accept";
    const QString read = "GET /api/orders/" + QString::number(grain);
    reset();
    seedOpenBid(grain);
    openFromList();
    const int sheets = tabCount();
    ASSERT_TRUE(splitByHand().isOffered());
    tap("View 1 Driver");
    tap("Accept Driver");
    ASSERT_TRUE(sees("Pay $90.00")) << "The payment choice";
    server.clearRequests();
    closeTabsAbove(sheets);
    EXPECT_TRUE(splitByHand().isOffered()) << "Offered at once";
    EXPECT_TRUE(offersIn([this] { tap("View 1 Driver"); }, "Accept Driver"));
    EXPECT_EQ(count(acceptBid), 0);
    EXPECT_EQ(count(read), 0) << "Nothing was sent that the order must be read for";
}

// The split by hand begins with an auction of the order. A start that got no answer, while the order cannot be read,
// may have been made: it is told in the start's words, never as a split that failed, and no split is sent on it.
TEST_F(MoneyDriversJourney, ASplitByHandWhoseAuctionStartGotNoAnswerIsNotSentAndIsToldAsInDoubt) {
    const QString read = "GET /api/orders/" + QString::number(grain);
    const Road road = splitByHand();
    reset();
    openFromList();
    ASSERT_TRUE(road.isOffered());
    server.clearRequests();
    server.script("POST /api/orders/*/auction", {.reply = Reply::refusal(500, "Internal"), .runsRoute = true});
    for (int reads = 0; reads < 3; ++reads)
        server.script(read, {.reply = Reply::refusal(500, "Down")});
    road.start();
    EXPECT_EQ(count("POST /api/orders/*/auction"), 1);
    EXPECT_EQ(count(road.request), 0) << "No split is sent on a start in doubt";
    EXPECT_TRUE(sees("The auction may have started"));
    EXPECT_FALSE(sees("Split failed"));
    EXPECT_FALSE(road.isOffered()) << "Held until the order, read again, tells";
}

// A driver asked directly, whose order, read again, shows no driver yet: the transport stands locked beneath the
// request's banner. A split by hand from the header then gets no answer and the order cannot be read: the split's doubt
// is told once on the sheet, and its Refresh works, though the notice stands among the locked transport.
TEST_F(MoneyDriversJourney, ADoubtToldAmongALockedTransportCanBeSettled) {
    reset();
    openFromList();
    const Road request = directRequest();
    ASSERT_TRUE(request.isOffered());
    // Answered, but the backend has not assigned the driver yet.
    server.script(request.request, {.reply = Reply::ok()});
    request.start();
    advance(4s);
    ASSERT_TRUE(order()["driver_id"].isNull());
    const Road split = splitByHand();
    ASSERT_TRUE(sees("Split Order") && isEnabled("Split Order"));
    // The auction that the split begins with is started, as far as the client can tell, and the split gets no answer.
    server.script("POST /api/orders/" + QString::number(grain) + "/auction",
        {.reply = Reply::ok({{"auction", Json{{"id", 901}}}})});
    server.script(split.request, {.reply = Reply::refusal(500, "Internal")});
    for (int reads = 0; reads < 40; ++reads)
        server.script("GET /api/orders/" + QString::number(grain), {.reply = Reply::refusal(500, "Down")});
    split.start();
    advance(4s);
    closeTabsAbove(1);
    ASSERT_EQ(findAll(split.doubtText).size(), 1u) << "Told once on the sheet";
    QWidget& refresh = refreshOfNotice(split.doubtText);
    EXPECT_TRUE(refresh.isEnabled()) << "with a Refresh that works";
    screenshot("doubt-above-a-locked-transport");
}
