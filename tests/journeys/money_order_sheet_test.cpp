// The order sheet's money roads against every kind of answer and every turn a buyer's desktop can take: what the
// backend received (never a second charge) and what the buyer saw. Only a finished success is told as done, only a
// clear no as refused; all else is told as doubt where the button stood, until the order, read after the request
// ended, shows what became of it.
#include "components/money/request_answer.h"
#include "journeys/order_money_journey.h"
#include "sandbox/order_seed.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/http.h"

namespace SeededOrder = sandbox::SeededOrder;
using sandbox::Script;

namespace {

constexpr char paymentDoubt[] = "Your payment may have gone through";
constexpr char paymentNotice[] = "No clear answer came back. Please check your account before you pay again.";
constexpr char termsDoubt[] = "Your payment terms may have been granted";
constexpr char termsNotice[] =
    "No clear answer came back. Refresh the order to see whether its shipping is on terms before you ask again.";
constexpr char payShipping[] = "POST /api/kordano/orders/*/pay-shipping";
constexpr char acceptBid[] = "POST /api/orders/*/auction/accept";

/// One road by which the order sheet moves the order's money.
struct Road {
    const char* name;
    const char* request;
    Duration deadline;
    /// Makes the order, as the backend holds it, owe what the road charges.
    std::function<void(qint64 orderId)> prepare;
    /// What the buyer does in the sheet in front; with `twice`, the last click is a double click.
    std::function<void(bool twice)> start;
    std::function<bool()> isOffered;
    std::function<bool()> showsUnderWay;
    /// What the sheet shows once the order, read again, has it paid.
    std::function<bool()> showsPaid;
    /// What the backend did: how many times it charged.
    std::function<int()> charged;
    const char* refused;
    /// The banner of a charge that went through.
    const char* paid;
    /// What a read of the order that shows the charge made after an answer in doubt tells, as that answer would have.
    const char* found;
};

/// A reply, or what becomes of it, and whether the backend did the work all the same.
struct Fault {
    const char* name;
    Script script;
    Outcome outcome;
    bool isCharged;
};

Script replying(Reply reply, bool runsRoute) {
    return {.reply = std::move(reply), .runsRoute = runsRoute};
}

const Fault faults[] = {
    {"a finished answer", {}, Outcome::Done, true},
    {"202 accepted for processing", replying(Reply::json({{"message", "Accepted for processing"}}, 202), true),
        Outcome::InDoubt, true},
    {"204 without a body", replying(Reply{204, "", "application/json"}, true), Outcome::InDoubt, true},
    {"206 saying success", replying(Reply::json({{"success", true}}, 206), false), Outcome::InDoubt, false},
    {"302 redirect", replying(Reply::json({{"message", "Found"}}, 302), false), Outcome::InDoubt, false},
    {"402 card declined", replying(Reply::json({{"success", false}, {"error", "Card declined"}}, 402), false),
        Outcome::Refused, false},
    {"500 after the work", replying(Reply::refusal(500, "Internal error"), true), Outcome::InDoubt, true},
    {"lost after the work", {.delivery = Delivery::Dropped}, Outcome::InDoubt, true},
    {"cut off", {.delivery = Delivery::Truncated}, Outcome::InDoubt, true},
    {"late, past the deadline", {.delivery = Delivery::Held}, Outcome::InDoubt, true},
};

class OrderSheetMoney : public OrderMoneyJourney {
protected:
    void SetUp() override {
        startSignedIn();
        tap("Orders", 0);
        m_seeded = order(SeededOrder::splitFirst);
    }

    static constexpr qint64 id = SeededOrder::splitFirst;

    /// The orders list, the order as it was seeded, and no transport of its own.
    void reset() {
        OrvantaBottomSheet::closeAll();
        advance(4s); // Banners of the last case go.
        server.clearScripts();
        market.auctions.erase(id);
        market.acceptedBids.clear();
        market.shippingCharges.clear();
        order(id) = m_seeded;
        market.buyer().paymentDefaults.set("default_payment_shipping", "card");
    }

