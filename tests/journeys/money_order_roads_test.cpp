// The requests of the order sheet that change what an order is without charging it at once: the start of an auction,
// the end of a driver request, the order given back to buyer and seller, and the confirmation of receipt. Each claims
// the order's record, so that a second press sends nothing; only a finished answer is told as done and only a clear no
// as refused, the rest as doubt in its own words (never "Error"); and nothing of the order is offered again until a
// read that began after the request has landed.
#include "components/money/request_answer.h"
#include "journeys/order_money_journey.h"
#include "sandbox/order_seed.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/http.h"

#include <QAccessible>

namespace SeededOrder = sandbox::SeededOrder;
using sandbox::Script;

namespace {

constexpr char sendInvoice[] = "POST /api/orders/*/send-invoice";
constexpr char disableDelivery[] = "PATCH /api/orders/*/kordano";
constexpr char endAuction[] = "DELETE /api/orders/*/auction";
constexpr char acceptBidRequest[] = "POST /api/orders/*/auction/accept";

/// One request of the order sheet, and how the buyer sends it and sees what it did.
struct Road {
    const char* name;
    qint64 orderId;
    const char* request;
    /// With `twice`, the last press is a double click.
    std::function<void(bool twice)> start;
    std::function<bool()> isOffered;
    /// What the backend holds: whether it did the work.
    std::function<bool()> wasDone;
    /// What the sheet shows once the order, read again, has it done.
    std::function<bool()> showsDone;
    /// What a finished answer tells, and a read that finds the work done after an answer that told nothing.
    const char* done;
    const char* doubt;
    /// What a read that finds the work not done tells after an answer that told nothing.
    const char* notDone;
};

struct Fault {
    const char* name;
    Script script;
    Outcome outcome;
    /// The backend did the work, whatever became of its reply.
    bool isDone;
};

const Reply clearNo = Reply::json({{"success", false}, {"error", "Not allowed"}, {"message", "Not allowed"}}, 409);

const Fault faults[] = {
    {"a finished answer", {}, Outcome::Done, true},
    {"202 accepted for processing",
        {.reply = Reply::json({{"message", "Accepted for processing"}}, 202), .runsRoute = true}, Outcome::InDoubt,
        true},
    {"204 without a body", {.reply = Reply{204, "", "application/json"}, .runsRoute = true}, Outcome::InDoubt, true},
    {"200 saying success false",
        {.reply = Reply::json({{"success", false}, {"error", "Not allowed"}, {"message", "Not allowed"}})},
        Outcome::Refused, false},
    {"200 without success", {.reply = Reply::json({{"message", "Noted"}})}, Outcome::Refused, false},
    {"200 saying success as text", {.reply = Reply::json({{"success", "true"}})}, Outcome::Refused, false},
    {"302 redirect", {.reply = Reply::json({{"message", "Found"}}, 302)}, Outcome::InDoubt, false},
    {"409 refused", {.reply = clearNo}, Outcome::Refused, false},
    {"500 after the work", {.reply = Reply::refusal(500, "Internal error"), .runsRoute = true}, Outcome::InDoubt, true},
    {"lost after the work", {.delivery = Script::Delivery::Dropped}, Outcome::InDoubt, true},
    {"late, past the deadline", {.delivery = Script::Delivery::Held}, Outcome::InDoubt, true},
};

class OrderRoadsMoney : public OrderMoneyJourney {
protected:
    void SetUp() override {
        startSignedIn();
        tap("Orders", 0);
        for (const qint64 id : {SeededOrder::transportNew, SeededOrder::transportBidding, SeededOrder::transportExpired,
                 SeededOrder::confirmed, SeededOrder::directSearch, SeededOrder::splitFirst})
            m_seeded[id] = order(id);
        m_auctions = market.auctions;
    }

