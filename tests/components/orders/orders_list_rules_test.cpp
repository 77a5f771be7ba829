#include "components/orders/hidden_orders.h"
#include "components/orders/orders_list_rules.h"

#include "support/doubles.h"
#include "support/printers.h"
#include "support/time_zone.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

std::vector<qint64> idsOf(const Json::Array& orders) {
    std::vector<qint64> ids;
    for (const Json& order : orders)
        ids.push_back(order["id"].integer().value_or(-1));
    return ids;
}

const QDateTime now = QDateTime::fromString("2026-03-18T08:00:00", Qt::ISODate);

} // namespace

TEST(OrdersListRules, TheMonthIsTheOneAsWrittenAndTheAwaitingFilterKeepsFamiliesWhole) {
    const Json::Array orders{
        {{"id", 1}, {"status", "accepted"}, {"order_date", "2026-03-02T10:00:00"}, {"total_amount", 10}},
        {{"id", 2}, {"status", "pending"}, {"parent_order_id", 1}, {"order_date", "2026-03-03T10:00:00"}},
        {{"id", 3}, {"status", "delivered"}, {"order_date", "2026-03-31T23:30:00-05:00"}, {"total_amount", "30"}},
        {{"id", 4}, {"status", "CANCELLED"}, {"order_date", "2026-02-27T10:00:00"}, {"total_amount", 40}},
        {{"id", 5}, {"status", "confirmed"}, {"order_date", "soon"}},
    };
    EXPECT_THAT(idsOf(filterOrdersByMonth(orders, "2026-03")), ElementsAre(1, 2, 3));
    EXPECT_THAT(idsOf(filterAndSortOrders(orders, {.month = "2026-03", .awaitingOnly = true}, now)), ElementsAre(2, 1));
    EXPECT_THAT(idsOf(filterAndSortOrders(orders, {.sort = OrderSort::HighestPrice}, now)).front(), 4);
    // An unreadable date counts as now; a zone counts for the order in time.
    EXPECT_THAT(idsOf(filterAndSortOrders(orders, {}, now)), ElementsAre(3, 5, 2, 1, 4));

    const MonthlyStats all = monthlyStats(orders, "all");
    EXPECT_EQ(all.totalOrders, 4);
    EXPECT_EQ(all.totalSpent, 40);
    // The chart shows the listed amounts above 0 in the list's order, the cancelled one left out.
    EXPECT_THAT(OrdersIndex{orders}.list({}, now).chart, ElementsAre(30, 10));
}

TEST(OrdersListRules, MonthsAreNamedInEnglish) {
    EXPECT_EQ(monthDisplayName("2025-03"), "March 2025");
    EXPECT_EQ(monthDisplayName("all"), "All Months");
    EXPECT_EQ(monthDisplayName("2025-x"), "January 2025");
    EXPECT_EQ(monthKeyOf(QDate{2026, 1, 1}.addMonths(-1)), "2025-12");
}

TEST(OrdersListRules, DatesAreTodayOrYesterdayByTheCalendar) {
    const auto label = [](const char* date) {
        return orderDateLabel(QDateTime::fromString(date, Qt::ISODate), now, "MM/dd/yyyy");
    };
    EXPECT_EQ(label("2026-03-17T23:00:00"), "Yesterday, 23:00") << "Nine hours ago, but before midnight";
    EXPECT_EQ(label("2026-03-18T00:10:00"), "Today, 00:10");
    EXPECT_EQ(label("2026-03-16T09:00:00"), "2 days ago");
    EXPECT_EQ(label("2026-03-12T07:00:00"), "6 days ago");
    EXPECT_EQ(label("2026-03-11T07:00:00"), "03/11/2026 07:00");
    EXPECT_EQ(label("2026-03-20T07:00:00"), "03/20/2026 07:00") << "A date to come is no number of days ago";
}

