#include "checkout_fixture.h"

#include "services/backend/api_service.h"
#include "toolkit/http.h"

#include <QClipboard>

namespace {
// Each line has a row with this address; a tap goes to the last, that of the cheese.
constexpr char shop[] = "Marktgasse 12";
constexpr char warehouse[] = "Am Speicherhof 4";
const sandbox::Script held{.delivery = Delivery::Held};
const sandbox::Script secondRefused{.reply = Reply::refusal(409, "Not delivered there"), .skip = 1};
} // namespace

TEST_F(CheckoutTest, TheFirstPagePricesEachLineAndTakesItsAddress) {
    parameters.numberFormat = "de";
    openCheckout();
    for (const char* text :
        {"Mountain Cheese - 12 months", "Quantity: 2.50", "2.50x Cheese", "$52,50", "$75,50", "(+$25.00)"})
        EXPECT_TRUE(sees(text));
    tap("Cleaning Certificate");
    tap(shop);
    screenshot("checkout-addresses");
    tap(warehouse);
    screenshot("checkout-items");
    tap("Continue to Payment");
    screenshot("checkout-payment");
    tap("Complete Order");
    ASSERT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(buyer->orders[0]["shippingAddress"]["city"], "Berlin");
    EXPECT_EQ(buyer->orders[1]["shippingAddress"]["city"], "Potsdam");
}

TEST_F(CheckoutTest, WhatIsMissingIsNamedAndNothingIsSent) {
    const Json::Array addresses = std::exchange(buyer->addresses, {});
    openCheckout();
    tap("Continue to Payment");
    EXPECT_TRUE(sees("Please select delivery address for all items"));

    buyer->addresses = addresses;
    buyer->paymentMethods.clear();
    server.script("GET /api/stripe/saved-cards", held);
    openCheckout();
    walk(Walks::savedCard.taps);
    EXPECT_TRUE(sees("Please fill in all payment fields"));
    release();
    tap("Use Saved Payment Method");
    EXPECT_TRUE(sees("No saved payment methods found"));
    tap("Credit or Debit Card");
    tap("Pay Now");
    EXPECT_TRUE(sees("Please fill in all fields"));

    closeSheets();
    buyer->paymentDefaults.set("default_payment_product", "ach");
    openCheckout();
    walk(Walks::savedCard.taps);
    EXPECT_TRUE(sees("Please select an ACH payment method"));
    EXPECT_TRUE(bodiesOf(createIntent).empty());
}

TEST_F(CheckoutTest, ThePageShowsWhatIsChargedWhateverLoadsLate) {
    buyer->paymentDefaults.set("default_payment_product", "pm_demo_sepa");
    server.script("GET /api/stripe/saved-cards", held);
    openCheckout();
    tap("Continue to Payment");
    release();
    EXPECT_TRUE(isChecked("SEPA Direct Debit") && sees("3000"));
    EXPECT_FALSE(sees("4242"));

    server.script("GET /api/wallet/defaults", held);
    openCheckout();
    walk({"Continue to Payment", "Zelmoro Wallet"});
    release();
    EXPECT_TRUE(isChecked("Zelmoro Wallet"));
    EXPECT_FALSE(sees("3000") || sees("4242"));

    buyer->paymentMethods.push_back({{"id", 9}, {"type", "wise"}});
    tap("Use Saved Payment Method");
    screenshot("checkout-saved-methods");
    tap("Payment Method");
    EXPECT_FALSE(sees("Payment method selected"));
    EXPECT_TRUE(isChecked("Zelmoro Wallet"));
    walk({"Use Saved Payment Method", "VISA •••• 4242"});
    EXPECT_TRUE(sees("Payment method selected: VISA •••• 4242"));
    tap("Clear All");
    EXPECT_TRUE(isChecked("Credit or Debit Card"));
}

TEST_F(CheckoutTest, OrdersKeepTheFiguresThatWereCharged) {
    server.script("GET /api/products/1", held);
    server.script(createIntent, held);
    openCheckout();
    walk(Walks::savedCard.taps);
    release();
    EXPECT_EQ(buyer->charges, QList{70.5});
    ASSERT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(buyer->orders[0]["totalAmount"], 18.0);
}

