#include "checkout_fixture.h"

#include "components/money/charge_doubt_view.h"
#include "services/backend/api_service.h"
#include "support/wallet_answers.h"
#include "toolkit/http.h"

// The checkout's requests that move money, each against every kind of answer, pressed twice, and pressed again after
// the answer: what the backend received (never a second charge, order or request that the buyer did not agree to)
// and what the buyer sees (doubt as doubt, never a failure of a payment that may have gone through).

namespace {

enum class Told { Done, Refused, InDoubt };

constexpr char approvals[] = "POST /api/groups/*/approvals";

struct Fault {
    const char* name;
    sandbox::Script script;
    Told told;
    /// Whether the backend did the work behind the answer.
    bool isDone;
};

const Fault faults[] = {
    {"finished", {}, Told::Done, true},
    {"202 after the work", {.reply = Reply::json({{"message", "Accepted for processing"}}, 202), .runsRoute = true},
        Told::InDoubt, true},
    {"204 after the work", {.reply = Reply{204, "", ""}, .runsRoute = true}, Told::InDoubt, true},
    {"206 saying success", {.reply = Reply::json({{"success", true}}, 206), .runsRoute = true}, Told::InDoubt, true},
    {"redirect", {.reply = Reply::json({{"message", "Found"}}, 302)}, Told::InDoubt, false},
    {"409", {.reply = Reply::refusal(409, "Conflict")}, Told::Refused, false},
    {"500 after the work", {.reply = Reply::refusal(500, "Internal"), .runsRoute = true}, Told::InDoubt, true},
    {"lost after the work", {.delivery = Delivery::Dropped}, Told::InDoubt, true},
    {"cut off", {.delivery = Delivery::Truncated}, Told::InDoubt, true},
    {"too late", {.delivery = Delivery::Held}, Told::InDoubt, true},
};

/// A request of the checkout that moves money or asks for it.
struct MoneyRoad {
    const char* name;
    const Walk& walk;
    const char* request;
    /// What the buyer is told while its outcome is open.
    const char* doubt;
};

const MoneyRoad roads[] = {
    {"wallet payment", Walks::wallet, "POST /api/wallet/pay", "Your payment may have gone through"},
    {"payment intent", Walks::savedCard, createIntent, "Your payment may have gone through"},
    {"approval request", Walks::approval, approvals, "Your approval request may have been sent"},
    {"payment intent of a saved bank account", Walks::savedBank, createIntent, "Your payment may have gone through"},
};

class MoneyInFlight : public CheckoutTest {
protected:
    void begin(const MoneyRoad& road) {
        signIn(road.walk.buyer);
        openCheckout();
    }

    /// Takes the road, with a second press of its last control before anything could answer.
    void press(const MoneyRoad& road) {
        QStringList taps = road.walk.taps;
        const QString last = taps.takeLast();
        walk(taps);
        doubleTap(last);
    }

    size_t sent(const MoneyRoad& road) const { return server.requests(road.request).size(); }

    /// A payment from the wallet whose reply is lost after the debit: a read of the wallet, asked again once it
    /// failed, shows the payment, and the buyer closes the checkout.
    void payFromTheWalletWithALostReplyThatAReadFinds() {
        const MoneyRoad& wallet = roads[0];
        begin(wallet);
        server.script(wallet.request, {.delivery = Delivery::Dropped});
        server.script("GET /api/wallet", {.reply = Reply::refusal(503, "Down for a moment"), .skip = 1});
        press(wallet);
        ASSERT_TRUE(sees("Your payment may have gone through"));
        tap("Refresh");
        ASSERT_TRUE(sees("The wallet shows the payment: Complete Order places the orders on it."));
        advance(4s);
        closeSheets();
    }

    /// The wallet's road taken again in the checkout that is open: it pays, or places the orders on the payment that
    /// the wallet showed, without a question.
    void payFromTheWalletWithoutAQuestion() {
        walk(roads[0].walk.taps);
        EXPECT_FALSE(sees("Send it again?"));
        walk({"Done"});
    }

    /// The lines that the payment was sent for, checked out again: they go on it, without a question.
    void checkOutOnTheFoundPayment(const CheckoutParameters& lines) {
        parameters = lines;
        openCheckout();
        payFromTheWalletWithoutAQuestion();
    }