    void openFromList() { OrderMoneyJourney::openFromList(id); }

    void tapOrDoubleTap(const QString& name, bool twice) {
        if (twice)
            doubleTap(name);
        else
            tap(name);
    }

    Road waitingCharges() {
        return {
            .name = "waiting charges",
            .request = "POST /api/orders/*/pay-buyer-waiting-charges",
            .deadline = Http::exchangeLimit,
            .prepare = [](qint64) {},
            .start = [this](bool twice) { tapOrDoubleTap("Pay · $8.40", twice); },
            .isOffered = [this] { return sees("Pay · $8.40") && isEnabled("Pay · $8.40"); },
            .showsUnderWay = [this] { return sees("Pay · $8.40") && !isEnabled("Pay · $8.40"); },
            .showsPaid = [this] { return sees("Waiting Charges") && !sees("Pay · $8.40") && !sees(paymentNotice); },
            .charged = [this] { return static_cast<int>(market.buyer().charges.count(8.40)); },
            .refused = "Card declined",
            .paid = "✅ Waiting Charges Paid · $8.40",
            .found = "✅ Waiting Charges Paid · $8.40",
        };
    }

    Road payDriverNow() {
        return {
            .name = "Pay Driver Now",
            .request = payShipping,
            .deadline = Http::exchangeLimit,
            .prepare = [this](qint64 orderId) { seedShippingOwedFromTheWallet(orderId); },
            .start =
                [this](bool twice) {
                    tapOrDoubleTap("Pay Driver Now $90.00", twice);
                    tapOrDoubleTap("Pay Driver Now · $90.00", twice);
                },
            .isOffered = [this] { return sees("Pay Driver Now $90.00") && isEnabled("Pay Driver Now $90.00"); },
            .showsUnderWay = [this] { return sees("Pay Driver Now $90.00") && !isEnabled("Pay Driver Now $90.00"); },
            .showsPaid = [this] { return sees("Shipping Paid") && !sees("Pay Driver Now") && !sees(paymentNotice); },
            .charged = [this] { return market.shippingCharges[id]; },
            .refused = "Card declined",
            .paid = "💰 Paid from Zelmoro Wallet: $90.00",
            .found = "Shipping Paid · $90.00",
        };
    }

    /// The bid is accepted and its shipping paid with the saved card, which the backend charges as it accepts.
    Road acceptance() {
        return {
            .name = "acceptance",
            .request = acceptBid,
            .deadline = 10s,
            .prepare =
                [this](qint64 orderId) {
                    seedOpenBid(orderId);
                    // The invoice's own banner would stand in place of the one that reports the acceptance.
                    for (int acceptance = 0; acceptance < 2; ++acceptance)
                        server.script("POST /api/orders/*/send-invoice", {.reply = Reply::refusal(503, "Later")});
                },
            .start =
                [this](bool twice) {
                    tap("View 1 Driver");
                    tap("Accept Driver");
                    tapOrDoubleTap("Pay $90.00", twice);
                },
            .isOffered =
                [this] { return sees("View 1 Driver") && offersIn([this] { tap("View 1 Driver"); }, "Accept Driver"); },
            .showsUnderWay = [this] { return sees("View 1 Driver") && !isEnabled("View 1 Driver"); },
            .showsPaid = [this] { return sees("Shipping Paid") && !sees("View 1 Driver") && !sees(paymentNotice); },
            .charged = [this] { return market.acceptedBids[id]; },
            .refused = "Card declined",
            .paid = "Driver Selected · $90.00 Shipping Paid (card)",
            .found = "Shipping Paid · $90.00",
        };
    }

    /// A sheet of the order, opened anew from a list read now, when none is open: an acceptance closes its sheet.
    void showOrder() {
        if (tabCount() == 0)
            openFromList();
    }

    Json m_seeded;
};

} // namespace

