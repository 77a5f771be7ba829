// What callers get for the backend's replies, and for the lack of one.
#include "services/backend/api_test.h"
#include "toolkit/http.h"

using namespace ApiService;
using ApiReplies = ApiTest;

namespace {

const Reply errorPage{502, "<html>Bad gateway</html>", "text/html"};
const Reply bothTexts = answer(400, R"({"message":"M","error":"E"})");
const sandbox::Script dropped{.delivery = Delivery::Dropped};
const QString connectionClosed = "The connection closed before the reply was complete";
const Card card{"4242", "Ann", "123", 4, 2031};

QString failureReply(const QString& message) {
    return R"({"success":false,"message":")" + message + R"("})";
}

} // namespace

TEST_F(ApiReplies, ARefusalRaisesTheBackendsTextOrElseTheOperationsOwn) {
    EXPECT_EQ(outcome(getCart(), answer(200, R"({"success":false})")), R"({"success":false})");
    EXPECT_EQ(outcome(getCart(), bothTexts), "Exception: M");
    EXPECT_EQ(outcome(getCart(), errorPage), "Exception: The reply is not valid JSON");
    EXPECT_EQ(outcome(getCart(), answer(500, R"({"message":null,"error":"E"})")), "Exception: Error loading cart");
    // A receipt that is refused is handed on as its reply, for the one reading of a request that changes an order.
    EXPECT_EQ(outcome(markOrderAsReceived(7), bothTexts), bothTexts.body);
    EXPECT_EQ(outcome(registerUser({}), answer(400, R"({"error":"E"})")), "Exception: E");
    EXPECT_EQ(outcome(followUser("ann"), answer(201)), "Exception: Error following user");
    EXPECT_EQ(outcome(sendMessage("Hi", 7, "seller"), answer(201)), "{}");
    EXPECT_EQ(outcome(addToFavorites(1), answer(409)), "Exception: Produkt bereits in Favoriten");
    EXPECT_EQ(outcome(downloadInvoicePdf(7), bothTexts), "Exception: E");
    EXPECT_EQ(outcome(downloadInvoicePdf(7), answer(500, R"({"error":5})")), "Exception: Error downloading invoice");
    EXPECT_EQ(outcome(downloadInvoicePdf(7), errorPage), "Exception: Error downloading invoice");
}

TEST_F(ApiReplies, WithoutATokenEachFailsInItsOwnStyleAndSendsNothing) {
    const auto unsent = [this](auto operation) {
        const QString result = outcome(std::move(operation));
        return sent().isEmpty() ? result : "sent, then " + result;
    };
    saveToken("");
    EXPECT_EQ(unsent(getDriverLocation(7)), "Exception: User is not logged in");
    EXPECT_EQ(unsent(getUserOrders()), "Exception: User is not logged in");

    clearToken();
    EXPECT_EQ(unsent(addToFavorites(1)), "Exception: Not logged in");
    EXPECT_EQ(unsent(getUserAddresses()), "Exception: Not logged in");
    EXPECT_EQ(unsent(getUserProfile()), "Exception: Not authenticated");
    EXPECT_EQ(unsent(syncOrderStatusesWithStripe()), "Exception: User is not logged in");
    EXPECT_EQ(unsent(chargeShippingPayment(7, "card", {})), "Exception: Not authenticated");
    EXPECT_EQ(unsent(getTransactions()), "Exception: Not authenticated");
    EXPECT_EQ(unsent(getWallet()), "Exception: Not authenticated");
    EXPECT_EQ(unsent(getPaymentDefaults()), "Exception: Not authenticated");
    EXPECT_EQ(unsent(getPaymentTermsStatus()), "Exception: Not authenticated");
    EXPECT_EQ(unsent(deleteAccount("pw")), failureReply("Not authenticated"));
    EXPECT_EQ(unsent(acceptDriverBid(0, 0)), failureReply("Not authenticated"));
    EXPECT_EQ(unsent(sendInvoiceEmail(7)), failureReply("User is not logged in"));
    EXPECT_EQ(unsent(getGroups()), failureReply("Not authenticated"));
    EXPECT_EQ(unsent(unregisterDevicePushToken("p")), "false");
}