    /// The orders as seeded, with their auctions.
    void reset() {
        OrvantaBottomSheet::closeAll();
        advance(4s); // Banners of the last case go.
        server.clearScripts();
        market.auctions = m_auctions;
        market.acceptedBids.clear();
        market.shippingCharges.clear();
        for (const auto& [id, seeded] : m_seeded)
            order(id) = seeded;
        market.buyer().paymentDefaults.set("default_payment_shipping", "card");
    }

    static QString readOf(qint64 id) { return "GET /api/orders/" + QString::number(id); }

    void tapOrDoubleTap(const QString& name, bool twice) {
        if (twice)
            doubleTap(name);
        else
            tap(name);
    }

    bool offers(const QString& button) { return sees(button) && isEnabled(button); }

    /// A banner says it: a banner is one control named by its title and its text, where the sheet's own words are
    /// texts (the card of a completed order reads as the receipt's finished answer).
    bool bannerSays(const QString& text) const {
        const QWidgetList found = findAll(text);
        return !found.isEmpty()
            && QAccessible::queryAccessibleInterface(found.front())->role() != QAccessible::StaticText;
    }

    Road auctionStart() {
        static constexpr qint64 id = SeededOrder::transportNew;
        return {
            .name = "auction start",
            .orderId = id,
            .request = "POST /api/orders/*/auction",
            .start = [this](bool twice) { tapOrDoubleTap("Start Auction", twice); },
            .isOffered = [this] { return offers("Start Auction"); },
            .wasDone = [this] { return market.auctions.contains(id); },
            .showsDone = [this] { return sees("Cancel driver request") && !sees("Start Auction"); },
            .done = "Auction started! Drivers can now submit bids.",
            .doubt = "The auction may have started",
            .notDone = "The auction was not started",
        };
    }

    Road driverRequestCancel() {
        static constexpr qint64 id = SeededOrder::transportBidding;
        return {
            .name = "cancel driver request",
            .orderId = id,
            .request = endAuction,
            .start = [this](bool twice) { tapOrDoubleTap("Cancel driver request", twice); },
            .isOffered = [this] { return offers("Cancel driver request"); },
            .wasDone = [this] { return !market.auctions.contains(id); },
            .showsDone = [this] { return sees("Start Auction") && !sees("Cancel driver request"); },
            .done = "Driver request cancelled",
            .doubt = "The driver request may have been cancelled",
            .notDone = "The driver request was not cancelled",
        };
    }

    /// The same request, for an auction that ended without a driver.
    Road auctionReset() {
        static constexpr qint64 id = SeededOrder::transportExpired;
        return {
            .name = "auction reset",
            .orderId = id,
            .request = endAuction,
            .start = [this](bool twice) { tapOrDoubleTap("Start New Auction", twice); },
            .isOffered = [this] { return offers("Start New Auction"); },
            .wasDone = [this] { return !market.auctions.contains(id); },
            .showsDone = [this] { return sees("Start Auction") && !sees("Start New Auction"); },
            .done = "Auction reset. You can start a new auction.",
            .doubt = "The driver request may have been cancelled",
            .notDone = "The driver request was not cancelled",
        };
    }

    /// A second press of Disable opens a second confirmation, which sends nothing while the first runs.
    Road ownShipping() {
        static constexpr qint64 id = SeededOrder::transportNew;
        return {
            .name = "own shipping",
            .orderId = id,
            .request = disableDelivery,
            .start =
                [this](bool twice) {
                    tapOrDoubleTap("Disable", twice);
                    tap("Confirm");
                    if (twice && sees("Confirm"))
                        tap("Confirm");
                },
            .isOffered = [this] { return offers("Disable"); },
            .wasDone = [this] { return order(id)["kordano"] == 0; },
            .showsDone = [this] { return !sees("Arrange Shipping Yourself"); },
            .done = "Kordano disabled. Please coordinate shipping with the seller.",
            .doubt = "The delivery service may have been turned off",
            .notDone = "The delivery service was not turned off",
        };
    }