// Each road against each answer. A finished answer is told as done. A clear no is told as refused, and the charge is
// offered again once the order, read afresh, still owes it. Anything else is in doubt: told in the words of a payment
// (never "Error"), nothing offers it again until the order is read, and then the read decides: paid, the notice and the
// banner go; still owed, the notice stays beside the button until the buyer pays again.
TEST_F(OrderSheetMoney, EachRoadTellsEachAnswerForWhatItIsAndNeverChargesTwice) {
    const QString read = "GET /api/orders/" + QString::number(id);
    for (const Road& road : {waitingCharges(), payDriverNow(), acceptance()}) {
        for (const auto& [name, script, outcome, isCharged] : faults) {
            SCOPED_TRACE(testing::Message() << road.name << ", " << name);
            reset();
            road.prepare(id);
            openFromList();
            ASSERT_TRUE(road.isOffered());
            server.clearRequests();
            const int charges = road.charged();
            server.script(road.request, script);
            road.start(false);
            if (script.delivery == Delivery::Held) {
                advance(road.deadline);
                release();
            }
            ASSERT_EQ(count(road.request), 1);
            if (outcome != Outcome::Refused)
                EXPECT_FALSE(sees("Error")) << "Only a clear no is told as an error";
            EXPECT_EQ(road.charged(), charges + (isCharged ? 1 : 0));
            switch (outcome) {
            case Outcome::Done:
                EXPECT_TRUE(sees(road.paid));
                showOrder();
                EXPECT_TRUE(road.showsPaid());
                break;
            case Outcome::Refused:
                EXPECT_TRUE(sees(road.refused));
                EXPECT_FALSE(sees(paymentDoubt));
                EXPECT_GE(count(read), 1) << "A no after the work was done is no proof: the order is read";
                EXPECT_TRUE(road.isOffered()) << "and still owes it";
                break;
            case Outcome::InDoubt:
                EXPECT_FALSE(sees("Payment failed"));
                EXPECT_GE(count(read), 1) << "The order is read again at once";
                if (isCharged)
                    EXPECT_TRUE(sees(road.found)) << "The read that settled the doubt tells what it found";
                showOrder();
                if (isCharged) {
                    EXPECT_TRUE(road.showsPaid()) << "What the read shows replaces the doubt";
                    EXPECT_FALSE(sees(paymentDoubt)) << "and its banner";
                    EXPECT_FALSE(road.isOffered());
                } else {
                    EXPECT_TRUE(road.isOffered()) << "The order still owes it";
                    EXPECT_TRUE(sees(paymentNotice)) << "The doubt stays beside the button until the buyer acts";
                    if (QString(name).startsWith("206")) {
                        advance(4s);
                        // The notice, and the button below it.
                        scrollIntoView(find(paymentNotice));
                        if (road.request != acceptBid && road.request != payShipping)
                            scrollIntoView(find("Pay · $8.40"));
                        settle();
                        screenshot(QString("money-beside-offer-")
                            + (road.request == payShipping      ? "shipping"
                                    : road.request == acceptBid ? "acceptance"
                                                                : "waiting"));
                    }
                }
                break;
            }
            EXPECT_EQ(count(road.request), 1) << "Nothing is sent again by itself";
            if (road.isOffered()) {
                advance(4s);
                road.start(false);
                EXPECT_TRUE(sees(road.paid));
                EXPECT_EQ(count(road.request), 2);
                EXPECT_FALSE(sees(paymentNotice)) << "The buyer acted";
            }
            EXPECT_EQ(road.charged(), charges + 1) << "The backend charged once";
        }
    }
}