    /// What the backend did of the road's work.
    size_t done(const MoneyRoad& road) const {
        if (road.request == approvals)
            return buyer->approvalRequests.size();
        return buyer->charges.size();
    }
};

} // namespace

TEST_F(MoneyInFlight, EachRequestIsSentOnceAndAnOpenOutcomeIsNeverSentAgainUnasked) {
    for (const MoneyRoad& road : roads) {
        // The wallet tells of a payment from it: its table is below.
        if (&road == &roads[0])
            continue;
        for (const Fault& fault : faults) {
            SCOPED_TRACE(QString(road.name) + ", " + fault.name);
            begin(road);
            server.script(road.request, fault.script);
            press(road);
            if (fault.script.delivery == Delivery::Held)
                advance(Http::exchangeLimit);
            settle();
            ASSERT_EQ(sent(road), 1u) << "a double press";
            EXPECT_EQ(done(road), fault.isDone ? 1u : 0u);

            switch (fault.told) {
            case Told::Done: EXPECT_TRUE(offers("Done") || sees("approval request sent")); break;
            case Told::Refused:
                // A clear no: pressing again sends it again, and it goes through.
                advance(4s);
                walk({"Try Again"});
                walk(road.walk.taps);
                EXPECT_EQ(sent(road), 2u);
                EXPECT_EQ(done(road), 1u);
                break;
            case Told::InDoubt: {
                EXPECT_TRUE(sees(road.doubt));
                EXPECT_FALSE(sees("Payment failed")) << "It may have gone through";
                EXPECT_FALSE(sees("Error, ")) << "No in-doubt banner is an error";
                advance(4s);
                // Pressed again, in this checkout and in one opened anew, it asks first, naming the amount, or it
                // waits for the wallet; it sends nothing unless the buyer says so.
                for (int sheet = 0; sheet < 2; ++sheet) {
                    walk({"Try Again"});
                    walk(road.walk.taps);
                    if (sees("Send it again?")) {
                        EXPECT_TRUE(sees("$75.50"));
                        tap("Cancel");
                    }
                    EXPECT_EQ(sent(road), 1u);
                    EXPECT_FALSE(sees("Error, ")) << "What waits for the wallet is no error";
                    advance(4s);
                    closeSheets();
                    openCheckout();
                }
                EXPECT_TRUE(sees(road.doubt));
                break;
            }
            }
            release();
            closeSheets();
            advance(4s);
        }
    }
}

// Every answer to a payment from the wallet, pressed twice, where the backend debited the wallet and where it did not:
// the wallet's movements settle it. Its own movement pays for the orders, with no second debit; no movement and the
// balance as it was is told as not done, and Complete Order pays once more, once.
TEST_F(MoneyInFlight, TheWalletsMovementsSettleEveryPaymentFromItThatGotNoFinishedAnswer) {
    const MoneyRoad& wallet = roads[0];
    for (const WalletAnswer& answer : walletAnswers("Declined", 2424.5)) {
        for (const bool isDone : {true, false}) {
            if (answer.isFinished && !isDone)
                continue;
            SCOPED_TRACE(QString(answer.name) + (isDone ? ", debited" : ", not debited"));
            begin(wallet);
            const qsizetype movements = buyer->walletTransactions.size();
            sandbox::Script script = answer.script;
            script.runsRoute = isDone && !answer.isFinished;
            if (!isDone && !answer.script.reply)
                script.reply = Reply::refusal(500, "Internal");
            server.script(wallet.request, script);
            press(wallet);
            if (answer.script.delivery == Delivery::Held) {
                advance(Http::exchangeLimit);
                release();
            }
            settle();
            ASSERT_EQ(sent(wallet), 1u) << "a double press";
            EXPECT_EQ(done(wallet), isDone ? 1u : 0u);
            EXPECT_EQ(buyer->walletTransactions.size(), movements + isDone);
            EXPECT_FALSE(sees("may have gone through")) << "The wallet has told";
            if (isDone) {
                EXPECT_TRUE(offers("Done")) << "The orders are placed on the payment that the wallet lists";
                EXPECT_EQ(buyer->orders.size(), 2u);
                EXPECT_TRUE(buyer->orders.front()["payment_intent_id"].textOr().startsWith("wallet_"));
                walk({"Done"});
            } else {
                EXPECT_TRUE(sees("Payment failed"));
                EXPECT_TRUE(answer.isRefusal || sees("The wallet shows no such payment"));
                EXPECT_FALSE(sees("Your payment may have gone through"));
                advance(4s);
                server.clearScripts();
                walk(wallet.walk.taps);
                EXPECT_FALSE(sees("Send it again?")) << "The wallet has told";
                walk({"Done"});
                EXPECT_EQ(sent(wallet), 2u);
                EXPECT_EQ(done(wallet), 1u);
            }
            EXPECT_EQ(completedCount, 1);
            closeSheets();
            advance(4s);
            server.clearScripts();
        }
    }
}