    Road receipt() {
        static constexpr qint64 id = SeededOrder::confirmed;
        return {
            .name = "receipt",
            .orderId = id,
            .request = "PUT /api/orders/*/received",
            .start = [this](bool twice) { tapOrDoubleTap("Confirm", twice); },
            .isOffered = [this] { return offers("Confirm"); },
            .wasDone = [this] { return order(id)["status"] == "completed"; },
            .showsDone = [this] { return sees("DONE") && !sees("Confirm"); },
            .done = "Order marked as received successfully!",
            .doubt = "The receipt may have been confirmed",
            .notDone = "The receipt was not confirmed",
        };
    }

    /// The bid of tomasz.k accepted and paid with the saved card, while the backend works on it.
    void acceptTheBidWhileTheBackendWorks() {
        server.script("POST /api/orders/*/auction/accept", {.delivery = Script::Delivery::Pending});
        tap("View 1 Driver");
        tap("Accept Driver");
        tap("Pay $90.00");
    }

    std::map<qint64, Json> m_seeded;
    std::map<qint64, sandbox::TransportAuction> m_auctions;
};

} // namespace

// Each request against each answer, pressed twice: one request reaches the backend, what it did is told for what the
// answer was, and the sheet offers nothing of the order until the read that follows the request has landed. Then the
// read decides: done, the sheet shows it; not done, the control is offered again. A doubt is told as what the read
// found: done in the finished answer's words, or not done.
TEST_F(OrderRoadsMoney, EachRequestTellsEachAnswerForWhatItIsAndIsSentOnce) {
    for (const Road& road : {auctionStart(), driverRequestCancel(), auctionReset(), ownShipping(), receipt()}) {
        for (const auto& [name, script, outcome, isDone] : faults) {
            SCOPED_TRACE(testing::Message() << road.name << ", " << name);
            reset();
            openFromList(road.orderId);
            ASSERT_TRUE(road.isOffered());
            server.clearRequests();
            server.script(road.request, script);
            // The read that follows the request is held: until it lands, the order is shown as read before.
            server.script(readOf(road.orderId), {.delivery = Script::Delivery::Held});
            road.start(true);
            if (script.delivery == Script::Delivery::Held)
                advance(10s);
            EXPECT_EQ(count(road.request), 1) << "A second press sends nothing";
            EXPECT_EQ(road.wasDone(), isDone);
            if (outcome != Outcome::Refused)
                EXPECT_FALSE(sees("Error")) << "Only a clear no is told as an error";
            switch (outcome) {
            case Outcome::Done:
                EXPECT_TRUE(sees(road.done));
                EXPECT_FALSE(sees(road.doubt));
                break;
            case Outcome::Refused:
                EXPECT_FALSE(sees(road.done));
                EXPECT_FALSE(sees(road.doubt));
                break;
            case Outcome::InDoubt:
                EXPECT_TRUE(sees(road.doubt)) << "Told in the words of the request";
                EXPECT_FALSE(sees(road.done));
                if (road.request == disableDelivery && QString(name).startsWith("lost")) {
                    // The notice that stands above the start and the own shipping, with its Refresh.
                    advance(4s);
                    scrollIntoView(
                        find("No clear answer came back. Refresh the order to see whether you now arrange its shipping "
                             "yourself."));
                    settle();
                    screenshot("money-own-shipping-in-doubt");
                }
                break;
            }
            EXPECT_FALSE(road.isOffered()) << "Nothing of the order is offered before it is read again";
            release();
            if (road.request == receipt().request)
                advance(2s); // The receipt's sheet reads the order shortly after.
            if (isDone) {
                EXPECT_TRUE(road.showsDone()) << "What the read shows replaces the doubt";
                EXPECT_FALSE(road.isOffered());
            } else {
                EXPECT_TRUE(road.isOffered()) << "The order, read after the request, still offers it";
            }
            // The read that settles a doubt tells in a banner what it found, in the words of a finished answer when it
            // was done; after an answer that told, it has nothing to add.
            const bool wasDoubt = outcome == Outcome::InDoubt;
            if (wasDoubt)
                EXPECT_EQ(bannerSays(road.done), isDone) << "The read tells the work done in a finished answer's words";
            EXPECT_EQ(bannerSays(road.notDone), wasDoubt && !isDone)
                << "Only a doubt that the read finds undone is told so";
            EXPECT_EQ(count(road.request), 1) << "Nothing is sent again by itself";
        }
    }
}

