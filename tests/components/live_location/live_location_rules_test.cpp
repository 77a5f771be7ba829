#include "components/live_location/live_location_rules.h"

#include <gtest/gtest.h>

TEST(LiveLocationRulesTest, TheAgeOfAPositionReadsInSecondsThenInMinutes) {
    const QDateTime now = QDateTime::fromString("2026-05-04T10:00:00Z", Qt::ISODate);
    EXPECT_EQ(ageText(std::nullopt, now), "Loading...");
    const std::pair<int, const char*> ages[] = {
        {0, "0s ago"}, {59, "59s ago"}, {60, "1m ago"}, {61, "1m ago"}, {7200, "120m ago"}, {-30, "0s ago"}};
    for (const auto& [seconds, text] : ages)
        EXPECT_EQ(ageText(now.addSecs(-seconds), now), text) << seconds;
}

TEST(LiveLocationRulesTest, APositionNeedsBothCoordinatesOnTheGlobeAndNotBothZero) {
    EXPECT_EQ(sightingInReply(Json::parse(R"({"location": {"latitude": "52.5", "longitude": "13.4"}})")),
        (DriverSighting{{52.5, 13.4}, std::nullopt}));
    const auto dated = sightingInReply(
        Json::parse(R"({"location": {"latitude": 52.5, "longitude": 13.4, "updatedAt": "2026-05-04T10:00:00Z"}})"));
    ASSERT_TRUE(dated && dated->seenAt);
    EXPECT_EQ(*dated->seenAt, QDateTime::fromString("2026-05-04T10:00:00Z", Qt::ISODate));

    for (const char* reply : {
             R"({"latitude": 52.5, "longitude": 13.4})",
             R"({"location": {"latitude": 52.5}})",
             R"({"location": {"latitude": "north", "longitude": 13.4}})",
             R"({"location": {"latitude": 0, "longitude": "0"}})",
             R"({"location": {"latitude": 91, "longitude": 13.4}})",
             R"({"location": "52.5,13.4"})",
         })
        EXPECT_FALSE(sightingInReply(Json::parse(reply))) << reply;
    EXPECT_EQ(validPoint(0, 5), (GeoPoint{0, 5}));
    EXPECT_FALSE(validPoint(std::nan(""), 5));
}

TEST(LiveLocationRulesTest, TheOrderCarriesItsOwnPositionUnderTheDriverKeys) {
    EXPECT_EQ(sightingInOrder(Json::parse(
                  R"({"driver_latitude": "48.1", "driver_longitude": 11.5, "driver_location_updated_at": "soon"})")),
        (DriverSighting{{48.1, 11.5}, std::nullopt}));
    EXPECT_FALSE(sightingInOrder(Json::parse(R"({"latitude": 48.1, "longitude": 11.5})")));
}

TEST(LiveLocationRulesTest, NearbyDriversWithAPositionShowTheirInitial) {
    const auto drivers = nearbyDriversIn(Json::parse(R"({"drivers": [
        {"latitude": "52.5", "longitude": "13.4", "name": "jonas", "username": "j"},
        {"latitude": "0", "longitude": "0", "name": "Nowhere"},
        {"latitude": 52.6, "longitude": 13.5, "username": "örjan"},
        {"latitude": 52.7, "longitude": 13.6, "name": "", "username": "empty"},
        {"latitude": 52.8, "longitude": 0}
    ]})"));
    ASSERT_TRUE(drivers);
    EXPECT_EQ(*drivers,
        (std::vector<NearbyDriver>{{{52.5, 13.4}, "J"}, {{52.6, 13.5}, "Ö"}, {{52.7, 13.6}, "?"}, {{52.8, 0}, "?"}}));

    EXPECT_EQ(nearbyDriversIn(Json::parse(R"({"success": false, "message": "Network error: down"})")),
        std::vector<NearbyDriver>{});
    EXPECT_FALSE(nearbyDriversIn(Json::parse(R"({"drivers": {"latitude": 52.5}})")));
    EXPECT_FALSE(nearbyDriversIn(Json::parse(R"({"drivers": [{"latitude": 52.5, "longitude": 13}, 7]})")));
}
