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

TEST(LiveLocationRulesTest, TheDeliveryPointIsReadUpToTheFirstKeyThatHoldsANumber) {
    const std::pair<const char*, std::optional<GeoPoint>> orders[] = {
        {R"({"delivery_lat": "n/a", "address_lat": 48.1, "shipping_lon": "11,5"})", GeoPoint{48.1, 11.5}},
        {R"({"address": {"delivery_lat": 48.2, "buyer_lon": 11.6}})", GeoPoint{48.2, 11.6}},
        {R"({"address": "{\"location\": {\"lat\": 48.3, \"lng\": 11.7}}"})", GeoPoint{48.3, 11.7}},
        {R"({"address": {"lat": 48.4, "lng": 11.8}})", std::nullopt},
        {R"({"driver_latitude": 48.5, "driver_longitude": 11.9, "latitude": 48.5, "longitude": 11.9})", std::nullopt},
        {R"({"delivery_lat": 0, "delivery_lng": 0})", std::nullopt},
    };
    for (const auto& [order, point] : orders)
        EXPECT_EQ(deliveryPointInOrder(Json::parse(order)), point) << order;

    EXPECT_EQ(deliveryPointOfSavedAddress(Json::parse(R"({"delivery_lat": null, "address_lat": "x", "lat": "52,5",
        "lon": 13.4})")),
        (GeoPoint{52.5, 13.4}));
    EXPECT_FALSE(deliveryPointOfSavedAddress(Json{}));
}

TEST(LiveLocationRulesTest, TheGeocoderIsAskedWithTheOrdersAddressAlone) {
    const auto values = [](const auto& query) {
        QStringList pairs;
        for (const auto& [name, value] : query.value_or(std::vector<GeocoderClient::Parameter>{}))
            pairs << name + '=' + value;
        return pairs.join('&');
    };
    const Json order = Json::parse(R"({"street": "Unter den Linden", "address": {"line1": "Pappelallee",
        "houseNo": "78", "zipCode": "10437", "town": "Berlin", "country": "null"}})");
    EXPECT_EQ(values(liveStructuredDeliveryQuery(order)),
        "format=json&limit=1&addressdetails=1&street=Pappelallee 78&city=Berlin&postalcode=10437");
    EXPECT_EQ(values(liveFreeTextDeliveryQuery(order)), "format=json&limit=1&q=Pappelallee, 78, 10437, Berlin");

    const Json oneLine = Json::parse(R"({"address": {"address": "Pappelallee 78, Berlin"}})");
    EXPECT_FALSE(liveStructuredDeliveryQuery(oneLine));
    EXPECT_EQ(values(liveFreeTextDeliveryQuery(oneLine)), "format=json&limit=1&q=Pappelallee 78, Berlin");
    const Json plainText = Json::parse(R"({"address": "Pappelallee 78, Berlin", "city": "Berlin"})");
    EXPECT_FALSE(liveStructuredDeliveryQuery(plainText));
    EXPECT_FALSE(liveFreeTextDeliveryQuery(plainText));
}