// The turns of a desktop: a read of the order that began before the charge and lands after it, a double click, a
// sign-out and another account's sign-in while the charge runs, and a second sheet of the order, opened while it runs
// and again from a list read before it ended.
TEST_F(OrderSheetMoney, NoTurnOfTheDesktopOffersAChargeAgainOrShowsItToAnotherAccount) {
    const QString read = "GET /api/orders/" + QString::number(id);
    const Script working{.delivery = Delivery::Pending};
    market.account(sandbox::groupMember.username).orders.push_back(m_seeded.merged({{"username", "member"}}));
    for (const Road& road : {waitingCharges(), payDriverNow(), acceptance()}) {
        {
            SCOPED_TRACE(testing::Message() << road.name << ", a late read that began before");
            reset();
            road.prepare(id);
            openFromList();
            ASSERT_TRUE(road.isOffered());
            const int charges = road.charged();
            // The list is read again while the charge runs, and its reply arrives after the charge's.
            server.script("GET /api/orders", {.delivery = Delivery::Held});
            tap("Refresh", 0);
            road.start(false);
            EXPECT_TRUE(sees(road.paid));
            release();
            OrvantaBottomSheet::closeAll();
            settle();
            tap("View Details", 0);
            EXPECT_TRUE(road.showsPaid()) << "The list shows the order as the charge left it";
            EXPECT_FALSE(road.isOffered());
            EXPECT_EQ(road.charged(), charges + 1);
        }
        {
            SCOPED_TRACE(testing::Message() << road.name << ", a double click");
            reset();
            road.prepare(id);
            openFromList();
            server.clearRequests();
            const int charges = road.charged();
            server.script(road.request, working);
            road.start(true);
            release();
            EXPECT_EQ(count(road.request), 1);
            EXPECT_EQ(road.charged(), charges + 1);
        }
        {
            SCOPED_TRACE(testing::Message() << road.name << ", a sign-out and another account");
            reset();
            road.prepare(id);
            openFromList();
            server.clearRequests();
            const int charges = road.charged();
            server.script(road.request, working);
            road.start(false);
            signOut();
            signInAs(sandbox::groupMember);
            release();
            EXPECT_FALSE(sees(road.paid)) << "Nothing of the outcome reaches another account";
            EXPECT_FALSE(sees("Balance"));
            EXPECT_FALSE(sees("Driver Selected"));
            EXPECT_FALSE(sees(paymentDoubt));
            EXPECT_EQ(count(road.request), 1);
            EXPECT_EQ(road.charged(), charges + 1);
            signOut();
            signInAs(sandbox::demoBuyer);
            tap("Orders", 0);
        }
        {
            SCOPED_TRACE(testing::Message() << road.name << ", a second sheet");
            reset();
            road.prepare(id);
            openFromList();
            server.clearRequests();
            const int charges = road.charged();
            server.script(road.request, working);
            road.start(false);
            OrvantaBottomSheet::closeAll();
            settle();
            tap("View Details", 0);
            EXPECT_TRUE(road.showsUnderWay()) << "A sheet opened anew knows of the charge under way";
            EXPECT_FALSE(road.isOffered());
            release();
            showOrder();
            EXPECT_TRUE(road.showsPaid());

            // The list was read before the charge ended; the sheet's own read is slow, then fails.
            OrvantaBottomSheet::closeAll();
            settle();
            server.script(read, {.reply = Reply::refusal(500, "Down"), .delivery = Delivery::Held});
            tap("View Details", 0);
            EXPECT_FALSE(road.isOffered()) << "An entry older than the charge offers none of its money";
            release();
            EXPECT_FALSE(road.isOffered()) << "also once the sheet's own read has failed";
            EXPECT_EQ(count(road.request), 1);
            EXPECT_EQ(road.charged(), charges + 1);
        }
    }
}

// After an acceptance the list shows what it did, also when the acceptance ends with no sheet of the order open and
// the list was read while it ran.
TEST_F(OrderSheetMoney, TheListShowsWhatAnAcceptanceDid) {
    const Road road = acceptance();
    reset();
    road.prepare(id);
    openFromList();
    server.script(road.request, {.delivery = Delivery::Pending});
    road.start(false);
    OrvantaBottomSheet::closeAll();
    settle();
    const auto confirmed = findAll("CONFIRMED").size();
    ASSERT_GE(confirmed, 1u);
    tap("Refresh", 0); // The list is read while the acceptance runs.
    release();
    EXPECT_EQ(findAll("CONFIRMED").size(), confirmed - 1) << "The card no longer says what it said before";
    EXPECT_TRUE(sees("ACCEPTED"));
    EXPECT_EQ(market.acceptedBids[id], 1);
}