// A payment from the wallet whose reply is lost after the wallet was debited, and whose wallet cannot be read at once:
// it is told as doubt, in the wallet's words, with a Refresh. Once the wallet reads, the payment's own movement pays
// for the orders: Complete Order places them with no second debit and without asking.
TEST_F(MoneyInFlight, AWalletPaymentInDoubtIsSettledByReadingTheWallet) {
    const MoneyRoad& wallet = roads[0];
    begin(wallet);
    server.script(wallet.request, {.delivery = Delivery::Dropped});
    // The read before the payment passes; the one after it fails.
    server.script("GET /api/wallet", {.reply = Reply::refusal(503, "Down for a moment"), .skip = 1});
    press(wallet);
    ASSERT_TRUE(sees("Your payment may have gone through"));
    EXPECT_TRUE(sees("Refresh the wallet to see whether the payment was taken"));
    EXPECT_TRUE(charges->wallet()->isInDoubt(Money::Balance));
    advance(4s);
    screenshot("checkout-wallet-payment-in-doubt");

    walk(wallet.walk.taps);
    EXPECT_EQ(sent(wallet), 1u) << "The wallet has not been read";
    tap("Refresh");
    EXPECT_TRUE(sees("The wallet shows the payment: Complete Order places the orders on it."));
    EXPECT_FALSE(charges->wallet()->isInDoubt(Money::Balance));

    advance(4s);
    payFromTheWalletWithoutAQuestion();
    EXPECT_EQ(sent(wallet), 1u);
    EXPECT_EQ(done(wallet), 1u);
    EXPECT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(completedCount, 1);
}

// A payment from the wallet whose reply is lost after the backend did not debit, and whose wallet cannot be read at
// once: the Refresh of its doubt reads the wallet, which shows no such payment and the balance as it was. That ends the
// doubt: the checkout says what the wallet showed beside Complete Order, which pays once more without a question, once.
TEST_F(MoneyInFlight, AWalletPaymentThatTheWalletShowsNotMadeIsOfferedAgainWithoutAQuestion) {
    const MoneyRoad& wallet = roads[0];
    begin(wallet);
    const double balance = buyer->walletBalance;
    server.script(wallet.request, {.reply = Reply::refusal(500, "Internal")});
    server.script("GET /api/wallet", {.reply = Reply::refusal(503, "Down for a moment"), .skip = 1});
    press(wallet);
    ASSERT_TRUE(sees("Your payment may have gone through"));
    EXPECT_EQ(done(wallet), 0u);
    advance(4s);

    tap("Refresh");
    settle();
    EXPECT_EQ(server.requests("GET /api/wallet").size(), 3u) << "before, after, and the Refresh";
    EXPECT_EQ(buyer->walletBalance, balance);
    EXPECT_TRUE(sees("The wallet shows no such payment: nothing was taken. You can pay again."));
    advance(4s);
    EXPECT_TRUE(sees("The wallet shows no such payment: nothing was taken. You can pay again."))
        << "Beside Complete Order, until the buyer acts";
    EXPECT_FALSE(sees("may have gone through")) << "The wallet has told";
    EXPECT_FALSE(sees("check your account"));
    screenshot("checkout-wallet-payment-not-made");

    server.clearScripts();
    payFromTheWalletWithoutAQuestion(); // The wallet has told.
    EXPECT_EQ(sent(wallet), 2u);
    EXPECT_EQ(done(wallet), 1u);
    EXPECT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(completedCount, 1);
}