TEST_F(ApiReplies, ABrokenReplyEndsInTheOperationsOwnFailure) {
    const QString notJson = "The reply is not valid JSON";
    const std::vector<std::pair<sandbox::Script, QString>> cases{
        {{Reply{200, "<html>", "text/html"}}, notJson},
        {{answer(200, "")}, notJson},
        {{answer(200, "{\"name\":\"\xff\"}")}, notJson},
        {{answer(200, QByteArray(50'000, '[') + QByteArray(50'000, ']'))}, notJson},
        {{answer(200, "[1]")}, "The reply has an unexpected form"},
        {{Reply::ok(), Delivery::Truncated}, connectionClosed},
        {dropped, connectionClosed},
    };
    for (const auto& [script, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(outcome(getCart(), {script}), "Exception: " + text);
        EXPECT_EQ(outcome(payFromWallet(1), {script}), "Exception: " + text);
        EXPECT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(outcome(createOrder(Json::object(), "t"), {script}), "Exception: Error creating order: " + text);
        EXPECT_EQ(outcome(getGroups(), {script}), failureReply("Network error: " + text));
        EXPECT_EQ(outcome(deleteAccount("pw"), {script}), failureReply("Error deleting account: " + text));
        EXPECT_EQ(outcome(requestPasswordReset("a@b"), {script}), failureReply("An error occurred. Please try again."));
        EXPECT_EQ(outcome(getWallet(), {script}), R"({"success":false,"error":")" + text + R"("})");
        EXPECT_EQ(outcome(verifyBusinessRealtime({}), {script}), R"({"success":false,"confidence":"unavailable"})");
        EXPECT_EQ(outcome(getUserByUsername("ann"), {script}), "null");
        EXPECT_EQ(outcome(getUserAddresses(), {script}), "[]");
        EXPECT_EQ(outcome(getTransactions(), {script}), "[]");
        EXPECT_EQ(outcome(sendOrderNotification("t", "7", "Kale", 1), {script}), "done");
    }
}

TEST_F(ApiReplies, AReplyThatNeverComesEndsAtTheOperationsDeadline) {
    const auto outcomeAfter = [this](Duration deadline, auto operation) {
        server.script("*", {.delivery = Delivery::Held});
        advance(deadline - 1ms);
        EXPECT_FALSE(operation.isReady());
        advance(1ms);
        release();
        return outcome(std::move(operation));
    };
    EXPECT_EQ(outcomeAfter(10s, getProducts()), "Exception: Timeout: Server not responding");
    EXPECT_EQ(outcomeAfter(10s, syncOrderStatusesWithStripe()), "Exception: Request timeout");
    EXPECT_EQ(outcomeAfter(10s, getOrderAuction(7)), failureReply("Network error: The request timed out"));
    EXPECT_EQ(outcomeAfter(20s, verifyBusinessRealtime({})), R"({"success":false,"confidence":"unavailable"})");
    EXPECT_EQ(outcomeAfter(30s, downloadInvoicePdf(7)), "Exception: The request timed out");
    EXPECT_EQ(outcomeAfter(30s, createGroup("Co", {})), failureReply("Network error: The request timed out"));
    EXPECT_EQ(outcomeAfter(10s, sendOrderNotification("t", "7", "Kale", 1)), "done");
    // Without a deadline of its own, an operation ends with the exchange's limit.
    EXPECT_EQ(outcomeAfter(Http::exchangeLimit, chargeShippingPayment(7, "card", {})),
        "Exception: The request timed out");
}

TEST_F(ApiReplies, TheCatalogueIsWrappedAndItsFailuresClassified) {
    EXPECT_EQ(outcome(getProducts(), answer(200, R"([{"id":1}])")), R"({"products":[{"id":1}],"count":1})");
    EXPECT_EQ(outcome(getProducts(), answer(200, R"({"products":[]})")), R"({"products":[]})");
    EXPECT_EQ(outcome(getProducts(), answer(429)),
        "Exception: Unknown network error: Exception: Server returned status 429");
    settings().backendUrl = "http://127.0.0.1:1";
    EXPECT_EQ(outcome(getProducts()), "Exception: Network error: No internet connection available");
}

TEST_F(ApiReplies, FollowsAreASuccessOnlyWithAList) {
    EXPECT_EQ(outcome(getFollowedUsers(), answer(200, R"({"users":[{}]})")),
        R"({"success":true,"users":[{}],"count":1})");
    EXPECT_EQ(outcome(getFollowedUsers(), Reply::ok()),
        R"({"success":false,"message":"Invalid response format","users":[],"count":0})");
    EXPECT_EQ(outcome(getFollowedUsers(), answer(404, "")),
        R"({"success":false,"message":"Following feature not yet implemented","users":[],"count":0})");
    EXPECT_EQ(outcome(getFollowedUsers(), answer(429)), "Exception: Error loading followed users: Status 429");
}

TEST_F(ApiReplies, TheAddressListIsFoundUnderAnyKey) {
    const std::vector<std::pair<QByteArray, QString>> cases{
        {R"({"data":[],"addresses":[{"id":1}]})", R"([{"id":1}])"},
        {R"({"other":[],"addresses":null,"data":[{"id":2}]})", R"([{"id":2}])"},
        {R"({"z":[{"id":3}],"a":[{"id":4}]})", R"([{"id":3}])"},
        {R"({"addresses":[{"id":1},2]})", "[]"},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(outcome(getUserAddresses(), answer(200, body)), expected);
}

TEST_F(ApiReplies, OrderListsShowNothingOfTheBackendsText) {
    EXPECT_EQ(outcome(getUserOrders(), answer(200, R"({"success":false})")), R"({"success":false})");
    EXPECT_EQ(outcome(getUserOrders(), answer(200, R"({"orders":{}})")), "Exception: Invalid response format");
    EXPECT_EQ(outcome(getUserOrders(), bothTexts), "Exception: Server error (400). Please try again later.");
    EXPECT_EQ(outcome(getUserOrders(), answer(429)),
        "Exception: Too many requests. Please wait a moment and try again.");
    EXPECT_EQ(outcome(syncOrderStatusesWithStripe(), answer(429)), failureReply("Rate limited"));
    EXPECT_EQ(outcome(syncOrderStatusesWithStripe(), errorPage), "Exception: Server error: 502");
    EXPECT_EQ(outcome(syncOrderStatusesWithStripe(), answer(200, "ok")), "Exception: Invalid response from server");
}

TEST_F(ApiReplies, CheckoutFailuresAreWrappedAndKeepTheirKind) {
    const Json request = Json::object();
    EXPECT_EQ(outcome(createOrder(request, "t"), answer(201)), "{}");
    EXPECT_EQ(outcome(createOrder(request, "t"), bothTexts), "Exception: Error creating order: Exception: M");

    const auto pay = [&](const Reply& reply) { return outcome(createStripePayment(request, "t"), reply); };
    const QString failed = "Exception: Payment creation failed: ";
    EXPECT_EQ(pay(answer(201, R"({"success":true,"paymentIntent":{"id":1}})")), R"({"id":1})");
    EXPECT_EQ(pay(Reply::ok()), R"({"success":true})");
    EXPECT_EQ(pay(answer(200, R"({"success":1})")), failed + "Exception: Stripe payment creation failed");
    EXPECT_EQ(pay(answer(500, R"({"success":true})")), failed + "The server failed (status 500)");
    EXPECT_EQ(pay(answer(404, R"({"success":true})")), failed + "Exception: Stripe payment error: 404");
    EXPECT_EQ(pay(Reply::ok({{"paymentIntent", "pi"}})), failed + "The reply has an unexpected form");

    const auto generate = [&](const Reply& reply) { return outcome(generateVirtualAccount("t", {}), reply); };
    const QString noAccount = "Exception: Virtual account generation failed: Exception: ";
    EXPECT_EQ(generate(Reply::ok()), R"({"success":true})");
    EXPECT_EQ(generate(bothTexts), noAccount + "E");
    EXPECT_EQ(generate(answer(201)), noAccount + "Virtual account generation failed");
    EXPECT_EQ(generate(answer(500)), noAccount + "Virtual account error: 500");

    server.script("*", dropped);
    EXPECT_EQ(failureOf(createOrder(request, "t")).value().kind(), Failure::Kind::Transport);
}

TEST_F(ApiReplies, AServerErrorLeavesAChargeOrAnOrderInDoubtAndARefusalDoesNot) {
    const auto kindOf = [this](auto operation, const Reply& reply) -> std::optional<Failure::Kind> {
        server.script("*", {reply});
        const auto failure = failureOf(std::move(operation));
        return failure ? std::optional{failure->kind()} : std::nullopt;
    };
    const std::vector<std::pair<QString, std::function<Task<Json>()>>> charges{
        {"waiting charges", [] { return payBuyerWaitingCharges(7); }},
        {"shipping", [] { return chargeShippingPayment(7, "card", {}); }},
        {"top-up", [] { return topUpWallet(10, {}); }},
        {"wallet payment", [] { return payFromWallet(10); }},
        {"order", [] { return createOrder(Json::object(), "t"); }},
        {"payment intent", [] { return createStripePayment(Json::object(), "t"); }},
        {"acceptance", [] { return acceptDriverBid(7, 5); }},
        {"driver request", [] { return selectDriverDirectly(7, {.driverId = 3}); }},
        {"split", [] { return splitAuctionOrder(4, {.overflowQuantity = 6, .sectionCapacity = 24}); }},
        {"cancellation", [] { return closeOrder(7); }},
        {"auction start", [] { return startDriverAuction(7); }},
        {"driver request's end", [] { return cancelDriverAuction(7); }},
        {"auction reset", [] { return resetDriverAuction(7); }},
        {"own shipping", [] { return setKordanoEnabled(7); }},
        {"receipt", [] { return markOrderAsReceived(7); }},
    };
    using enum Failure::Kind;
    for (const auto& [name, charge] : charges) {
        SCOPED_TRACE(name.toStdString());
        // Whatever the body says, a failure of the backend may have come after the money moved.
        EXPECT_EQ(kindOf(charge(), Reply::refusal(500, "M")), ServerError);
        EXPECT_EQ(kindOf(charge(), answer(503, R"({"success":true})")), ServerError);
        EXPECT_EQ(kindOf(charge(), errorPage), ServerError);
        // Nor is a status that is neither yes nor no a refusal.
        EXPECT_NE(kindOf(charge(), answer(202, R"({"success":true,"orderId":"7"})")), Refused);
        EXPECT_EQ(kindOf(charge(), answer(307, R"({"message":"Moved"})")), ServerError);
        // Nor is a reply too large to read, which may be the very answer that it was done.
        EXPECT_EQ(kindOf(charge(), answer(200, objectOfSize(Http::recordReplySize + 1))), Format);
        // A reply that says no is an answer.
        EXPECT_NE(kindOf(charge(), Reply::refusal(402, "Card declined")), ServerError);
    }
    EXPECT_EQ(outcome(createOrder(Json::object(), "t"), Reply::refusal(500, "M")),
        "Exception: Error creating order: The server failed (status 500)");
    EXPECT_EQ(outcome(payBuyerWaitingCharges(7), Reply::refusal(402, "Card declined")),
        R"({"success":false,"message":"Card declined"})");
    // These two answer with a reply also when they send nothing, but never for a reply that was lost.
    EXPECT_EQ(outcome(acceptDriverBid(7, 5), Reply::refusal(409, "Taken")), R"({"success":false,"message":"Taken"})");
    server.script("*", dropped);
    const auto lost = failureOf(selectDriverDirectly(7, {.driverId = 3}));
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->kind(), Transport);
    EXPECT_EQ(lost->message(), "Network error: " + connectionClosed);
}

TEST_F(ApiReplies, TransportHandsRefusalsOnAndChecksItsIds) {
    EXPECT_EQ(outcome(cancelDriverAuction(7), bothTexts), bothTexts.body);
    EXPECT_EQ(outcome(cancelDriverAuction(7), answer(404, "")), R"({"success":true,"message":"Auction cancelled"})");
    EXPECT_EQ(outcome(resetDriverAuction(7), answer(404, R"({"success":false})")),
        R"({"success":true,"message":"Auction reset"})");
    EXPECT_EQ(outcome(getDriverLocation(7), answer(404)), "Exception: Error loading driver location");
    // A split whose reply cannot be read may have been made: it is raised as open, never handed on as a refusal.
    EXPECT_EQ(outcome(splitAuctionOrder(4, {}), answer(200, "[]")),
        "Exception: Network error: The reply has an unexpected form");
    server.script("*", {answer(200, "[]")});
    EXPECT_EQ(failureOf(splitAuctionOrder(4, {})).value_or(Failure{""}).kind(), Failure::Kind::Format);
    EXPECT_EQ(outcome(splitAuctionOrder(4, {}), bothTexts), bothTexts.body);
    clearToken();
    EXPECT_EQ(outcome(splitAuctionOrder(4, {})), failureReply("Not authenticated"));
    EXPECT_EQ(sent(), "");
    saveToken("held");
    for (const Json& id : Json::Array{0, nullptr, "abc", 5.0, "5/6"}) {
        EXPECT_EQ(outcome(acceptDriverBid(17, id)), failureReply("Invalid order or bid ID"));
        EXPECT_EQ(outcome(getShippingInfo(id, 5)), failureReply("Invalid order or bid ID"));
        EXPECT_EQ(sent(), "");
    }
}

TEST_F(ApiReplies, ACardGoesToTheFallbackOnlyAfterAClearRefusal) {
    for (const sandbox::Script& first :
        {sandbox::Script{Reply::ok()}, {answer(201, R"({"success":true})")}, {errorPage}, dropped}) {
        outcome(saveCard(card), {first});
        EXPECT_EQ(server.requests().size(), 1u);
    }
    EXPECT_EQ(outcome(saveCard(card), {{answer(201)}, {bothTexts}}), bothTexts.body);
}

TEST_F(ApiReplies, SavedMethodsComeFromTheFirstEndpointThatHasAList) {
    const Reply one = Reply::ok({{"paymentMethods", Json::Array{Json::object()}}});
    const Reply none = Reply::ok({{"paymentMethods", Json::array()}});
    EXPECT_EQ(outcome(getUserPaymentMethods(), {{none}, {one}}), "[]");
    EXPECT_EQ(outcome(getUserPaymentMethods(), {{errorPage}, {one}}), "[{}]");
    EXPECT_EQ(sent(), "GET /stripe/payment-methods Bearer held\nGET /payment-methods Bearer held");
    EXPECT_EQ(outcome(getUserPaymentMethods(), {{Reply::ok()}, {errorPage}}), "[]");
    EXPECT_EQ(outcome(getUserPaymentMethods(), {dropped, {one}}), "Exception: " + connectionClosed);

    EXPECT_EQ(outcome(getPaymentMethods(), one), "[{}]");
    EXPECT_EQ(outcome(getPaymentMethods(), errorPage), "[]");
    EXPECT_EQ(outcome(getSavedCards("t"), answer(403)), "Exception: Authentication failed");
    EXPECT_EQ(outcome(getTransactions(), answer(200, R"({"transactions":[{}]})")), "[{}]");
}

TEST_F(ApiReplies, SomeRefusalsBecomeFixedReplies) {
    EXPECT_EQ(outcome(getPaymentDefaults(), answer(200)), "{}");
    EXPECT_EQ(outcome(getPaymentDefaults(), bothTexts),
        R"({"success":false,"default_payment_product":"card","default_payment_shipping":"card"})");
    EXPECT_EQ(outcome(getPaymentTermsStatus(), bothTexts), R"({"success":false,"enabled":false})");
    EXPECT_EQ(outcome(getWallet(), bothTexts), bothTexts.body);
    EXPECT_EQ(outcome(getMonthlyPaymentTermsUsage("t"), errorPage),
        R"({"success":true,"total_usage":0.0,"limit":75000.0})");
    EXPECT_EQ(outcome(verifyBusinessRealtime({}), errorPage), R"({"success":false,"confidence":"not_found"})");
    EXPECT_EQ(outcome(checkBusinessEligibility("t", "T1", ""), answer(201)),
        R"({"success":false,"eligible":false,"status":"error","message":"Failed to check business eligibility"})");
    EXPECT_EQ(outcome(submitBusinessVerification("t", {}), answer(201)), "{}");
    EXPECT_EQ(outcome(sendInvoiceEmail(7), Reply::refusal(500, "M")), failureReply("Failed to send invoice"));
    EXPECT_EQ(outcome(resetPassword("1", "a@b", "pw"), bothTexts), failureReply("M"));
    EXPECT_EQ(outcome(checkUsernameAvailability("  ")),
        R"({"success":false,"available":false,"message":"Username is required"})");
    EXPECT_EQ(outcome(registerDevicePushToken("p"), answer(204, "")), "true");
    EXPECT_EQ(outcome(registerDevicePushToken("p"), answer(302)), "false");
}

TEST_F(ApiReplies, AWalletReceiptIsAPdfOrTheBackendsReasonForNone) {
    server.script("*", {Reply{200, "%PDF-1.4", "application/pdf"}});
    EXPECT_EQ(await(downloadWalletReceipt("7/8")), QByteArray("%PDF-1.4"));
    EXPECT_EQ(sent(), "GET /wallet/receipt/7%2F8 Bearer held");
    EXPECT_FALSE(server.requests().at(0).headers.contains("content-type"));

    EXPECT_EQ(outcome(downloadWalletReceipt("7"), answer(404, R"({"error":"E","message":"M"})")), "Exception: E");
    EXPECT_EQ(outcome(downloadWalletReceipt("7"), answer(200, R"({"message":"M"})")), "Exception: M");
    EXPECT_EQ(outcome(downloadWalletReceipt("7"), answer(404)), "Exception: Receipt not available yet");
    EXPECT_EQ(outcome(downloadWalletReceipt("7"), errorPage), "Exception: The reply is not valid JSON");
    server.clearRequests();
    EXPECT_TRUE(outcome(downloadWalletReceipt("..")).startsWith("Exception: "));
    EXPECT_EQ(sent(), "") << "A path that climbs is never sent";
}