// A direct request to a driver whose reply was lost after the backend charged it, and whose order cannot be read: the
// delivery may have been paid for, and giving it back to buyer and seller is not offered.
TEST_F(OrderRoadsMoney, ADirectRequestWithoutAnAnswerHoldsTheOwnShipping) {
    constexpr qint64 id = SeededOrder::directSearch;
    reset();
    openFromList(id);
    showDriverSearch();
    ASSERT_TRUE(offers("Disable"));
    server.clearRequests();
    server.script("POST /api/orders/*/select-driver", {.delivery = Script::Delivery::Dropped});
    for (int read = 0; read < 3; ++read)
        server.script(readOf(id), {.reply = Reply::refusal(500, "Down")});
    tap("@alpentrans", 0);
    tap("Select this Driver");
    ASSERT_FALSE(order(id)["driver_id"].isNull()) << "The backend assigned the driver and charged";
    QWidget& disable = find("Disable");
    scrollIntoView(disable);
    settle();
    EXPECT_FALSE(isEnabled("Disable"));
    tap("Disable");
    EXPECT_FALSE(sees("Disable Kordano delivery for this order? Buyer and seller must arrange shipping themselves."));
    EXPECT_EQ(count(disableDelivery), 0);
    EXPECT_EQ(order(id)["kordano"], 1);
}

// An acceptance under way, then one without an answer: the driver request is not ended beneath either.
TEST_F(OrderRoadsMoney, AnAcceptanceUnderWayOrInDoubtHoldsTheCancelOfTheDriverRequest) {
    constexpr qint64 id = SeededOrder::splitFirst;
    reset();
    seedOpenBid(id);
    openFromList(id);
    ASSERT_TRUE(offers("Cancel driver request"));
    server.clearRequests();
    acceptTheBidWhileTheBackendWorks();
    // A sheet opened anew knows of the acceptance under way.
    OrvantaBottomSheet::closeAll();
    settle();
    tap("View Details", 0);
    ASSERT_TRUE(sees("Cancel driver request"));
    EXPECT_FALSE(isEnabled("Cancel driver request"));
    tap("Cancel driver request");
    EXPECT_EQ(count(endAuction), 0);
    release();

    reset();
    seedOpenBid(id);
    openFromList(id);
    server.clearRequests();
    server.script("POST /api/orders/*/auction/accept", {.reply = Reply::json({{"message", "Found"}}, 302)});
    // The read that the doubt asks for is held.
    server.script(readOf(id), {.delivery = Script::Delivery::Held});
    tap("View 1 Driver");
    tap("Accept Driver");
    tap("Pay $90.00");
    ASSERT_TRUE(sees("Cancel driver request"));
    EXPECT_FALSE(isEnabled("Cancel driver request")) << "held while the acceptance is in doubt";
    tap("Cancel driver request");
    EXPECT_EQ(count(endAuction), 0);
    release();
    EXPECT_TRUE(offers("Cancel driver request")) << "The order and its auction, read again, still have no driver";
}

