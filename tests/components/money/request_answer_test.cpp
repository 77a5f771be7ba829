// Every request that moves money or changes an order, against every kind of answer a backend can give: each is read
// as done, refused or in doubt in the one place, and only a finished success counts as done.
#include "components/money/request_answer.h"
#include "services/backend/api_test.h"
#include "toolkit/http.h"

using namespace ApiService;
using RequestAnswers = ApiTest;

namespace {

struct Request {
    const char* name;
    std::function<Task<Json>()> send;
    /// Its refusal quotes the backend's "error", and not only its "message".
    bool quotesError = true;
    /// It goes out with the token that its caller hands it, held or not.
    bool takesHeldToken = true;
};

const Json anOrder{{"paymentIntentId", "pi_1"}, {"totalAmount", 23.0}};
const Json anIntent{{"amount", 23.0}, {"currency", "usd"}, {"payment_method", "card"}};

const std::vector<Request> requests{
    {"waiting charges", [] { return payBuyerWaitingCharges(7); }},
    {"shipping", [] { return chargeShippingPayment(7, "card", {}); }},
    {"shipping terms", [] { return chargeShippingPayment(7, "payment_30_days", {}); }},
    {"top-up", [] { return topUpWallet(10, {}); }},
    {"wallet payment", [] { return payFromWallet(10); }},
    {"acceptance", [] { return acceptDriverBid(7, 5); }},
    {"driver request", [] { return selectDriverDirectly(7, {.driverId = 3, .shippingAmount = 90}); }},
    {"driver request charging nothing", [] { return selectDriverDirectly(7, {.driverId = 3, .sectionIndex = 0}); }},
    {"driver request with a split",
        [] {
            return selectDriverDirectly(7,
                {.driverId = 3, .shippingAmount = 90, .splitRemainingQuantity = 6, .splitUnit = "t"});
        }},
    {"split at the auction",
        [] { return splitAuctionOrder(4, {.splitUnit = "t", .overflowQuantity = 6, .sectionCapacity = 24}); }},
    {"cancellation", [] { return closeOrder(7); }},
    {"approval request", [] { return requestPurchaseApproval(3, {}); }},
    {"order creation", [] { return createOrder(anOrder, "token"); }, false, false},
    {"payment intent", [] { return createStripePayment(anIntent, "token"); }, false, false},
};

struct Case {
    const char* name;
    sandbox::Script script;
    Outcome expected;
};

const Case cases[] = {
    {"200 saying success", {answer(200, R"({"success":true})")}, Outcome::Done},
    {"201 saying success", {answer(201, R"({"success":true})")}, Outcome::Done},
    {"200 saying no", {answer(200, R"({"success":false,"message":"No"})")}, Outcome::Refused},
    {"200 without success", {answer(200, R"({"message":"Done"})")}, Outcome::Refused},
    {"200 with success as text", {answer(200, R"({"success":"true"})")}, Outcome::Refused},
    {"202 accepted for processing", {answer(202, R"({"message":"Accepted for processing"})")}, Outcome::InDoubt},
    {"202 saying success", {answer(202, R"({"success":true})")}, Outcome::InDoubt},
    {"204 without a body", {answer(204, "")}, Outcome::InDoubt},
    {"206", {answer(206, R"({"success":true})")}, Outcome::InDoubt},
    {"302", {answer(302, R"({"message":"Found"})")}, Outcome::InDoubt},
    {"307", {answer(307, "")}, Outcome::InDoubt},
    {"400", {answer(400, R"({"message":"Bad"})")}, Outcome::Refused},
    {"402", {answer(402, R"({"success":false,"error":"Card declined"})")}, Outcome::Refused},
    {"409 saying success", {answer(409, R"({"success":true})")}, Outcome::Refused},
    {"401 without a body", {answer(401, "")}, Outcome::Refused},
    {"403 error page", {Reply{403, "<html>Forbidden</html>", "text/html"}}, Outcome::Refused},
    {"500", {answer(500, R"({"message":"Internal"})")}, Outcome::InDoubt},
    {"503 saying success", {answer(503, R"({"success":true})")}, Outcome::InDoubt},
    {"502 error page", {Reply{502, "<html>Bad gateway</html>", "text/html"}}, Outcome::InDoubt},
    {"200 that is not JSON", {Reply{200, "<html>OK</html>", "text/html"}}, Outcome::InDoubt},
    {"200 with a list", {answer(200, "[]")}, Outcome::InDoubt},
    {"dropped after the work", {.delivery = Delivery::Dropped}, Outcome::InDoubt},
    {"cut off", {.delivery = Delivery::Truncated}, Outcome::InDoubt},
    // Too large to read, whatever it says.
    {"200 past its bound", {answer(200, objectOfSize(Http::recordReplySize + 1))}, Outcome::InDoubt},
    {"200 past its bound, refused as it arrives", streamedPast(Http::recordReplySize), Outcome::InDoubt},
};

} // namespace

TEST_F(RequestAnswers, OnlyAFinishedSuccessIsDoneOnlyAClearNoIsRefusedAndAllElseIsInDoubt) {
    for (const Request& request : requests) {
        for (const Case& row : cases) {
            SCOPED_TRACE(testing::Message() << request.name << ", " << row.name);
            server.script("*", row.script);
            const Answer answer = await(answerOf(request.send()));
            server.clearScripts();
            server.release(); // The rest of a reply that was refused as it arrived.
            EXPECT_EQ(answer.outcome, row.expected);
            if (request.quotesError && row.expected == Outcome::Refused && row.script.reply
                && row.script.reply->status == 402)
                EXPECT_EQ(answer.reason, "Card declined") << "The backend's own words";
        }
    }
}

TEST_F(RequestAnswers, ALateReplyIsInDoubtAndOneThatNeverLeftIsRefused) {
    for (const Request& request : requests) {
        SCOPED_TRACE(request.name);
        server.script("*", {.delivery = Delivery::Held});
        Task<Answer> late = answerOf(request.send());
        settle();
        advance(Http::exchangeLimit);
        ASSERT_TRUE(late.isReady()) << "Every one of them has a deadline";
        EXPECT_EQ(await(std::move(late)).outcome, Outcome::InDoubt);
        release();
        server.clearScripts();
    }
    ApiService::clearToken();
    server.clearRequests();
    for (const Request& request : requests) {
        SCOPED_TRACE(request.name);
        if (!request.takesHeldToken)
            continue;
        const Answer unsent = await(answerOf(request.send()));
        EXPECT_EQ(unsent.outcome, Outcome::Refused) << "Without a token nothing leaves";
    }
    EXPECT_TRUE(server.requests().empty());
}
