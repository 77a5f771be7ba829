// How large a reply may be: each call takes what it can carry, and a reply past that is refused while it arrives.
#include "sandbox/order_seed.h"
#include "sandbox/seed.h"
#include "services/backend/api_test.h"
#include "toolkit/http.h"

using namespace ApiService;
using ReplyBounds = ApiTest;

namespace {

QString failureReply(const QString& message) {
    return R"({"success":false,"message":")" + message + R"("})";
}

/// The seeded records again and again, to the count asked for, each copy with an id of its own.
Json::Array repeated(const Json::Array& seeded, qsizetype count) {
    Json::Array records;
    for (qsizetype index = 0; index < count; ++index)
        records.push_back(seeded[index % seeded.size()].merged({{"id", 100'000 + index}}));
    return records;
}

} // namespace

TEST_F(ReplyBounds, TheLongestListsLoadWellWithinTheirBound) {
    const Reply catalogue = Reply::ok({{"products", repeated(sandbox::seedProducts(server.url()), 10'000)}});
    const Reply orders = Reply::ok({{"orders", repeated(sandbox::seedOrders(QDateTime::currentDateTime()), 2'000)}});
    // Room to spare for records fuller than the sandbox's.
    EXPECT_LT(catalogue.body.size() * 3, Http::listReplySize) << catalogue.body.size();
    EXPECT_LT(orders.body.size() * 3, Http::listReplySize) << orders.body.size();

    server.script("*", {catalogue});
    EXPECT_EQ(await(getProducts())["products"].size(), 10'000);
    server.script("*", {orders});
    EXPECT_EQ(await(getUserOrders())["orders"].size(), 2'000);
}

TEST_F(ReplyBounds, AReplyPastItsCallsBoundIsRefusedAsUnreadable) {
    const QByteArray pastRecord = objectOfSize(Http::recordReplySize + 1);
    const QString tooLarge = "The reply is too large";
    // A record's bound is far below a list's.
    EXPECT_EQ(outcome(getCart(), answer(200, pastRecord)), "Exception: " + tooLarge);
    EXPECT_EQ(outcome(getOrder(7), answer(200, pastRecord)), "Exception: " + tooLarge);
    EXPECT_EQ(outcome(getOrderAuction(7), answer(200, pastRecord)), failureReply("Network error: " + tooLarge));
    EXPECT_EQ(outcome(getUserOrders(), answer(200, pastRecord)).size(), pastRecord.size());
    EXPECT_EQ(outcome(getGroups(), answer(200, pastRecord)).size(), pastRecord.size());

    const std::vector<std::pair<QString, std::function<Task<Json>()>>> lists{
        {"Exception: Unknown network error: " + tooLarge, getProducts},
        {"Exception: " + tooLarge, getUserOrders},
        {"Exception: " + tooLarge, getFavorites},
        {failureReply("Network error: " + tooLarge), [] { return getAvailableDrivers(7, 100); }},
        {R"({"success":false,"error":")" + tooLarge + R"("})", getWallet},
    };
    for (const auto& [expected, list] : lists) {
        SCOPED_TRACE(expected.toStdString());
        EXPECT_EQ(outcome(list(), {streamedPast(Http::listReplySize)}), expected);
        release();
    }
}