TEST(OrdersListRules, TodayAndYesterdayAreThoseOfThisComputersCalendarAndTheTimeIsTheOneWritten) {
    struct Case {
        const char* zone;
        const char* now;
        const char* ordered;
        QString label;
    };
    const Case cases[] = {
        // An hour ago in the evening of St. John's (-02:30), although its text is dated tomorrow there.
        {"America/St_Johns", "2026-03-18T02:00:00Z", "2026-03-18T01:00:00Z", "Today, 01:00"},
        // 23:45 of the day before in winter (-03:30), though it would be the same day at -02:30.
        {"America/St_Johns", "2026-01-15T03:00:00Z", "2026-01-14T03:15:00Z", "Yesterday, 03:15"},
        // The clocks went back between the two: 25 hours in all, and yet the same day.
        {"America/St_Johns", "2026-11-02T03:15:00Z", "2026-11-01T03:00:00Z", "Today, 03:00"},
        {"America/St_Johns", "2026-03-18T02:00:00Z", "2026-03-17T23:00:00", "Today, 23:00"},
        // 01:00 and 09:00 of the same morning in Kiritimati (+14), though its text is dated the day before.
        {"Pacific/Kiritimati", "2026-03-17T19:00:00Z", "2026-03-17T11:00:00Z", "Today, 11:00"},
        {"Pacific/Kiritimati", "2026-03-18T05:00:00Z", "2026-03-17T20:00:00-05:00", "Today, 20:00"},
        {"Pacific/Kiritimati", "2026-03-18T05:00:00Z", "2026-03-11T11:00:00Z", "6 days ago"},
        {"UTC", "2026-03-18T08:00:00Z", "2026-03-17T23:00:00Z", "Yesterday, 23:00"},
        // Seven days back by the calendar here; the date shown is still the one written.
        {"UTC", "2026-03-18T08:00:00Z", "2026-03-12T02:00:00+05:00", "03/12/2026 02:00"},
    };
    for (const auto& [zone, now, ordered, label] : cases) {
        const LocalTimeZone local{zone};
        const QDateTime clock = QDateTime::fromString(now, Qt::ISODate).toLocalTime();
        EXPECT_EQ(orderDateLabel(QDateTime::fromString(ordered, Qt::ISODate), clock, "MM/dd/yyyy"), label)
            << zone << ' ' << ordered;
    }
}

TEST(OrdersListRules, ChipsAndHeadlinesFollowStatusAndFamily) {
    EXPECT_EQ(statusChipOf({{"status", "confirmed"}, {"payment_status", "paid"}}).label, "CONFIRMED");
    EXPECT_EQ(statusChipOf({{"status", "confirmed"}, {"payment_status", "PAID"}}).label, "AWAITING PAYMENT");
    EXPECT_EQ(statusChipOf({{"id", 1}}).label, "PROCESSING");
    EXPECT_EQ(statusChipOf({{"status", "picked_up"}}).label, "PICKED UP");
    EXPECT_EQ(orderHeadline({{"id", 120}, {"parent_order_id", 118}, {"split_order_part", 2}}), "Order #118.2");
    EXPECT_EQ(orderHeadline({{"id", "x"}}), "Order #—");
}

class HiddenOrdersTest : public testing::Test {
protected:
    FakePlatform platform;
    HiddenOrders hidden;
};

TEST_F(HiddenOrdersTest, AHiddenOrderStaysHiddenForItsUserWhileItIsFinished) {
    hidden.load(" Lena ");
    hidden.hide(120);
    EXPECT_EQ(platform.preferences.getStringList("dismissed_order_ids_lena"), QStringList{"120"});

    HiddenOrders again;
    again.load("lena");
    EXPECT_TRUE(again.hides({{"id", "120"}, {"status", "Refunded"}}));
    EXPECT_TRUE(again.hides({{"id", 120.0}, {"status", "closed"}}));
    EXPECT_FALSE(again.hides({{"id", 120}, {"status", "pending"}})) << "It shows again once it is no longer finished";
    again.load("tom");
    EXPECT_FALSE(again.hides({{"id", 120}, {"status", "closed"}}));
}

TEST_F(HiddenOrdersTest, SigningOutForgetsEveryUsersHiddenOrders) {
    platform.preferences.set("dismissed_order_ids", QStringList{"1"});
    platform.preferences.set("dismissed_order_ids_tom", QStringList{"2"});
    platform.preferences.set("favorite_products", QStringList{"3"});
    hidden.load("tom");
    hidden.removeAll();
    EXPECT_EQ(hidden.count(), 0);
    EXPECT_THAT(platform.preferences.keys(), ElementsAre("favorite_products"));
    hidden.load("");
    hidden.hide(5);
    EXPECT_FALSE(platform.preferences.keys().contains("dismissed_order_ids_")) << "Without a user nothing is stored";
}