// A card payment in doubt is no business of the wallet: a purchase that paid by card with no answer, then from the
// wallet with none, still asks before it pays again once the wallet shows its own payment not made, naming the amount.
TEST_F(MoneyInFlight, ACardPaymentInDoubtStillAsksOnceTheWalletShowsItsPaymentNotMade) {
    const MoneyRoad& card = roads[1];
    const MoneyRoad& wallet = roads[0];
    begin(card);
    server.script(card.request, {.delivery = Delivery::Dropped});
    press(card);
    ASSERT_TRUE(sees("Your payment may have gone through"));
    advance(4s);
    walk({"Try Again"});
    server.script(wallet.request, {.reply = Reply::refusal(500, "Internal")});
    server.script("GET /api/wallet", {.reply = Reply::refusal(503, "Down for a moment"), .skip = 1});
    walk(wallet.walk.taps);
    ASSERT_TRUE(sees("Send it again?"));
    EXPECT_TRUE(sees("$75.50"));
    tap("Send Again");
    settle();
    ASSERT_EQ(sent(wallet), 1u);
    advance(4s);
    tap("Refresh");
    settle();
    advance(4s);

    server.clearScripts();
    walk(wallet.walk.taps);
    EXPECT_TRUE(sees("Send it again?")) << "The card's payment may stand";
    EXPECT_TRUE(sees("$75.50"));
    tap("Cancel");
    EXPECT_EQ(sent(wallet), 1u);
}

// A payment from the wallet that a read found is that of the purchase that sent it. A checkout of other lines of the
// same total pays for its own orders with a debit of its own, and the first purchase's lines, checked out again, still
// go on that payment, without a question and with no second debit.
TEST_F(MoneyInFlight, AWalletPaymentFoundByAReadPaysForThePurchaseThatSentItAlone) {
    const MoneyRoad& wallet = roads[0];
    ASSERT_NO_FATAL_FAILURE(payFromTheWalletWithALostReplyThatAReadFinds());

    const CheckoutParameters first = parameters;
    for (Json& line : parameters.items)
        line.set("variantIdx", line["variantIdx"].toInteger().value_or(0) + 4);
    openCheckout();
    walk(wallet.walk.taps);
    ASSERT_TRUE(sees("$75.50")) << "the same total";
    walk({"Done"});
    EXPECT_EQ(sent(wallet), 2u) << "Its orders are paid by a debit of their own";
    EXPECT_EQ(done(wallet), 2u);
    ASSERT_EQ(buyer->orders.size(), 2u);
    advance(4s);
    closeSheets();

    checkOutOnTheFoundPayment(first);
    EXPECT_EQ(sent(wallet), 2u) << "The first lines go on the payment that the wallet lists";
    EXPECT_EQ(done(wallet), 2u);
    EXPECT_EQ(buyer->orders.size(), 4u);
    EXPECT_EQ(completedCount, 2);
}

// A checkout that shares a line with the purchase whose payment from the wallet a read found, but buys other lines for
// the same total, is another purchase: its orders are not placed on that payment without a word, which would leave a
// line paid for and never ordered and another ordered on its money. It asks first, naming the amount.
TEST_F(MoneyInFlight, AWalletPaymentFoundByAReadPaysForNoOtherLinesOfTheSameTotal) {
    const MoneyRoad& wallet = roads[0];
    ASSERT_NO_FATAL_FAILURE(payFromTheWalletWithALostReplyThatAReadFinds());

    const CheckoutParameters first = parameters;
    Json& other = parameters.items.back();
    other.set("variantIdx", other["variantIdx"].toInteger().value_or(0) + 4);
    openCheckout();
    walk(wallet.walk.taps);
    ASSERT_TRUE(sees("$75.50")) << "the same total";
    EXPECT_TRUE(sees("Send it again?"));
    EXPECT_TRUE(buyer->orders.empty()) << "No order of another line goes on the payment";
    EXPECT_EQ(sent(wallet), 1u);
    tap("Cancel");
    closeSheets();

    checkOutOnTheFoundPayment(first);
    EXPECT_EQ(sent(wallet), 1u) << "No second debit";
    EXPECT_EQ(buyer->orders.size(), 2u);
}

