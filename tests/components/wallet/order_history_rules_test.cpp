#include "components/wallet/order_history_rules.h"
#include "support/printers.h"
#include "support/time_zone.h"

#include <gtest/gtest.h>

TEST(OrderHistory, NamesEveryStatus) {
    const std::tuple<QString, QString, QRgb> cases[] = {
        {"delivered", "Delivered", 0xFF34C759},
        {"CANCELLED", "Cancelled", 0xFFFF3B30},
        {"requires_action", "Action Required", 0xFFFF9500},
        {"awaiting", "Awaiting Payment", 0xFFFF9500},
        {"ready_for_pickup", "Ready For Pickup", 0xFF8E8E93},
        {"in_transit", "In Transit", 0xFF8E8E93},
        {"on__hold", "On  Hold", 0xFF8E8E93},
    };
    for (const auto& [status, label, color] : cases) {
        const StatusLook look = statusLook(status);
        EXPECT_EQ(look.label, label);
        EXPECT_EQ(look.color.rgba(), color) << status;
    }
}

TEST(OrderHistory, ReadsAnOrderInWhateverFormItsNumbersCome) {
    const HistoryOrder order = HistoryOrder::read(Json::parse(R"({"id":7,"total_amount":"12.5","items":[
        {"name":"Wheat","quantity":0.5,"image_url":""},{"title":"Rye","qty":"2","primary_image":"/9j/4AAQ"},
        {"productName":"Oats"},{},{}]})"));
    EXPECT_EQ(order.number, "7");
    EXPECT_EQ(order.total, 12.5);
    EXPECT_EQ(order.status, "pending");
    EXPECT_EQ(order.itemCount, 5);
    ASSERT_EQ(order.firstItems.size(), 2);
    EXPECT_EQ(order.firstItems[0].quantity + "× " + order.firstItems[0].name, "0.5× Wheat");
    EXPECT_EQ(order.firstItems[1].quantity + "× " + order.firstItems[1].name, "2× Rye");
    EXPECT_EQ(order.firstItems[1].picture, "data:image/jpeg;base64,/9j/4AAQ");

    const HistoryOrder bare = HistoryOrder::read(Json::parse(R"({"items":"[{}]"})"));
    EXPECT_EQ(bare.number, "N/A");
    ASSERT_EQ(bare.firstItems.size(), 1);
    EXPECT_EQ(bare.firstItems[0].quantity + "× " + bare.firstItems[0].name, "1× Unknown item");
}

TEST(OrderHistory, FindsAnItemsPicture) {
    for (const auto& [item, source] : std::initializer_list<std::pair<const char*, QString>>{
             {R"({"image_url":"https://a/1.jpg","images":["https://a/2.jpg"]})", "https://a/1.jpg"},
             {R"({"images":[{"image_url":"https://a/3.jpg"}]})", "https://a/3.jpg"},
             {R"({"images":["https://a/4.jpg"]})", "https://a/4.jpg"},
             {R"({"images":[7]})", ""},
             {R"({"images":[]})", ""},
         })
        EXPECT_EQ(pictureSourceOf(Json::parse(item)), source) << item;
}

TEST(OrderHistory, DatesSayTodayAndYesterdayAndElseFollowTheDateFormat) {
    const QDateTime now{{2024, 3, 10}, {12, 0}};
    EXPECT_EQ(formatHistoryDate("2024-03-10T09:05:00", now, "dd.MM.yyyy"), "Today, 09:05");
    EXPECT_EQ(formatHistoryDate("2024-03-09T23:59:00", now, "dd.MM.yyyy"), "Yesterday, 23:59");
    EXPECT_EQ(formatHistoryDate("2024-03-01T14:30:00Z", now, "dd.MM.yyyy"), "01.03.2024, 14:30");
    EXPECT_EQ(formatHistoryDate("2024-03-01T14:30:00", now, "MM/dd/yyyy"), "03/01/2024, 14:30");
    EXPECT_EQ(formatHistoryDate("last week", now, "dd.MM.yyyy"), "last week");
}

TEST(OrderHistory, TodayAndYesterdayAreThoseOfThisComputersCalendar) {
    const std::tuple<const char*, const char*, const char*, QString> cases[] = {
        {"America/St_Johns", "2024-03-10T02:00:00Z", "2024-03-10T01:00:00Z", "Today, 01:00"},
        {"America/St_Johns", "2024-03-10T12:00:00Z", "2024-03-10T02:00:00Z", "Yesterday, 02:00"},
        {"Pacific/Kiritimati", "2024-03-09T19:00:00Z", "2024-03-09T11:00:00Z", "Today, 11:00"},
        {"Pacific/Kiritimati", "2024-03-09T19:00:00Z", "2024-03-08T11:00:00Z", "Yesterday, 11:00"},
    };
    for (const auto& [zone, now, written, shown] : cases) {
        const LocalTimeZone local{zone};
        const QDateTime clock = QDateTime::fromString(now, Qt::ISODate).toLocalTime();
        EXPECT_EQ(formatHistoryDate(written, clock, "dd.MM.yyyy"), shown) << zone << ' ' << written;
    }
}