// An acceptance that got no finished answer, or a refusal, after the backend accepted the bid: the order, read again,
// shows it accepted, and so does the list.
TEST_F(OrderSheetMoney, TheListShowsWhatAReadShowedAnAcceptanceDid) {
    const Road road = acceptance();
    for (const Fault& fault : faults) {
        if (!fault.isCharged || fault.outcome == Outcome::Done)
            continue;
        SCOPED_TRACE(fault.name);
        reset();
        road.prepare(id);
        openFromList();
        const auto confirmed = findAll("CONFIRMED").size();
        ASSERT_GE(confirmed, 1u);
        server.script(road.request, fault.script);
        road.start(false);
        if (fault.script.delivery == Delivery::Held)
            advance(road.deadline);
        release();
        ASSERT_EQ(market.acceptedBids[id], 1);
        settle(); // The sheet reads the order again, and it tells.
        ASSERT_FALSE(sees(paymentNotice));
        OrvantaBottomSheet::closeAll();
        settle();
        EXPECT_EQ(findAll("CONFIRMED").size(), confirmed - 1) << "The card no longer says what it said before";
        EXPECT_TRUE(sees("ACCEPTED"));
    }
}

// Terms for the shipping, asked for at an acceptance: an answer that is not the finished one is told in the words of
// terms, never as a failed payment. The order, read at once, tells whether they were granted: granted, the acceptance
// follows; not granted, the sheet stays for another try; when the order cannot be read either, the sheet goes and the
// order sheet tells of the doubt until a read shows what became of them.
TEST_F(OrderSheetMoney, TermsWithoutAFinishedAnswerAreToldAsTermsAndTheOrderDecides) {
    const QString read = "GET /api/orders/" + QString::number(id);
    const struct {
        const char* name;
        Script script;
        bool isGranted;
        bool isReadLost;
    } cases[] = {
        {"lost after they were granted", {.delivery = Delivery::Dropped}, true, false},
        {"202 after they were granted", replying(Reply::json({{"message", "Accepted for processing"}}, 202), true),
            true, false},
        {"lost before they were granted", {.reply = Reply::ok(), .delivery = Delivery::Dropped}, false, false},
        {"lost, and the order cannot be read", {.reply = Reply::ok(), .delivery = Delivery::Dropped}, false, true},
    };
    const Road road = acceptance();
    for (const auto& [name, script, isGranted, isReadLost] : cases) {
        SCOPED_TRACE(name);
        reset();
        road.prepare(id);
        openFromList();
        askForTermsOnTheBid();
        server.clearRequests();
        server.script(payShipping, script);
        if (isReadLost)
            server.script(read, {.reply = Reply::refusal(500, "Down")});
        tap("Submit & Continue");
        EXPECT_FALSE(sees("Payment failed"));
        EXPECT_FALSE(sees("Error"));
        EXPECT_EQ(count(payShipping), 1);
        if (isGranted) {
            EXPECT_EQ(market.acceptedBids[id], 1) << "The acceptance follows the terms that the order shows";
            EXPECT_TRUE(sees("Driver tomasz.k accepted! Order confirmed."));
            continue;
        }
        EXPECT_EQ(count(acceptBid), 0);
        EXPECT_NE(order(id)["shipping_payment_status"], "deferred");
        if (!isReadLost) {
            EXPECT_TRUE(sees(termsDoubt));
            ASSERT_TRUE(isEnabled("Submit & Continue")) << "The order does not have them: the sheet stays";
            advance(4s); // The banner goes.
            EXPECT_TRUE(sees(termsNotice)) << "The notice stays beside the button until the buyer asks again";
            screenshot("money-terms-not-granted-yet");
            tap("Submit & Continue");
            EXPECT_EQ(count(payShipping), 2);
            EXPECT_EQ(market.acceptedBids[id], 1);
            continue;
        }
        EXPECT_FALSE(sees("Submit & Continue")) << "Asking again could grant them twice";
        EXPECT_TRUE(sees(termsNotice)) << "The order sheet tells of the doubt where the bids are offered";
        if (QString(name).contains("cannot be read"))
            screenshot("money-terms-in-doubt");
        tap("Refresh", 0);
        EXPECT_FALSE(road.isOffered() && !sees(termsNotice)) << "Offered again only beside the notice";
        EXPECT_EQ(count(acceptBid), 0);
    }
}