// The buyer signs out while an acceptance runs and another account signs in: the invoice that follows the acceptance
// goes out in nobody's name, and the other account hears nothing of it.
TEST_F(OrderRoadsMoney, TheInvoiceOfAnAcceptanceGoesOutOnlyForTheAccountThatAccepted) {
    constexpr qint64 id = SeededOrder::splitFirst;
    market.account(sandbox::groupMember.username).orders.push_back(m_seeded[id].merged({{"username", "member"}}));
    reset();
    seedOpenBid(id);
    openFromList(id);
    server.clearRequests();
    acceptTheBidWhileTheBackendWorks();
    signOut();
    signInAs(sandbox::groupMember);
    release();
    EXPECT_EQ(market.acceptedBids[id], 1) << "The backend accepted the bid";
    EXPECT_EQ(count(sendInvoice), 0) << "No invoice goes out with another account's token";
    EXPECT_FALSE(sees("Invoice has been sent to your email"));
    signOut();
    signInAs(sandbox::demoBuyer);
    tap("Orders", 0);

    // The account that accepted, still signed in, has its invoice sent in its own name.
    reset();
    seedOpenBid(id);
    openFromList(id);
    server.clearRequests();
    tap("View 1 Driver");
    tap("Accept Driver");
    tap("Pay $90.00");
    ASSERT_EQ(count(sendInvoice), 1);
    const auto sent = server.requests(sendInvoice).front();
    EXPECT_EQ(sent.headers.value("authorization"), "Bearer " + market.buyer().token());
    EXPECT_TRUE(sees("Invoice has been sent to your email"));
}

// Each of these requests in flight, then without an answer while the order cannot be read: every other control of the
// order that the sheet offered is held with it, also those of other money (a cancellation, a split, the waiting
// charges), and a sheet of the order opened anew after a sign-out and a sign-in of the same account still holds them.
// Another account's order of the same number is its own. The read that the doubt's Refresh asks for shows the work not
// done, and all is offered again, with nothing sent meanwhile.
TEST_F(OrderRoadsMoney, EachRequestInFlightOrInDoubtHoldsEveryOtherControlOfTheOrder) {
    const auto seesEnabled = [this](const char* button) { return sees(button) && isEnabled(button); };
    const OfferedControl others[] = {
        {"Start Auction", [=] { return seesEnabled("Start Auction"); }},
        {"Cancel driver request", [=] { return seesEnabled("Cancel driver request"); }},
        {"Disable", [=] { return seesEnabled("Disable"); }},
        {"Cancel Order", [=] { return seesEnabled("Cancel Order"); }},
        {"the header's Split Order", [=] { return seesEnabled("Split Order"); }},
        {"View 1 Driver", [=] { return seesEnabled("View 1 Driver"); }},
    };
    std::vector<OfferedControl> controls;
    // Also a refusal, which holds the controls until a read as well.
    std::vector<RequestState> states = requestStatesInFlightOrInDoubt();
    states.push_back({"refused by a 2xx", {.reply = Reply::json({{"message", "Noted"}})}});
    states.push_back({"refused by a 409", {.reply = clearNo}});
    const auto offered = [&] { return offeredOf(controls); };
    for (const Road& road : {auctionStart(), driverRequestCancel(), ownShipping(), receipt()}) {
        for (const auto& [state, script, isInFlight] : states) {
            SCOPED_TRACE(testing::Message() << road.name << ", " << state);
            controls.assign(std::begin(others), std::end(others));
            controls.push_back({road.name, road.isOffered});
            reset();
            openFromList(road.orderId);
            const int sheets = tabCount();
            const std::vector<std::string> before = offered();
            ASSERT_GE(before.size(), 2u) << "Its own control, and another of the order";
            server.clearRequests();
            server.script(road.request, script);
            for (int reads = 0; !isInFlight && reads < 40; ++reads)
                server.script(readOf(road.orderId), {.reply = Reply::refusal(500, "Down")});
            road.start(false);
            ASSERT_EQ(count(road.request), 1);
            letALateReplyCome(script);
            advance(4s);
            closeTabsAbove(sheets);
            expectNoneOffered(controls, std::string("Held while the request is ") + state);
            if (isInFlight) {
                release();
                continue;
            }
            // The same account, signed in again, opens the order anew from its list.
            signInAgainAndOpen(road.orderId);
            expectNoneOffered(controls,
                std::string("Held after a sign-out and a sign-in while the request is ") + state);
            server.clearScripts(); // The order can be read again.
            if (!QString(state).startsWith("refused")) {
                ASSERT_TRUE(sees(road.doubt)) << "The doubt is told where the order is offered";
                tap(refreshOfNotice(road.doubt));
            } else {
                // Refused: no doubt to tell, and the order, opened anew, is read again.
                OrvantaBottomSheet::closeAll();
                settle();
                openFromList(road.orderId);
            }
            advance(4s);
            EXPECT_EQ(offered(), before) << "The read shows it not done: what the order allowed is offered again";
            EXPECT_EQ(count(road.request), 1) << "Nothing was sent by a control that was held";
        }
    }
}