// A top-up in doubt holds Complete Order on the wallet's road: its notice stands in the top-up's words, with a Refresh
// that reads the wallet, and once the top-up's movement is found the payment goes through.
TEST_F(MoneyInFlight, ATopUpInDoubtIsToldOnTheCheckoutInItsWords) {
    const MoneyRoad& wallet = roads[0];
    begin(wallet);
    // The read that the doubt asks for is slow, so that it can be seen what stands meanwhile.
    server.script("GET /api/wallet", {.delivery = Delivery::Held});
    {
        auto topUp = charges->wallet()->claim(Money::Balance);
        charges->wallet()->noteRequestSent(Money::Balance);
        charges->wallet()->leaveInDoubt(Money::Balance, OrderCharges::Record::Order, RequestKind::TopUp);
    }
    walk(wallet.walk.taps);
    EXPECT_EQ(sent(wallet), 0u);
    EXPECT_TRUE(sees("Your top-up may have gone through"));
    EXPECT_TRUE(sees("Refresh the wallet to see whether it arrived"));
    EXPECT_FALSE(offers("Complete Order"));
    screenshot("checkout-top-up-in-doubt");
    tap("Refresh");
    settle();
    advance(4s);
    walk({"Complete Order", "Done"});
    EXPECT_EQ(sent(wallet), 1u);
    EXPECT_EQ(completedCount, 1);
    release();
}

// A top-up under way holds the wallet for the checkout too, and a payment from the wallet holds it for the next one.
TEST_F(MoneyInFlight, TheWalletIsPaidFromOnlyWhenNothingElseMovesIt) {
    const MoneyRoad& wallet = roads[0];
    begin(wallet);
    auto topUp = charges->wallet()->claim(Money::Balance);
    ASSERT_TRUE(topUp);
    walk(wallet.walk.taps);
    EXPECT_EQ(sent(wallet), 0u);
    EXPECT_FALSE(offers("Complete Order")) << "The wallet's record holds the payment from it";
    topUp.reset();
    advance(4s);
    walk({"Complete Order", "Done"});
    EXPECT_EQ(sent(wallet), 1u);
    EXPECT_EQ(completedCount, 1);
}

// The outcome of a payment belongs to the account that paid: the next one signed in hears nothing of it, pays from its
// own wallet, and the first finds its wallet held when it comes back.
TEST_F(MoneyInFlight, AWalletPaymentInDoubtStaysWithTheAccountThatPaid) {
    const MoneyRoad& wallet = roads[0];
    begin(wallet);
    server.script(wallet.request,
        {.reply = Reply::refusal(500, "Internal"), .delivery = Delivery::Held, .runsRoute = true});
    walk(wallet.walk.taps);
    OrvantaBottomSheet::closeAll();
    sandbox::Account& first = *buyer;
    sandbox::Account& next = market.account(sandbox::groupMember.username);
    ApiService::setAccessToken(next.token());
    release();
    settle();
    EXPECT_FALSE(sees("may have gone through"));
    EXPECT_FALSE(charges->wallet()->isInDoubt(Money::Balance)) << "The next account's wallet is its own";

    ApiService::setAccessToken(first.token());
    EXPECT_TRUE(charges->wallet()->isInDoubt(Money::Balance));
    EXPECT_EQ(first.charges.size(), 1);
}

// A payment from the wallet that ends with no clear answer once another account has signed in is settled by the wallet
// of the account that paid, and by no other: nothing is read in the next account's name, whose wallet, with no such
// payment and the same balance, would pass it for one not made, to be paid again.
TEST_F(MoneyInFlight, AWalletPaymentIsSettledByTheWalletOfTheAccountThatPaidAlone) {
    const MoneyRoad& wallet = roads[0];
    begin(wallet);
    sandbox::Account& first = *buyer;
    sandbox::Account& next = market.account(sandbox::groupMember.username);
    next.walletBalance = first.walletBalance;
    next.walletTransactions = {};
    server.script(wallet.request,
        {.reply = Reply::refusal(500, "Internal"), .delivery = Delivery::Held, .runsRoute = true});
    walk(wallet.walk.taps);
    OrvantaBottomSheet::closeAll();
    ApiService::setAccessToken(next.token());
    server.clearRequests();
    release();
    settle();
    EXPECT_TRUE(server.requests("GET /api/wallet").empty()) << "Nothing is read in the next account's name";

    ApiService::setAccessToken(first.token());
    EXPECT_TRUE(charges->wallet()->isInDoubt(Money::Balance)) << "Only the wallet of the account that paid tells";
    EXPECT_EQ(first.charges.size(), 1);
}