// Terms that the backend refused are asked for again only once the order, read afresh, tells that they are still not
// granted: while it cannot be read nothing is sent, and once it shows them missing they are asked for once more.
TEST_F(OrderSheetMoney, TermsRefusedAreAskedForAgainOnlyOnceTheOrderTells) {
    const QString read = "GET /api/orders/" + QString::number(id);
    acceptance().prepare(id);
    openFromList();
    askForTermsOnTheBid();
    server.script(payShipping, {.reply = Reply::json({{"success", false}, {"message", "Busy"}}, 409)});
    tap("Submit & Continue");
    ASSERT_EQ(count(payShipping), 1);
    EXPECT_TRUE(sees("Busy")) << "The backend's own words";
    advance(4s);

    server.script(read, {.reply = Reply::refusal(500, "Down")});
    tap("Submit & Continue");
    EXPECT_EQ(count(payShipping), 1) << "Nothing is asked again while the order cannot tell";
    EXPECT_EQ(count(acceptBid), 0);
    EXPECT_TRUE(sees(termsDoubt));
    advance(4s);

    server.clearScripts();
    tap("Submit & Continue");
    EXPECT_EQ(count(payShipping), 2) << "The order, read again, does not have them";
    EXPECT_EQ(market.acceptedBids[id], 1);
}

// Each request of an order with a transport against each control of that order: while the request is in flight, and
// once it is in doubt (its reply lost, or a 500), no control of the order is offered, and one held by another
// request's doubt tells that doubt. The read of the order that the doubt's Refresh asks for, begun after the request
// ended, shows the work not done: every control that the order allowed before is offered again, and none of them sent
// anything meanwhile.
TEST_F(OrderSheetMoney, EveryRequestOnTheOrderHoldsEachOfItsControlsUntilAReadAfterItSettlesIt) {
    const QString read = "GET /api/orders/" + QString::number(id);
    const Road bid = acceptance();
    const Road driverNow = payDriverNow();
    const struct {
        const char* name;
        const char* request;
        std::function<void(qint64)> prepare;
        /// What the buyer does before the request, and the click that sends it.
        std::function<void()> reach;
        const char* send;
        /// The control of the order sheet that leads to it.
        const char* control;
        /// The notice of its doubt, and what the read that shows the work not done says of it.
        const char* doubtText;
        const char* notDone;
    } requests[] = {
        // The acceptance pays the shipping with the saved card as it accepts: its doubt is a payment's.
        {"acceptance", acceptBid, bid.prepare,
            [this] {
                tap("View 1 Driver");
                tap("Accept Driver");
            },
            "Pay $90.00", "Accept Driver", paymentNotice, "The payment was not made"},
        {"terms", payShipping, bid.prepare, [this] { askForTermsOnTheBid(); }, "Submit & Continue", "Accept Driver",
            termsNotice, "The payment terms were not granted"},
        {"Pay Driver Now", payShipping, driverNow.prepare, [this] { tap("Pay Driver Now $90.00"); },
            "Pay Driver Now · $90.00", "Pay Driver Now", paymentNotice, "The payment was not made"},
    };
    const auto seesEnabled = [this](const char* button) { return sees(button) && isEnabled(button); };
    const OfferedControl controls[] = {
        {"Pay of the waiting charges", [=] { return seesEnabled("Pay · $8.40"); }},
        {"Cancel Order", [=] { return seesEnabled("Cancel Order"); }},
        {"the header's Split Order", [=] { return seesEnabled("Split Order"); }},
        {"Cancel driver request", [=] { return seesEnabled("Cancel driver request"); }},
        {"Accept Driver", bid.isOffered},
        {"Pay Driver Now", driverNow.isOffered},
    };
    const auto offered = [&] { return offeredOf(controls); };
    for (const auto& [name, request, prepare, reach, send, control, doubtText, notDone] : requests) {
        for (const auto& [state, script, isInFlight] : requestStatesInFlightOrInDoubt()) {
            SCOPED_TRACE(testing::Message() << name << ", " << state);
            reset();
            prepare(id);
            openFromList();
            const int sheets = tabCount();
            const std::vector<std::string> before = offered();
            ASSERT_TRUE(std::ranges::find(before, control) != before.end())
                << "Its own control, and the others of the order";
            ASSERT_GE(before.size(), 2u);
            reach();
            server.clearRequests();
            server.script(request, script);
            // Every read of the order fails meanwhile, the order sheet's and those of the sheets above it.
            for (int reads = 0; !isInFlight && reads < 40; ++reads)
                server.script(read, {.reply = Reply::refusal(500, "Down")});
            tap(send);
            letALateReplyCome(script);
            ASSERT_EQ(count(request), 1);
            if (!isInFlight)
                advance(4s); // The banner goes; the notice stays.
            closeTabsAbove(sheets);
            expectNoneOffered(controls, std::string("Held while the request is ") + state);
            if (isInFlight) {
                release();
                continue;
            }
            ASSERT_TRUE(sees(doubtText)) << "The doubt is told where the order is offered";
            // The same account, signed in again, opens the order anew from its list.
            signInAgainAndOpen(id);
            expectNoneOffered(controls,
                std::string("Held after a sign-out and a sign-in while the request is ") + state);
            ASSERT_TRUE(sees(doubtText)) << "and the doubt is told again";
            server.clearScripts(); // The order can be read again.
            tap(refreshOfNotice(doubtText));
            EXPECT_TRUE(sees(notDone)) << "The read tells what it found";
            advance(4s);
            EXPECT_EQ(offered(), before) << "The read shows it not done: what the order allowed is offered again";
            EXPECT_EQ(count(request), 1) << "Nothing was sent by a control that was held";
        }
    }
}

