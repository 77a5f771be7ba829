#include "components/driver_map/driver_map_rules.h"

#include <gtest/gtest.h>

namespace {

constexpr GeoPoint driverAt{52.53, 13.35}, pickup{52.52, 13.405};

RoutePreview leg(double km, double minutes, size_t points = 2) {
    return {.points = std::vector<GeoPoint>(points, pickup), .distanceKm = km, .durationMin = minutes};
}

} // namespace

TEST(DriverMapRulesTest, ADurationReadsInMinutesBelowAnHourThenInHoursAndMinutes) {
    EXPECT_EQ(formatRouteDuration(std::nullopt), "—");
    const std::pair<double, const char*> durations[] = {
        {0.4, "0 min"}, {45, "45 min"}, {59.4, "59 min"}, {59.5, "1h"}, {120, "2h"}, {135, "2h 15m"}, {600.2, "10h"}};
    for (const auto& [minutes, text] : durations)
        EXPECT_EQ(formatRouteDuration(minutes), text) << minutes;
}

TEST(DriverMapRulesTest, TheJobsTotalAddsBothLegsElseFallsBackToWhatTheDriverKnows) {
    const EstimateContext context;
    const Json plain = Json::parse(R"({"id": 5})");
    const DriverRouteSummary both = routeSummaryOf(leg(12.4, 18), leg(30, 35), plain, context);
    EXPECT_EQ(both, (DriverRouteSummary{12.4, 18, 30, 35, 42.4}));

    // A driver standing at the pickup: leg A is 0 km, so the total is no longer the sum of the legs.
    const Json withTotal = Json::parse(R"({"distance_total_km": 77})");
    EXPECT_EQ(routeSummaryOf(leg(0, 0), leg(30, 35), withTotal, context).totalKm, 77);
    const Json withOwnLeg = Json::parse(R"({"distance_pickup_to_delivery_km": 41})");
    EXPECT_EQ(routeSummaryOf(leg(0, 0), leg(30, 35), withOwnLeg, context).totalKm, 41) << "Its own leg, and no leg A";
    EXPECT_EQ(routeSummaryOf(leg(0, 0), leg(30, 35), plain, context).totalKm, 30);
    EXPECT_EQ(routeSummaryOf(leg(0, 0), leg(0, 0), plain, context).totalKm, std::nullopt);
}

TEST(DriverMapRulesTest, ALegWithFewerThanFourPointsIsDrawnAsTheStraightLine) {
    EXPECT_EQ(routeLineOf(leg(5, 5, 3), driverAt, pickup), (std::vector<GeoPoint>{driverAt, pickup}));
    EXPECT_EQ(routeLineOf(leg(5, 5, 4), driverAt, pickup).size(), 4u);
}

TEST(DriverMapRulesTest, TheHandleHasOneAtSignAndTheInitialIsTheLetterAfterIt) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"name": "Falcon"})", "@Falcon", "F"},
        {R"({"driver_username": "@@road.king", "username": "other", "name": "Name"})", "@road.king", "R"},
        {R"({"username": null, "name": "émile"})", "@émile", "É"},
        {R"({})", "@driver", "D"},
        {R"({"name": "@@"})", "@", "D"},
    };
    for (const auto& [record, handle, initial] : cases) {
        const QString shown = mapDriverHandle(Json::parse(record));
        EXPECT_EQ(shown, handle) << record;
        EXPECT_EQ(mapDriverInitial(shown), initial) << record;
    }
}

TEST(DriverMapRulesTest, ASectionOfUnknownStateReadsAsAQuestionOnlyOnAnOccupiedVehicle) {
    const SectionStates states{true, false, std::nullopt};
    EXPECT_EQ(sectionSummaryLine(states), "Sections · 1 Free · 1 Occupied · 1 unknown");
    EXPECT_EQ(sectionSummaryLine({true, true}), "Sections · 2 Free · 0 Occupied");
    EXPECT_EQ(sectionChipText(states, 0, false), "Section 1 · Free");
    EXPECT_EQ(sectionChipText(states, 1, false), "Section 2 · Occupied");
    EXPECT_EQ(sectionChipText(states, 2, true), "Section 3 · ?");
    EXPECT_EQ(sectionChipText(states, 2, false), "Section 3 · Free");
}

TEST(DriverMapRulesTest, TheCountsLineCountsTheListAsShown) {
    const std::vector<Json> drivers{
        Json::parse(R"({"is_occupied": true})"), Json::parse(R"({"busy": "no"})"), Json::parse(R"({})")};
    EXPECT_EQ(driverCountsLine(drivers, true), "3 drivers • 2 free • 1 occupied");
    EXPECT_EQ(driverCountsLine({}, false), "0 free • 0 occupied");
    EXPECT_EQ(requiredWagonLine(""), "Required wagon: Unknown");
    EXPECT_EQ(mapDriverRate(Json::parse(R"({"price_per_km": 1.8, "cleaning_certificate_price": 35})"), false),
        "$1.80/km");
    EXPECT_EQ(mapDriverRate(Json::parse(R"({"cleaning_certificate_price": 35})"), false), "Cleaning $35.00");
    EXPECT_EQ(mapDriverRate(Json::object(), false), "—");
}