// The backend created a paid order and then refused it: trying again looks among the payment's orders before it
// places anything, so that no line gets a second order.
TEST_F(MoneyInFlight, AfterARefusedPaidOrderTryingAgainLooksAmongThePaymentsOrdersFirst) {
    const std::pair<const char*, Reply> refusals[] = {
        {"400", Reply::refusal(400, "Invalid order")},
        {"409", Reply::refusal(409, "Conflict")},
        {"200 saying no", Reply::json({{"success", false}, {"message", "Not placed"}})},
    };
    for (const auto& [name, refusal] : refusals) {
        for (const bool wasCreated : {true, false}) {
            SCOPED_TRACE(QString(name) + (wasCreated ? ", after creating it" : ", before"));
            begin(roads[1]);
            server.script(createOrder, {.reply = refusal, .skip = 1, .runsRoute = wasCreated});
            walk(Walks::savedCard.taps);
            EXPECT_TRUE(sees("Your payment was received"));
            EXPECT_FALSE(sees("Payment failed"));
            advance(4s);
            const size_t looks = server.requests("GET /api/orders").size();
            walk({"Try Again", "Done"});
            EXPECT_EQ(server.requests("GET /api/orders").size(), looks + 1);
            EXPECT_EQ(bodiesOf(createOrder).size(), wasCreated ? 2u : 3u);
            ASSERT_EQ(buyer->orders.size(), 2u);
            EXPECT_NE(buyer->orders[0]["items"], buyer->orders[1]["items"]);
            EXPECT_EQ(buyer->charges.size(), 1);
            EXPECT_EQ(completedCount, 1);
        }
    }
}

// A member cannot read the group's approvals, so nothing can tell whether a lost request reached the owner: the notice
// says so, and trying again asks first.
TEST_F(MoneyInFlight, ALostApprovalRequestIsSentAgainOnlyWhenTheMemberSaysSo) {
    const MoneyRoad& approval = roads[2];
    begin(approval);
    server.script(approval.request, {.delivery = Delivery::Dropped});
    walk(approval.walk.taps);
    ASSERT_TRUE(sees("Your approval request may have been sent"));
    EXPECT_TRUE(sees("nothing here can tell whether the group owner was asked"));
    advance(4s);
    screenshot("checkout-approval-in-doubt");
    tap("Try Again");
    ASSERT_TRUE(sees("Send it again?"));
    tap("Cancel");
    EXPECT_EQ(buyer->approvalRequests.size(), 1u);
    tap("Try Again");
    tap("Send Again");
    EXPECT_EQ(buyer->approvalRequests.size(), 2u);
    EXPECT_TRUE(sees("Orders saved & approval request sent!"));
    EXPECT_EQ(buyer->orders.size(), 2u) << "The orders are not filed again";
}

// The buyer's session ends while a request of the checkout runs and another account's begins: whether the request was
// done or left open, the next account hears nothing of it, neither its success nor its doubt.
TEST_F(MoneyInFlight, NoOutcomeOfTheCheckoutReachesTheNextAccount) {
    for (const MoneyRoad& road : roads) {
        for (const bool isOpen : {false, true}) {
            SCOPED_TRACE(QString(road.name) + (isOpen ? ", left open" : ", done"));
            begin(road);
            server.script(road.request,
                isOpen ? sandbox::Script{.reply = Reply::refusal(500, "Internal"),
                             .delivery = Delivery::Held,
                             .runsRoute = true}
                       : sandbox::Script{.delivery = Delivery::Pending});
            walk(road.walk.taps);
            OrvantaBottomSheet::closeAll();
            sandbox::Account& first = *buyer;
            const bool isMember = QString(road.walk.buyer) == sandbox::groupMember.username;
            ApiService::setAccessToken(
                market.account(isMember ? sandbox::demoBuyer.username : sandbox::groupMember.username).token());
            release();
            settle();
            EXPECT_EQ(completedCount, 0) << "Nor is the next account's home told of it";
            for (const char* told :
                {"orders placed successfully", "approval request sent", "may have", "Payment failed", "Error"})
                EXPECT_FALSE(sees(told)) << told;
            ApiService::setAccessToken(first.token());
            server.clearScripts();
            closeSheets();
            advance(4s);
        }
    }
}