// A charge of the first member of a split family ends without an answer while the sheet shows the second member.
// Shown again, the first member is read after the charge ended: the read tells what it found of the charge, in the
// words of a finished answer, and the order is offered as it now allows, with nothing sent meanwhile.
TEST_F(OrderSheetMoney, AChargeThatEndsInDoubtWhileAnotherMemberIsShownIsSettledByTheReadOfItsMember) {
    for (const Road& road : {waitingCharges(), payDriverNow(), acceptance()}) {
        SCOPED_TRACE(road.name);
        reset();
        road.prepare(id);
        openFromList();
        ASSERT_TRUE(isChecked("1060.1"));
        ASSERT_TRUE(road.isOffered());
        server.clearRequests();
        server.script(road.request, {.reply = Reply::refusal(500, "Internal"), .delivery = Delivery::Held});
        road.start(false);
        ASSERT_EQ(count(road.request), 1);
        stack().select(0);
        settle();
        tap("1060.2");
        ASSERT_TRUE(isChecked("1060.2"));
        release(); // The charge ends while the second member is shown.
        EXPECT_FALSE(sees("The payment was not made")) << "Nothing has read the first member yet";
        tap("1060.1");
        ASSERT_TRUE(isChecked("1060.1"));
        EXPECT_TRUE(sees("The payment was not made")) << "The read of the member shown again tells what it found";
        advance(4s);
        EXPECT_TRUE(road.isOffered()) << "The order, read after the charge ended, still owes it";
        EXPECT_EQ(count(road.request), 1);
    }
}