// The assistant chooses a bid while the buyer ends the driver request, whose answer is lost: its pick offers no
// acceptance beneath that doubt but tells it, and a press of it sends nothing.
TEST_F(OrderRoadsMoney, TheAssistantsPickOffersNoAcceptanceWhileAnotherRequestOnTheOrderHoldsIt) {
    constexpr qint64 id = SeededOrder::transportNew;
    constexpr char pick[] = "Quibo AI – Select Best Driver";
    reset();
    openFromList(id);
    tap(pick); // The assistant takes part in the auction.
    tap("Start Auction");
    advance(5s);
    tap("Refresh");
    ASSERT_TRUE(sees("View 1 Driver"));
    server.clearRequests();
    server.script("GET /api/orders/*/auction/ai-pick", {.delivery = Script::Delivery::Pending});
    tap(pick);
    server.script(endAuction, {.reply = Reply::refusal(500, "Internal")});
    for (int reads = 0; reads < 6; ++reads)
        server.script(readOf(id), {.reply = Reply::refusal(500, "Down")});
    tap("Cancel driver request");
    ASSERT_EQ(count(endAuction), 1);
    ASSERT_TRUE(sees("The driver request may have been cancelled"));
    release();
    ASSERT_TRUE(sees("Quibo AI Recommendation"));
    EXPECT_FALSE(sees("Accept Driver") && isEnabled("Accept Driver")) << "Held by the doubt";
    advance(4s); // The banner goes; the notice stays.
    screenshot("money-assistant-pick-held");
    if (sees("Accept Driver"))
        tap("Accept Driver");
    EXPECT_TRUE(sees("The driver request may have been cancelled")) << "Told in the pick in its own words";
    EXPECT_EQ(count(acceptBidRequest), 0);
}

// The buyer reads the order again, slowly, and meanwhile sends one of these requests, which the backend carries out.
// The read began before the request ended and shows the order as it was before: landing after the answer, it neither
// offers the request again nor takes back what the answer showed.
TEST_F(OrderRoadsMoney, AReadBegunBeforeARequestEndedOffersNothingOfWhatItDid) {
    for (const Road& road : {auctionStart(), driverRequestCancel(), auctionReset(), ownShipping(), receipt()}) {
        SCOPED_TRACE(road.name);
        reset();
        server.clearRequests();
        // The sheet's own read of the order, as it opens on the list's record.
        server.script(readOf(road.orderId), {.delivery = Script::Delivery::Held});
        openFromList(road.orderId);
        ASSERT_EQ(count(readOf(road.orderId)), 1) << "The read is under way";
        if (!road.isOffered()) {
            // Nothing is offered while the sheet reads the order: nothing for the read to overtake.
            release();
            continue;
        }
        road.start(false);
        ASSERT_EQ(count(road.request), 1);
        ASSERT_TRUE(road.wasDone());
        EXPECT_TRUE(sees(road.done));
        release(); // The older read lands.
        if (road.request == receipt().request)
            advance(2s);
        EXPECT_TRUE(road.showsDone()) << "What the request did stands";
        EXPECT_FALSE(road.isOffered()) << "Nothing is offered again on a read older than the request";
        EXPECT_EQ(count(road.request), 1);
    }
}