// The first order of a road that charges nothing now is lost after the backend made it. The buyer closes the checkout
// and opens it again for the same cart: the purchase is kept while its order may exist, the new checkout tells of it,
// and the line goes out again only once the buyer, told which one it is and where to look, says so. Never a third
// order for two lines without a question.
TEST_F(MoneyInFlight, AnOrderInDoubtIsToldByTheNextCheckoutAndSentAgainOnlyWhenTheBuyerSaysSo) {
    const Walk* unpaidRoads[] = {&Walks::sepa, &Walks::net30, &Walks::approval};
    const std::pair<const char*, sandbox::Script> losses[] = {
        {"lost", {.delivery = Delivery::Dropped}},
        {"500", {.reply = Reply::refusal(500, "Internal"), .runsRoute = true}},
        {"202", {.reply = Reply::json({{"message", "Accepted for processing"}}, 202), .runsRoute = true}},
    };
    for (const Walk* road : unpaidRoads) {
        for (const auto& [name, loss] : losses) {
            SCOPED_TRACE(QString(road->name) + ", first order " + name);
            signIn(road->buyer);
            openCheckout();
            server.script(createOrder, loss);
            walk(road->taps);
            ASSERT_EQ(bodiesOf(createOrder).size(), 1u);
            ASSERT_EQ(buyer->orders.size(), 1u) << "the backend made it";
            advance(4s);
            closeSheets();
            openCheckout();

            EXPECT_TRUE(sees("Orders confirmed: 0 of 2. An order may have been placed although no clear answer came "
                             "back. Look on the Orders page before you try again"));
            EXPECT_FALSE(offers("Continue to Payment"));
            if (road == &Walks::sepa && loss.delivery == Delivery::Dropped)
                screenshot("checkout-order-in-doubt-reopened");
            tap("Try Again");
            ASSERT_TRUE(sees("Your order may have been placed"));
            EXPECT_TRUE(sees("An order of Apples for $23.00 may have been placed although no clear answer came back. "
                             "Look on the Orders page first"));
            if (road == &Walks::sepa && loss.delivery == Delivery::Dropped)
                screenshot("checkout-order-in-doubt-question");
            tap("Cancel");
            EXPECT_EQ(bodiesOf(createOrder).size(), 1u) << "sent again unasked";
            tap("Try Again");
            tap("Send Again");
            EXPECT_EQ(bodiesOf(createOrder).size(), 3u) << "the buyer said yes: the line again, then the next";
            EXPECT_EQ(buyer->orders.size(), 3u);
            closeSheets();
            OrvantaBottomSheet::closeAll();
            advance(4s);
        }
    }
}

// A saved card's payment of $75.50 is lost after the backend charged it. Whichever road the buyer takes next, by
// transfer or on terms, it asks first, naming the amount; a no places nothing, and a yes places the orders.
TEST_F(MoneyInFlight, APaymentInDoubtIsNamedBeforeAnyRoadOrdersItsLines) {
    for (const Walk* road : {&Walks::sepa, &Walks::net30, &Walks::savedBank}) {
        SCOPED_TRACE(road->name);
        begin(roads[1]);
        server.script(createIntent, {.delivery = Delivery::Dropped});
        walk(Walks::savedCard.taps);
        ASSERT_EQ(buyer->charges.size(), 1u);
        ASSERT_TRUE(sees("Your payment may have gone through"));
        advance(4s);

        walk(road->taps);
        ASSERT_TRUE(sees("$75.50")) << "the amount that may have been charged";
        EXPECT_TRUE(sees("Send it again?")
            || sees("Ordering these lines another way may have you pay for them twice."));
        if (road == &Walks::sepa)
            screenshot("checkout-payment-in-doubt-sepa-question");
        tap("Cancel");
        EXPECT_TRUE(bodiesOf(createOrder).empty());
        EXPECT_EQ(server.requests(createIntent).size(), 1u);
        EXPECT_TRUE(buyer->orders.empty());
        advance(4s);

        walk(road->taps);
        walk({"Proceed Anyway", "Send Again"});
        EXPECT_EQ(buyer->orders.size(), 2u) << "the buyer said yes";
        closeSheets();
        OrvantaBottomSheet::closeAll();
        advance(4s);
    }
}

