#include "components/display/display_rules.h"
#include "components/drivers/driver_estimates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::optional<GeoPoint> positionOf(const Json& driver) {
    const auto latitude = driver["latitude"].toNumber();
    const auto longitude = driver["longitude"].toNumber();
    return latitude && longitude ? std::optional{GeoPoint{*latitude, *longitude}} : std::nullopt;
}

struct Estimates : testing::Test {
    EstimateContext context() const {
        return {.pickup = GeoPoint{52.5, 13.4}, .leg1KmByDriverId = &leg1, .driverPosition = positionOf};
    }
    QHash<qint64, double> leg1;
};

Json driver(const char* json) {
    return Json::parse(json);
}

} // namespace

TEST_F(Estimates, ARoadLegMeasuredForTheOrderBeatsTheRecordsOwn) {
    leg1.insert(7, 20);
    EstimateContext measured = context();
    measured.roadPickupToDeliveryKm = 80;
    const Json record = driver(R"({"id": "7", "distance_to_pickup_km": 35, "pickup_to_delivery_km": 95})");
    EXPECT_EQ(driverDistanceTotalKm(record, measured), 100);
    EXPECT_EQ(driverDistanceTotalKm(record, context()), 115);
    // The first key of a group that reads decides, even at 0.
    EXPECT_EQ(driverDistanceToPickupKm(driver(R"({"distance_to_pickup_km": 0, "driver_to_pickup_km": 12})")),
        std::nullopt);
    EXPECT_NEAR(*driverDistanceToPickupKm(driver(R"({"distance_to_pickup_km": 0, "driver_to_pickup_miles": 10})")),
        16.09344, 1e-9);
    EXPECT_NEAR(*driverDistanceTotalKm(driver(R"({"distance": 10, "unit": "Miles "})"), context()), 16.09344, 1e-9);
}

TEST_F(Estimates, WithoutRecordDistancesTheStraightLineCountsInWholeKm) {
    const Json near = driver(R"({"latitude": 52.6, "longitude": 13.4})");
    EXPECT_EQ(driverDistanceTotalKm(near, context()), 11);

    EstimateContext measured = context();
    measured.roadPickupToDeliveryKm = 50;
    const Json atPickup = driver(R"({"latitude": 52.5, "longitude": 13.4, "estimated_price": 40})");
    EXPECT_EQ(driverDistanceTotalKm(atPickup, measured), std::nullopt);
    EXPECT_EQ(driverDistanceCompact(atPickup, measured), "0.0 km → 50.0 km");
    EXPECT_EQ(driverEstimatedPrice(atPickup, measured), 40);
    EXPECT_EQ(driverDistanceCompact(driver("{}"), context()), std::nullopt);
    EXPECT_TRUE(std::isnan(driverSortDistanceKm(driver("{}"), context())));
    EXPECT_EQ(driverSortDistanceKm(driver(R"({"distance": "7"})"), context()), 7);
}

TEST(RouteDistanceTest, HasOneDecimalBelowAHundredOfTheUnitShown) {
    EXPECT_EQ(formatRouteDistance(std::nullopt, false), "—");
    EXPECT_EQ(formatRouteDistance(99.96, false), "100.0 km");
    EXPECT_EQ(formatRouteDistance(100.4, false), "100 km");
    EXPECT_EQ(formatRouteDistance(160.9344, true), "100 mi");
    for (const char* country : {"US", "GB", "LR", "MM"})
        EXPECT_TRUE(usesMilesSystem(country));
    EXPECT_FALSE(usesMilesSystem("DE"));
    EXPECT_FALSE(usesMilesSystem(""));
}

TEST_F(Estimates, ThePriceFollowsTheRateThenTheEstimateThenTheBase) {
    struct Case {
        const char* record;
        double km;
        bool miles;
        bool cleaning;
        std::optional<double> price;
    };
    const Case cases[]{
        {R"({"price_per_km": 2})", 100, false, false, 200.00},
        {R"({"price_per_mile": 3})", 160.9344, true, false, 300.00},
        {R"({"price_per_mile": 3})", 100, false, false, 186.41},
        {R"({"estimated_price": 180, "cleaning_certificate_price": 20})", 120, false, false, 180.00},
        {R"({"estimated_price": 180, "cleaning_certificate_price": 20})", 120, false, true, 200.00},
        {R"({"base_price": 0})", 100, false, false, 120.00},
        {R"({})", 10, false, false, 25.00},
        {R"({})", 40, false, false, 60.00},
        {R"({"estimated_price": 99.999})", 0, false, false, 100.00},
        {R"({"estimated_price": 0})", 0, false, false, std::nullopt},
    };
    for (const Case& each : cases) {
        EstimateContext options = context();
        options.usesMiles = each.miles;
        options.requiresCleaningCertificate = each.cleaning;
        EXPECT_EQ(driverEstimatedPrice(driver(each.record), options, each.km), each.price) << each.record << each.km;
    }
    // An override of 0 leaves the driver's own total.
    EXPECT_EQ(driverEstimatedPrice(driver(R"({"price_per_km": 2, "distance_km": 10})"), context(), 0), 20);
}

TEST(PricingDetailTest, ShowsTheRateInTheUnitOfTheCountryAndTheCleaningSurcharge) {
    EXPECT_EQ(driverPricingDetail(Json::parse(R"({"price_per_km": 1.5, "cleaning_certificate_price": 30})"), false),
        "$1.50/km • Cleaning $30.00");
    EXPECT_EQ(driverPricingDetail(Json::parse(R"({"pricePerKm": 1})"), true), "$1.61/mi");
    EXPECT_EQ(driverPricingDetail(Json::parse(R"({"price_per_mile": 1.609344})"), false), "$1.00/km");
    EXPECT_EQ(driverPricingDetail(Json::parse("{}"), false), "");
    EXPECT_TRUE(orderRequiresCleaningCertificate(Json::parse(R"({"requires_cleaning_certificate": " yes"})")));
}
