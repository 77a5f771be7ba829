#include "components/orders/order_rules.h"

#include "components/orders/split_family_rules.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

QDateTime at(const char* text) {
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace

TEST(OrderRules, ARefreshKeepsAHigherLocalStatusButNeverOutlivesAnEndState) {
    const struct {
        const char* server;
        const char* local;
        const char* kept;
    } cases[] = {
        {"accepted", "pending", "accepted"},
        {"delivered", "completed", "delivered"},
        {"confirmed", "completed", "completed"},
        {"in_transit", "accepted", "accepted"},
        {"", "pending", ""},
        {"", "confirmed", "confirmed"},
        {"Cancelled", "confirmed", "cancelled"},
        {"rejected", "picked_up", "rejected"},
        {"refunded", "delivered", "refunded"},
        {"closed", "confirmed", "closed"},
        {"payment_failed", "accepted", "payment_failed"},
    };
    for (const auto& [server, local, kept] : cases)
        EXPECT_EQ(refreshedStatus(server, local), kept) << server << " over " << local;
}

TEST(OrderRules, EachReaderOfTheDeliveryServiceFlagHasItsOwnRuleForOddValues) {
    using enum DeliveryServiceReading;
    const struct {
        Json flag;
        bool load, sections, progress;
    } cases[] = {
        {nullptr, false, false, true},
        {"", false, true, true},
        {0, false, false, false},
        {"0", false, false, false},
        {false, false, false, false},
        {1, true, true, true},
        {"1", true, true, true},
    };
    for (const auto& [flag, load, sections, progress] : cases) {
        const Json order = flag.isNull() ? Json{{"id", 1}} : Json{{"kordano", flag}};
        EXPECT_EQ(isDeliveryServiceOrder(order, TransportLoad), load) << flag.dump().constData();
        EXPECT_EQ(isDeliveryServiceOrder(order, Sections), sections) << flag.dump().constData();
        EXPECT_EQ(isDeliveryServiceOrder(order, Progress), progress) << flag.dump().constData();
    }
}

TEST(OrderRules, TheProgressCountsSevenStepsForTheDeliveryServiceAndTwoOtherwise) {
    EXPECT_EQ(progressSteps({{"status", "pending"}}).size(), 7u);
    EXPECT_EQ(progressSteps({{"kordano", 0}}).size(), 2u);
    EXPECT_EQ(currentStepIndex("buyer_check_in", 2), 1);
    EXPECT_EQ(currentStepIndex("confirmed", 2), 0);
    EXPECT_EQ(currentStepIndex("COMPLETED", 7), 6);
    EXPECT_EQ(currentStepIndex("in_transit", 7), 0);
    EXPECT_EQ(formatStatusText("ready_for_pickup"), "Ready For Pickup");
    EXPECT_EQ(formatStatusText("picked_up"), "Picked Up");
    EXPECT_EQ(formatStatusText("PENDING"), "Pending");
    EXPECT_EQ(formatStatusText("in_transit"), "In Transit");
}

TEST(OrderRules, PricesAndDatesReadAsTheSheetShowsThem) {
    EXPECT_EQ(parseSheetPrice("€ 12,50"), 12.5);
    EXPECT_EQ(parseSheetPrice("1,234.56"), 0);
    EXPECT_EQ(parseListPrice(" 12.5 "), 12.5);
    EXPECT_EQ(parseListPrice("12,50"), 0);
    EXPECT_EQ(formatSheetDate("2024-03-05T07:04:00"), "05.03.2024 07:04");
    EXPECT_EQ(formatSheetDate(42), "Invalid date");
    EXPECT_EQ(formatSheetDate(nullptr), "N/A");
    // Written with a zone, a date keeps the hour that it states.
    EXPECT_EQ(formatSheetDate("2024-03-05T23:30:00Z"), "05.03.2024 23:30");
    EXPECT_EQ(formatOrderDate({{"order_date", "2024-03-05T07:04:00+05:00"}}), "05.03.2024 at 07:04");
}

TEST(OrderRules, TheDeliveryCountdownRunsFromOrderingUntilTheGoodsArrive) {
    const QDateTime now = at("2026-01-10T12:00:00");
    const auto countdown = [&](int hoursAgo, int minutesAgo, Json extra = Json::object()) {
        const Json order = Json{{"order_date", now.addSecs(-3600 * hoursAgo - 60 * minutesAgo).toString(Qt::ISODate)}};
        return deliveryCountdown(order.merged(extra), now);
    };
    EXPECT_EQ(countdown(73, 0), "Delivery overdue");
    EXPECT_EQ(countdown(30, 0), "1 days remaining");
    EXPECT_EQ(countdown(50, 0), "22 hours remaining");
    EXPECT_EQ(countdown(71, 30), "Delivery today!");
    EXPECT_EQ(deliveryCountdown({{"status", "pending"}}, now), "Delivery time unknown");
    // Once delivered it no longer counts down.
    EXPECT_EQ(countdown(200, 0, {{"status", "delivered"}}), "Delivered");
    EXPECT_EQ(countdown(200, 0, {{"status", "completed"}, {"received_date", "2026-01-09T08:15:00"}}),
        "Delivered · 09.01.2026 08:15");
}

TEST(OrderRules, OnlyARealTimeCountsAsReceipt) {
    for (const Json& value : {Json{"0000-00-00 00:00:00"}, Json{"null"}, Json{"NULL"}, Json{""}, Json{" "}})
        EXPECT_FALSE(hasReceivedTimestamp({{"received_date", value}})) << value.dump().constData();
    EXPECT_TRUE(hasReceivedTimestamp({{"receivedAt", "2026-01-09T08:15:00"}}));
    EXPECT_FALSE(hasReceivedTimestamp({{"received_date", "soon"}}));
}

TEST(SplitFamilyRules, APartShowsUnderItsParentsNumber) {
    EXPECT_EQ(displayOrderNumberFor({{"id", 57}, {"parent_order_id", 42}, {"split_order_part", 2}}), "42.2");
    EXPECT_EQ(displayOrderNumberFor({{"id", 57}, {"parent_order_id", "42"}}), "42");
    EXPECT_EQ(displayOrderNumberFor({{"id", 42}, {"split_order_part", 0}}), "42");
    EXPECT_EQ(displayOrderNumberFor({{"id", "4a"}}), "");
    EXPECT_EQ(displayOrderNumberFor({{"id", 42.9}}), "42");
}

TEST(SplitFamilyRules, TheListsFamilyIsTheRootAndItsChildrenWithTheParentLast) {
    const Json::Array reply{
        {{"id", 118}, {"status", "accepted"}},
        {{"id", 120}, {"parent_order_id", 118}, {"split_order_part", 2}},
        {{"id", 119}, {"parent_order_id", "118"}, {"split_order_part", 1}},
        {{"id", 121}, {"parent_order_id", 120}, {"split_order_part", 1}},
        {{"id", 200}},
    };
    std::vector<qint64> ids;
    for (const Json& entry : splitFamilyEntriesFor(reply[1], reply))
        ids.push_back(*entry["id"].integer());
    EXPECT_THAT(ids, testing::ElementsAre(119, 120, 118));
    EXPECT_EQ(splitFamilyEntriesFor(reply[0], reply).front()["status"], "pending");
    EXPECT_EQ(splitFamilyEntriesFor(reply[4], reply).size(), 1u);
    EXPECT_TRUE(splitFamilyEntriesFor({{"id", "x"}}, reply).empty());
}

TEST(SplitFamilyRules, ALinkWithoutAStatusLeavesTheKnownOne) {
    const Json order{{"id", 57}, {"status", "pending"}, {"parent_order_id", 42}, {"split_orders", Json::Array{57, 58}}};
    const Json::Array entries{{{"id", 42}, {"status", "delivered"}}, {{"order_id", 58}, {"status", "accepted"}}};
    const auto family = linkedSplitOrders(order, entries);
    ASSERT_EQ(family.size(), 3u);
    EXPECT_EQ(family[0].id, 42);
    EXPECT_EQ(family[0].status, "delivered") << "The parent stays delivered";
    EXPECT_EQ(family[1].status, "pending");
    EXPECT_EQ(family[2].status, "accepted") << "A bare id leaves the status alone";
    // Only the first link key that is present counts, and text is no list.
    EXPECT_EQ(linkedSplitOrders({{"id", 1}, {"linked_split_orders", "2,3"}, {"split_orders", Json::Array{4}}}, {})
                  .size(),
        1u);
}