// A finished reply that says no to a payment intent is told as the refusal it reads as, but the backend may have made
// and charged the intent before it: nothing reads an intent that names no reference, so the next press asks first,
// naming the amount. A 4xx is a plain refusal, offered again at once.
TEST_F(MoneyInFlight, APaymentIntentRefusedByAFinishedReplyIsNotSentAgainUnasked) {
    const std::tuple<const char*, Reply, bool> refusals[] = {
        {"200 with success as text", Reply::json({{"success", "true"}}), true},
        {"200 saying no", Reply::json({{"success", false}, {"message", "Declined"}}), true},
        {"201 without success", Reply::json({{"message", "Created"}}, 201), true},
        {"402", Reply::refusal(402, "Card declined"), false},
    };
    for (const auto& [name, reply, asks] : refusals) {
        SCOPED_TRACE(name);
        begin(roads[1]);
        server.script(createIntent, {.reply = reply, .runsRoute = asks});
        walk(Walks::savedCard.taps);
        EXPECT_TRUE(sees("Payment failed: Exception: Payment creation failed: "));
        EXPECT_TRUE(buyer->orders.empty());
        advance(4s);
        walk({"Complete Order"});
        EXPECT_EQ(sees("Send it again?") && sees("$75.50"), asks);
        if (asks) {
            tap("Cancel");
            EXPECT_EQ(server.requests(createIntent).size(), 1u);
            walk({"Complete Order", "Send Again"});
        }
        EXPECT_EQ(server.requests(createIntent).size(), 2u);
        EXPECT_EQ(buyer->orders.size(), 2u);
        closeSheets();
        OrvantaBottomSheet::closeAll();
        advance(4s);
    }
}

// The checkout that follows a payment from the wallet that a read found, by what it buys: the same lines listed in
// another order go on that payment with no question and no second debit; the same products in other quantities are
// other lines, and ask first.
TEST_F(MoneyInFlight, AFoundWalletPaymentGoesOnlyOnItsOwnLinesInWhateverOrder) {
    const MoneyRoad& wallet = roads[0];
    const struct {
        const char* name;
        std::function<void(Json::Array&)> change;
        bool isSame;
    } checkouts[] = {
        {"the same lines in another order", [](Json::Array& items) { std::ranges::reverse(items); }, true},
        {"another quantity", [](Json::Array& items) { items.front().set("quantity", 11); }, false},
    };
    for (const auto& checkout : checkouts) {
        SCOPED_TRACE(checkout.name);
        begin(wallet);
        const size_t orders = buyer->orders.size();
        const size_t sentBefore = sent(wallet);
        server.script(wallet.request, {.delivery = Delivery::Dropped});
        server.script("GET /api/wallet", {.reply = Reply::refusal(503, "Down for a moment"), .skip = 1});
        press(wallet);
        ASSERT_TRUE(sees("Your payment may have gone through"));
        tap("Refresh");
        ASSERT_TRUE(sees("The wallet shows the payment: Complete Order places the orders on it."));
        advance(4s);
        closeSheets();

        const CheckoutParameters first = parameters;
        checkout.change(parameters.items);
        openCheckout();
        walk(wallet.walk.taps);
        EXPECT_EQ(sees("Send it again?"), !checkout.isSame);
        EXPECT_EQ(sent(wallet), sentBefore + 1) << "No second debit unasked";
        EXPECT_EQ(buyer->orders.size(), orders + (checkout.isSame ? 2 : 0));
        if (!checkout.isSame)
            tap("Cancel");
        closeSheets();
        parameters = first;
        server.clearScripts();
    }
}