TEST_F(CheckoutTest, TheTotalAtTheButtonIsChargedToTheCent) {
    for (const Walk* road : {&Walks::savedCard, &Walks::wallet, &Walks::newCard}) {
        SCOPED_TRACE(road->name);
        signIn(road->buyer);
        parameters.items[1].set("quantity", 2.123);
        parameters.subtotal = 1.8 * 10 + 21 * 2.123;
        server.script("GET /api/products/1", held);
        openCheckout();
        walk(road->taps.first(road->taps.size() - 1));
        release();
        EXPECT_TRUE(sees("$67.58"));
        tap(road->taps.last());
        EXPECT_EQ(buyer->charges, QList{67.58});
    }
}

TEST_F(CheckoutTest, NoRoadStartsWhileOneRunsOrAfterOneHasSucceeded) {
    openCheckout();
    walk({"Continue to Payment", "SEPA Direct Debit", "Validate Account", "Checkout"});
    server.script("GET /api/groups", held);
    doubleTap("Complete Order");
    EXPECT_FALSE(offers("Complete Order") || offers("Credit or Debit Card"));
    tap("Sheet 2");
    EXPECT_FALSE(offers("Confirm SEPA Transfer"));

    release();
    EXPECT_FALSE(sees("Confirm SEPA Transfer"));
    tap("Checkout");
    EXPECT_FALSE(offers("Complete Order") || offers("Credit or Debit Card"));
    EXPECT_EQ(buyer->charges.size(), 1);
    EXPECT_EQ(buyer->orders.size(), 2u);
}

TEST_F(CheckoutTest, ADoubleClickOnContinueDoesNotPay) {
    openCheckout();
    Animation::setEnabled(true);
    tap("Continue to Payment");
    advance(150ms);
    tap("Complete Order");
    EXPECT_TRUE(buyer->charges.empty());
    advance(300ms);
    EXPECT_TRUE(offers("Complete Order"));
}

TEST_F(CheckoutTest, ANewCheckoutOfAPaidCartPlacesTheMissingOrder) {
    server.script(createOrder, secondRefused);
    openCheckout();
    walk(Walks::wallet.taps);
    // The payment went through: nothing says that it failed.
    EXPECT_TRUE(sees("Your payment was received, Exception: Error creating order: Exception: Not delivered there"));
    EXPECT_FALSE(sees("Payment failed"));
    closeSheets();
    advance(4s);

    openCheckout();
    EXPECT_TRUE(sees("Your payment was received") && isChecked("Zelmoro Wallet"));
    screenshot("checkout-interrupted");
    walk({"Back", shop, warehouse, "Try Again", "Done"});
    EXPECT_EQ(buyer->charges.size(), 1);
    ASSERT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(buyer->orders[1]["payment_method_type"], "wallet");
    EXPECT_EQ(buyer->orders[1]["shippingAddress"]["city"], "Potsdam");

    openCheckout();
    EXPECT_TRUE(offers("Continue to Payment"));
}