// A refusal that came after the backend charged, and what tells, read again at once, cannot be read (the order, or
// for an acceptance its auction, by a 500 or a reply that says anything but success): the charge is held until a read
// shows what became of it, and what holds it says so once on the sheet, with a way to read again, rather than a button
// busy for good with nothing under way. That read shows the charge made.
TEST_F(OrderSheetMoney, ARefusalWhoseReadFailedTellsWhatHoldsTheChargeWithAWayToSettleIt) {
    const QString order = "GET /api/orders/" + QString::number(id);
    const QString auction = order + "/auction";
    const struct {
        Road road;
        QString failingRead;
        Reply failed;
    } rows[] = {
        {waitingCharges(), order, Reply::refusal(500, "Down")},
        {payDriverNow(), order, Reply::refusal(500, "Down")},
        {acceptance(), order, Reply::refusal(500, "Down")},
        {acceptance(), auction, Reply::refusal(500, "Down")},
        {acceptance(), auction, Reply::json({{"success", false}}, 200)},
    };
    for (const auto& [road, failingRead, failed] : rows) {
        SCOPED_TRACE(testing::Message() << road.name << ", " << failingRead << " answered " << failed.status);
        reset();
        road.prepare(id);
        openFromList();
        const int sheets = tabCount();
        ASSERT_TRUE(road.isOffered());
        server.clearRequests();
        const int charges = road.charged();
        server.script(road.request,
            {.reply = Reply::json({{"success", false}, {"error", "Busy"}, {"message", "Busy"}}, 409),
                .runsRoute = true});
        for (int reads = 0; reads < 40; ++reads)
            server.script(failingRead, {.reply = failed});
        road.start(false);
        ASSERT_EQ(road.charged(), charges + 1) << "The backend charged before it refused";
        advance(4s); // The refusal's banner goes.
        closeTabsAbove(sheets);
        EXPECT_GT(count(failingRead), 0) << "It was read again, and failed";
        EXPECT_FALSE(road.isOffered()) << "Held until a read tells";
        ASSERT_TRUE(sees(paymentDoubt)) << "What holds it says so, in the words of the charge";
        EXPECT_EQ(findAll(paymentDoubt).size(), 1u) << "once on the sheet, whatever else it holds";
        QWidget& refresh = refreshOfNotice(paymentDoubt);
        if (QString(road.name) == "waiting charges")
            screenshot("refusal-whose-read-failed");
        server.clearScripts();
        tap(refresh);
        advance(4s);
        EXPECT_TRUE(road.showsPaid()) << "What tells, read again, shows the charge made";
        EXPECT_FALSE(road.isOffered());
        EXPECT_EQ(count(road.request), 1);
    }
}

// A charge with a finished answer, and the order, read again at once, cannot be read: what the sheet shows is older
// than the charge, so every control of the order stays held, and the sheet says so with a way to read the order again,
// rather than holding them busy with no word while nothing is under way.
TEST_F(OrderSheetMoney, ADoneChargeWhoseReadFailedHoldsNothingWithoutAWayToReadAgain) {
    const QString read = "GET /api/orders/" + QString::number(id);
    const auto offers = [this](const QString& control) { return sees(control) && isEnabled(control); };
    for (const Road& road : {waitingCharges(), payDriverNow()}) {
        SCOPED_TRACE(road.name);
        reset();
        road.prepare(id);
        openFromList();
        const int sheets = tabCount();
        ASSERT_TRUE(road.isOffered());
        for (int reads = 0; reads < 40; ++reads)
            server.script(read, {.reply = Reply::refusal(500, "Down")});
        road.start(false);
        ASSERT_TRUE(sees(road.paid));
        advance(60s);
        closeTabsAbove(sheets);
        EXPECT_FALSE(offers("Cancel Order")) << "Held: the order shown is older";
        ASSERT_TRUE(sees("Error loading data")) << "and the sheet says so";
        QWidget& refresh = refreshOfNotice("Error loading data");
        if (QString(road.name) == "Pay Driver Now")
            screenshot("done-charge-whose-read-failed");
        server.clearScripts();
        tap(refresh);
        advance(4s);
        EXPECT_FALSE(sees("Error loading data")) << "The order, read again, shows what the charge did";
        EXPECT_TRUE(road.showsPaid());
        EXPECT_EQ(count(road.request), 1);
    }
}