TEST_F(CheckoutTest, AnOrderWhoseReplyIsLostIsLookedForBeforeTryingAgainPlacesIt) {
    struct Case {
        const char* name;
        const Walk& road;
        sandbox::Script second;
        size_t heldByTheBackend;
    };
    const Case cases[] = {
        {"dropped after the backend created it", Walks::savedCard, {.delivery = Delivery::Dropped, .skip = 1}, 2},
        {"cut off after the backend created it", Walks::newCard, {.delivery = Delivery::Truncated, .skip = 1}, 2},
        {"dropped before the backend created it", Walks::savedCard, {Reply::ok(), Delivery::Dropped, 1}, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        signIn(sandbox::demoBuyer.username);
        server.script(createOrder, test.second);
        openCheckout();
        walk(test.road.taps);
        EXPECT_EQ(buyer->orders.size(), test.heldByTheBackend);
        EXPECT_TRUE(
            sees("Orders confirmed: 1 of 2. An order may have been placed although no clear answer came back."));
        EXPECT_FALSE(sees("Error creating")) << "Nor does its banner tell of an error in creating it";
        advance(4s);
        if (&test.road == &Walks::savedCard)
            screenshot("checkout-order-in-doubt");
        else
            screenshot("checkout-card-order-in-doubt");

        // Without the buyer's orders nothing can tell, so nothing is placed: those of someone else who has signed in
        // meanwhile do not count, nor a list that does not arrive.
        ApiService::setAccessToken(market.account(sandbox::groupMember.username).token());
        tap("Try Again");
        EXPECT_TRUE(server.requests("GET /api/orders").empty());
        ApiService::setAccessToken(buyer->token());
        // Nor does a reply that holds no list, which the orders page reads as no orders.
        for (const sandbox::Script& list :
            {sandbox::Script{.delivery = Delivery::Dropped}, sandbox::Script{.reply = Reply::json(Json::object())}}) {
            const size_t looks = server.requests("GET /api/orders").size();
            server.script("GET /api/orders", list);
            tap("Try Again");
            EXPECT_EQ(server.requests("GET /api/orders").size(), looks + 1);
            EXPECT_EQ(bodiesOf(createOrder).size(), 2u);
            EXPECT_TRUE(sees("An order may have been placed although no clear answer came back."));
            advance(4s);
        }
        // Nor one that holds an order of the payment whose id cannot be read: the buyer is sent to the orders page.
        const Json unreadable{{"payment_intent_id", bodiesOf(createOrder).front()["paymentIntentId"]}};
        server.script("GET /api/orders", {Reply::ok({{"orders", Json::Array{unreadable}}})});
        tap("Try Again");
        EXPECT_EQ(bodiesOf(createOrder).size(), 2u);
        EXPECT_TRUE(
            sees("Orders confirmed: 1 of 2. One of this payment's orders could not be read, so nothing more was "
                 "placed. The Orders page shows what was placed."));
        advance(4s);
        screenshot(&test.road == &Walks::savedCard ? "checkout-order-unreadable" : "checkout-card-order-unreadable");

        advance(4s);
        walk({"Try Again", "Done"});
        EXPECT_EQ(completedCount, 1);
        EXPECT_EQ(buyer->charges.size(), 1);
        EXPECT_EQ(bodiesOf(createOrder).size(), 4u - test.heldByTheBackend);
        ASSERT_EQ(buyer->orders.size(), 2u);
        EXPECT_NE(buyer->orders[0]["items"], buyer->orders[1]["items"]);
        EXPECT_EQ(buyer->orders[0]["payment_intent_id"], buyer->orders[1]["payment_intent_id"]);
        QStringList announced;
        for (const Json& body : bodiesOf("POST /api/notifications/order-success"))
            announced << body["orderId"].textOr();
        EXPECT_EQ(announced, QStringList({buyer->orders[0]["id"].textOr(), buyer->orders[1]["id"].textOr()}));
        EXPECT_TRUE(buyer->cart.empty());
    }
}

// An order of a transfer carries no payment reference by which trying again could find it: when its creation has no
// clear answer, the checkout says that it may have been placed, and that trying again asks first, then sends it once
// more. Its banner tells of an order that may exist, not of an error in creating it.
TEST_F(CheckoutTest, AnOrderThatNothingCanFindIsToldAsPossiblyPlacedWhenItsReplyIsLost) {
    const std::pair<const Walk*, sandbox::Script> cases[] = {
        {&Walks::sepa, {.delivery = Delivery::Dropped, .skip = 1}},
        {&Walks::sepa, {.reply = Reply::refusal(500, "Internal"), .skip = 1, .runsRoute = true}},
        {&Walks::net30, {.reply = Reply::json({{"message", "Accepted for processing"}}, 202), .skip = 1}},
    };
    for (const auto& [road, fault] : cases) {
        SCOPED_TRACE(road->name);
        signIn(road->buyer);
        server.script(createOrder, fault);
        openCheckout();
        walk(road->taps);
        EXPECT_TRUE(
            sees("Orders confirmed: 1 of 2. An order may have been placed although no clear answer came back. "
                 "Look on the Orders page before you try again: trying again asks first, then sends it once more."));
        EXPECT_TRUE(sees("Your order may have been placed"));
        EXPECT_FALSE(sees("Error creating"));
        EXPECT_FALSE(sees("Error, ")) << "No banner of an order in doubt is an error";
        if (road == &Walks::net30)
            screenshot("checkout-terms-order-may-have-been-placed");
        advance(4s);
        if (road == &Walks::sepa)
            screenshot("checkout-transfer-order-in-doubt");
        server.clearScripts();
        closeSheets();
    }
}

TEST_F(CheckoutTest, APaymentIsTakenOnlyUnderAReferenceInText) {
    const std::pair<const char*, Json> references[] = {
        {"none", Json()},
        {"an object", Json::object()},
        {"a list", Json::array()},
        {"true", true},
        {"a number", 4242},
        {"an empty text", ""},
    };
    for (const auto& [name, reference] : references) {
        SCOPED_TRACE(name);
        signIn(sandbox::demoBuyer.username);
        server.script(createIntent,
            {Reply::ok(reference.isNull() ? Json::object() : Json{{"payment_intent_id", reference}})});
        openCheckout();
        walk(Walks::savedCard.taps);
        // A reply that cannot be read may have come after the charge: nothing says that the payment failed.
        EXPECT_FALSE(sees("Payment failed"));
        EXPECT_TRUE(bodiesOf(createOrder).empty());
        EXPECT_TRUE(sees("Your payment may have gone through"));
    }

    signIn(sandbox::demoBuyer.username);
    server.script(createIntent, {Reply::ok({{"payment_intent_id", "pi_3QText"}})});
    openCheckout();
    walk(Walks::savedCard.taps);
    ASSERT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(buyer->orders[0]["paymentIntentId"], "pi_3QText");
}

TEST_F(CheckoutTest, TheConsoleTellsTheStepsWithoutNamesOrAFailuresWords) {
    market.product(2).set("shippingCosts", R"({"kordano": "Hofgut Sommer)");
    signIn(sandbox::groupMember.username);
    server.script(createOrder, {.reply = Reply::refusal(500, "Out of order"), .skip = 1});
    openCheckout();
    walk(Walks::approval.taps);
    EXPECT_TRUE(console.contains("❌ Error parsing shipping costs\n")) << console;
    EXPECT_TRUE(console.contains("📦 Creating approval order for item 0: Apples\n"));
    EXPECT_TRUE(console.contains("📦 Creating approval order for item 1: Cheese\n"));
    EXPECT_TRUE(console.contains("❌ Error creating approval orders\n"));

    signIn(sandbox::demoBuyer.username);
    openCheckout();
    walk(Walks::net30.taps);
    EXPECT_TRUE(console.contains("🔍 Realtime business registry check\n"));

    signIn(sandbox::demoBuyer.username);
    server.script("GET /api/products/*", {.reply = Reply::refusal(500, "Out of order"), .skip = 1});
    server.script("GET /api/stripe/saved-cards", {.reply = Reply::refusal(401, "Out of order for Visa 4242")});
    openCheckout();
    EXPECT_TRUE(console.contains("❌ Error loading product 2\n")) << console;
    EXPECT_TRUE(console.contains("❌ Error loading saved cards\n"));
    EXPECT_FALSE(console.contains("Hofgut") || console.contains("Out of order") || console.contains(businessName))
        << console;
}

TEST_F(CheckoutTest, APaidCartIsNotChargedAgainAfterANewSignIn) {
    server.script(createIntent, {Reply::ok({{"payment_intent_id", "pi_1"}})});
    server.script("GET /api/addresses", {Reply::ok({{"addresses", buyer->addresses}})});
    buyer->paymentDefaults.set("default_payment_product", "card");
    // An expired token still names its buyer; only the backend no longer takes it.
    ApiService::setAccessToken(parameters.accessToken = buyer->token().section('.', 0, 1) + ".expired");
    openCheckout();
    walk(Walks::newCard.taps);
    EXPECT_TRUE(sees("Your payment was received"));
    OrvantaBottomSheet::closeAll();

    ApiService::setAccessToken(parameters.accessToken = buyer->token());
    openCheckout();
    walk({"Try Again", "Done"});
    ASSERT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(buyer->orders[1]["paymentIntentId"], "pi_1");
    EXPECT_EQ(bodiesOf(createIntent).size(), 1u);
    EXPECT_TRUE(buyer->cart.empty());
}

TEST_F(CheckoutTest, APurchaseStaysWithTheAccountThatMadeIt) {
    // The first buyer's purchase is paid, and lacks its orders or is sending them, when another signs in on the same
    // desktop with the same lines in his cart.
    const std::pair<const char*, sandbox::Script> stops[] = {
        {"interrupted", {.reply = Reply::refusal(500, "Out of order")}},
        {"running", held},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        signIn(sandbox::demoBuyer.username);
        const CheckoutParameters first = parameters;
        sandbox::Account& next = market.account(sandbox::twoFactorBuyer.username);
        next.cart = buyer->cart;
        server.script(createOrder, stop);
        openCheckout();
        walk(Walks::savedCard.taps);
        OrvantaBottomSheet::closeAll();

        ApiService::setAccessToken(parameters.accessToken = next.token());
        parameters.user = next.profile;
        openCheckout();
        EXPECT_FALSE(offers("Try Again") || sees("Your payment was received"));
        EXPECT_TRUE(offers("Continue to Payment"));
        OrvantaBottomSheet::closeAll();
        release();

        // The first buyer comes back to his purchase as he left it, and it pays nothing twice.
        ApiService::setAccessToken(buyer->token());
        parameters = first;
        openCheckout();
        walk({"Try Again", "Done"});
        EXPECT_EQ(buyer->orders.size(), 2u);
        EXPECT_EQ(bodiesOf(createIntent).size(), 1u);
        EXPECT_TRUE(next.orders.empty());
        EXPECT_EQ(next.cart.size(), 2u);
        OrvantaBottomSheet::closeAll();
    }
    // The purchases end with the program's record: none of them keeps it.
    const std::weak_ptr<ChargesUnderWay> record = charges;
    parameters.charges = charges = nullptr;
    settle();
    EXPECT_TRUE(record.expired());
}

TEST_F(CheckoutTest, ARunningPurchaseLeavesTheNextUserAlone) {
    struct Case {
        const Walk& road;
        const char* request;
        sandbox::Script wait;
        size_t orderCount, cartSize;
    };
    const Case cases[] = {
        {Walks::wallet, "GET /api/groups", held, 0, 2},
        {Walks::wallet, createOrder, held, 2, 0},
        {Walks::wallet, createOrder, {Reply::refusal(500, "Out of order"), Delivery::Held}, 0, 2},
        {Walks::approval, createOrder, held, 2, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        signIn(test.road.buyer);
        const bool isMember = &test.road == &Walks::approval;
        sandbox::Account& next = market.account(isMember ? sandbox::demoBuyer.username : sandbox::groupMember.username);
        next.cart = buyer->cart;
        openCheckout();
        tap("Continue to Payment");
        server.script(test.request, test.wait);
        walk(test.road.taps);
        OrvantaBottomSheet::closeAll();
        ApiService::setAccessToken(next.token());
        server.clearRequests();
        release();

        for (const sandbox::Request& request : server.requests())
            EXPECT_EQ(request.headers.value("authorization"), "Bearer " + buyer->token()) << request.path;
        EXPECT_FALSE(sees("Checkout") || offers("Done"));
        EXPECT_EQ(buyer->orders.size(), test.orderCount);
        EXPECT_EQ(buyer->cart.size(), test.cartSize);
    }
}

TEST_F(CheckoutTest, APaymentInDoubtIsNotRepeatedUnawares) {
    // A reply that never comes runs out with the exchange's limit, and is as lost as a dropped one. A failure of the
    // backend may come after it has charged.
    const std::pair<const char*, sandbox::Script> lostReplies[] = {
        {"dropped", {.delivery = Delivery::Dropped}},
        {"held", {.delivery = Delivery::Held}},
        {"500 after the charge", {.reply = Reply::refusal(500, "Internal error"), .runsRoute = true}},
    };
    for (const auto& [name, lost] : lostReplies) {
        SCOPED_TRACE(name);
        signIn(sandbox::demoBuyer.username);
        server.script(createIntent, lost);
        openCheckout();
        walk(Walks::newCard.taps);
        if (lost.delivery == Delivery::Held)
            advance(Http::exchangeLimit);
        EXPECT_TRUE(sees("Your payment may have gone through"));
        EXPECT_EQ(bodiesOf(createIntent).size(), 1u);
        release();
        tap("Try Again");
        advance(150ms);
        tap("Pay Now");
        EXPECT_EQ(buyer->charges.size(), 1);

        closeSheets();
        openCheckout();
        EXPECT_TRUE(sees("Your payment may have gone through"));
        closeSheets();
    }

    // So may the wallet's debit; but the wallet tells of it, and the orders are placed on it.
    signIn(sandbox::demoBuyer.username);
    server.script("POST /api/wallet/pay", {.reply = Reply::refusal(503, "Unavailable"), .runsRoute = true});
    openCheckout();
    walk(Walks::wallet.taps);
    EXPECT_EQ(buyer->charges.size(), 1);
    EXPECT_EQ(buyer->orders.size(), 2u);
    EXPECT_FALSE(sees("Your payment may have gone through"));
}

TEST_F(CheckoutTest, ASheetThatOutlivesItsCheckoutOrdersNothing) {
    openCheckout();
    walk({"Continue to Payment", "Wire Transfer", "Validate Account"});
    openCheckout();
    EXPECT_EQ(findAll("Close Checkout").size(), 1);
    tap("Sheet 2");
    tap("Confirm Wire Transfer");
    EXPECT_TRUE(sees("The checkout has been closed."));
    EXPECT_TRUE(buyer->orders.empty());
}

TEST_F(CheckoutTest, ADeclinedCardCanBeCorrectedAndAnyCloseAfterSuccessFinishes) {
    openCheckout();
    walk({"Continue to Payment", "Credit or Debit Card"});
    type("1234 5678 9012 3456", "40000000000000029");
    screenshot("checkout-card-form");
    server.script(createIntent, held);
    doubleTap("Pay Now");
    screenshot("checkout-card-processing");
    release();
    EXPECT_TRUE(sees("Exception: Payment creation failed: Exception: Your card was declined."));

    tap("Checkout");
    hover(find("**** **** **** 0002"));
    screenshot("checkout-card-preview");
    walk({"Sheet 2", "Try Again"});
    advance(500ms);
    paste("1234 5678 9012 3456", cardNumber);
    server.script(createOrder, secondRefused);
    tap("Pay Now");
    screenshot("checkout-card-failure");
    tap("Try Again");
    EXPECT_TRUE(sees("•••• •••• •••• 1111"));

    tap("Close Sheet 2");
    EXPECT_TRUE(sees("2 orders placed successfully!"));
    EXPECT_FALSE(sees("Checkout"));
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(bodiesOf(createIntent).size(), 2u);
}

TEST_F(CheckoutTest, GooglePayOrdersOnlyAfterItsSheetHasBeenPaid) {
    settings().stripePublishableKey = "pk_test";
    server.script(createIntent, {Reply::ok({{"payment_intent_id", "pi_1"}})});
    openCheckout();
    walk(Walks::googlePay.taps);
    EXPECT_TRUE(sees("Payment failed: Exception: Client secret not received from server"));

    paymentSheet.isCancelled = true;
    tap("Complete Order");
    EXPECT_TRUE(sees("Payment failed: Exception: The payment was cancelled"));
    EXPECT_TRUE(buyer->orders.empty());

    paymentSheet.isCancelled = false;
    tap("Complete Order");
    EXPECT_EQ(paymentSheet.publishableKey, "pk_test");
    ASSERT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(paymentSheet.setup.clientSecret, buyer->orders[0]["paymentIntentId"].textOr() + "_secret");
}

TEST_F(CheckoutTest, ATransferShowsItsAccountBeforeAndAfterTheOrders) {
    const std::tuple<const Walk*, Json, QString, QString> cases[] = {
        {&Walks::sepa, {{"iban", ""}, {"virtual_iban", "DE1"}}, "IBAN: Exception: No IBAN returned",
            "Transfer to this IBAN"},
        {&Walks::ach, {{"account_number", "1"}}, "account: Exception: No account details", "Account Number"},
        {&Walks::wire, {{"routing_number", "1"}}, "wire account: Exception: No virtual wire", "Account Number"},
    };
    const Json account{{"account", Json{{"iban", 4711}, {"account_number", 4711}}}, {"virtual_routing_number", "0815"}};
    for (const auto& [road, incomplete, complaint, copied] : cases) {
        const QString picture = "checkout-" + QString{road->name}.toLower();
        signIn(road->buyer);
        openCheckout();
        walk(road->taps.first(2));
        screenshot(picture + "-form");
        server.script("*", {Reply::ok(incomplete)});
        tap("Validate Account");
        EXPECT_TRUE(sees("Could not generate virtual " + complaint));
        advance(4s);

        server.script("*", {Reply::ok(account)});
        tap("Validate Account");
        screenshot(picture + "-account");
        tap(road->taps.last());
        advance(4s);
        screenshot(picture + "-instructions");
        QApplication::clipboard()->clear();
        tap("Copy " + copied);
        EXPECT_EQ(QApplication::clipboard()->text(), "4711");
        tap("Done");
        EXPECT_FALSE(sees("4711"));
    }
}

TEST_F(CheckoutTest, PreselectedTermsGoThroughTheBusinessCheck) {
    buyer->paymentDefaults.set("default_payment_product", "payment_60_days");
    businessName = sandbox::pendingBusinessName;
    openCheckout();
    walk({"Continue to Payment", "Complete Order"});
    EXPECT_TRUE(bodiesOf(createIntent).empty() && sees("Order today"));
    screenshot("checkout-net-overview");
    tap("Continue");
    tap("Continue");
    EXPECT_TRUE(sees("Please enter your business name"));
    advance(4s);
    screenshot("checkout-net-form");
    walk({"Back", "Continue", "Continue", "Verify & Place Order"});
    EXPECT_TRUE(sees("Please choose ACH or SEPA"));
    advance(4s);
    walk({"ACH", "Verify & Place Order"});
    screenshot("checkout-net-review");
    doubleTap("Yes, place order");

    ASSERT_EQ(buyer->orders.size(), 2u);
    const Json details = buyer->orders[0]["payment_terms_details"];
    EXPECT_EQ(buyer->orders[0]["status"], "pending");
    EXPECT_TRUE(details.contains("virtual_routing_number") && !details.contains("virtual_iban"));
    tap("Done");
    EXPECT_TRUE(sees("2 orders created! Invoice due in 60 days."));

    // A member whose groups could not be read at Continue is asked before the terms open.
    signIn(sandbox::groupMember.username);
    buyer->paymentDefaults.set("default_payment_product", "payment_30_days");
    server.script("GET /api/groups", {Reply::refusal(500, "Out of order"), Delivery::Normal, 1});
    openCheckout();
    walk({"Continue to Payment", "Complete Order"});
    EXPECT_TRUE(offers("Send Request"));
    EXPECT_FALSE(sees("Order today"));
}

TEST_F(CheckoutTest, ARejectedBusinessGetsNoOrdersAndAKnownOneNoSecondVerification) {
    businessName = sandbox::rejectedBusinessName;
    openCheckout();
    walk(Walks::net30.taps);
    advance(240ms);
    screenshot("checkout-net-rejected");
    tap("OK");
    EXPECT_FALSE(sees("Business Rejected"));
    EXPECT_TRUE(buyer->orders.empty());

    buyer->verifiedBusiness = {{"business_name", "Known GmbH"}, {"tax_id", "123/4567/8901"}};
    walk(Walks::net30.taps);
    EXPECT_EQ(bodiesOf("POST /api/stripe/submit-business-verification").size(), 1u);
    ASSERT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(buyer->orders[0]["payment_terms_details"]["business_info"]["business_name"], "Known GmbH");
}

TEST_F(CheckoutTest, AMemberCancelsOrAsksAndARefusedOrderIsNoSuccess) {
    signIn(sandbox::groupMember.username);
    openCheckout();
    hover(find("5 Member · Member"));
    screenshot("checkout-summary");
    tap("Continue to Payment");
    screenshot("checkout-approval");
    tap("Cancel");
    EXPECT_FALSE(sees("Checkout"));

    server.script(createOrder, {Reply::refusal(200, "Over budget")});
    openCheckout();
    walk({"Continue to Payment", "Send Request"});
    EXPECT_TRUE(sees("Error saving order: Exception: Over budget"));
    EXPECT_TRUE(buyer->approvalRequests.empty());
    EXPECT_EQ(completedCount, 0);
}
