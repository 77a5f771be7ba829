#include "components/drivers/driver_rules.h"
#include "platform/failure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Json driver(const char* json) {
    return Json::parse(json);
}

QStringList namesOf(const std::vector<Json>& drivers) {
    QStringList names;
    for (const Json& one : drivers)
        names << one["name"].textOr();
    return names;
}

double distanceKey(const Json& one) {
    return toSortableDouble(one["distance_km"]);
}

} // namespace

TEST(DriverRulesTest, LooseReadersTakeTheFirstKeyThatReadsAsANumber) {
    const Json record = driver(R"({"a": null, "b": "n/a", "c": "17", "d": 4.9, "e": "2,5", "f": true})");
    EXPECT_EQ(driverIntByKeys(record, {"a", "b", "c"}), 17);
    EXPECT_EQ(driverIntByKeys(record, {"d", "c"}), 4);
    EXPECT_EQ(driverIntByKeys(record, {"e", "f"}), std::nullopt);
    EXPECT_EQ(driverDoubleByKeys(record, {"b", "e"}), 2.5);
    EXPECT_EQ(driverDoubleByKeys(record, {"missing"}), std::nullopt);

    for (const char* yes : {R"(true)", R"(2)", R"(" Yes ")", R"("1")", R"("TRUE")"})
        EXPECT_TRUE(isTruthy(Json::parse(yes))) << yes;
    for (const char* no : {R"(false)", R"(0)", R"(null)", R"("no")", R"("on")"})
        EXPECT_FALSE(isTruthy(Json::parse(no))) << no;
}

TEST(DriverRulesTest, TheFirstOccupationKeyThatIsSetDecides) {
    const std::pair<const char*, bool> cases[]{
        {R"({})", false},
        {R"({"availability_status": "Assigned "})", true},
        {R"({"is_occupied": false, "availability_status": "busy"})", false},
        {R"({"is_occupied": null, "busy": 1})", true},
        {R"({"occupied": "Unavailable"})", true},
        {R"({"availability_status": "on the road"})", false},
    };
    for (const auto& [record, occupied] : cases)
        EXPECT_EQ(isDriverOccupied(driver(record)), occupied) << record;
}

TEST(DriverRulesTest, ADriverIsShownByUserNameThenNameAndItsInitialFollows) {
    EXPECT_EQ(driverDisplayName(driver(R"({"username": " falcon ", "name": "Ann"})")), "@falcon");
    EXPECT_EQ(driverDisplayName(driver(R"({"username": "  ", "name": "ann"})")), "ann");
    EXPECT_EQ(driverDisplayName(driver(R"({})")), "Find Driver");
    EXPECT_EQ(driverInitial("@falcon"), "@");
    EXPECT_EQ(driverInitial("ann"), "A");
    EXPECT_EQ(driverInitial(""), "D");
}

TEST(DriverRulesTest, TheBackendsVerdictOnTheWagonWinsOverTheVehicleType) {
    const std::tuple<const char*, const char*, bool> cases[]{
        {R"({"matches_required_wagon": false, "vehicle_type": "grain"})", "grain", false},
        {R"({"matches_required_wagon": "false", "vehicle_type": "grain"})", "grain", true},
        {R"({"matches_required_wagon": 1, "vehicle_type": "frozen"})", "grain", true},
        {R"({"vehicle_type": "grain_tipper"})", "grain", true},
        {R"({"vehicle_type": "Frozen"})", "grain", false},
        {R"({})", "grain", false},
        {R"({})", "", true},
    };
    for (const auto& [record, required, matches] : cases)
        EXPECT_EQ(driverMatchesRequiredWagon(driver(record), required), matches) << record;
    EXPECT_TRUE(driverPassesRequiredWagonFilter(driver(R"({"vehicle_type": "frozen"})"), "  "));
    EXPECT_EQ(requiredWagonLabel(" "), "Unknown");
    EXPECT_EQ(requiredWagonLabel("milk_tanker"), "Liquid Food");
}

TEST(DriverRulesTest, TheListFiltersThenSortsByTheChosenMode) {
    const Json::Array drivers{
        driver(R"({"name": "busy near", "is_occupied": true, "distance_km": 5, "vehicle_type": "grain"})"),
        driver(R"({"name": "free far", "distance_km": 300, "vehicle_type": "grain"})"),
        driver(R"({"name": "free nowhere", "vehicle_type": "grain"})"),
        driver(R"({"name": "free near", "distance_km": "20", "vehicle_type": "grain"})"),
        driver(R"({"name": "frozen", "distance_km": 1, "vehicle_type": "frozen"})"),
    };
    DriverListFilter filter{.sort = DriverSort::Status, .hideOccupied = false, .requiredWagonType = "grain"};
    EXPECT_EQ(namesOf(sortedDrivers(drivers, filter, distanceKey)),
        QStringList({"free near", "free far", "free nowhere", "busy near"}));
    filter.sort = DriverSort::Distance;
    EXPECT_EQ(namesOf(sortedDrivers(drivers, filter, distanceKey)),
        QStringList({"busy near", "free near", "free far", "free nowhere"}));
    filter.hideOccupied = true;
    EXPECT_EQ(namesOf(sortedDrivers(drivers, filter, distanceKey)),
        QStringList({"free near", "free far", "free nowhere"}));

    // Without a requirement only the backend's own verdict can put a driver behind.
    const Json::Array unrequired{
        driver(R"({"name": "refused", "matches_required_wagon": false, "distance_km": 1})"),
        driver(R"({"name": "busy", "is_occupied": true, "distance_km": 2})"),
        driver(R"({"name": "free", "distance_km": 3})"),
    };
    EXPECT_EQ(namesOf(sortedDrivers(unrequired, {.sort = DriverSort::Wagon, .hideOccupied = false}, distanceKey)),
        QStringList({"free", "busy", "refused"}));
}

TEST(DriverRulesTest, OnlyASuccessfulReplyIsStoredAndItsCoordinatesGoUnderBothNames) {
    EXPECT_FALSE(readAvailableDrivers(driver(R"({"success": "true", "drivers": [{}]})")));
    EXPECT_THROW(readAvailableDrivers(driver(R"({"success": true, "drivers": {}})")), Failure);
    EXPECT_THROW(readAvailableDrivers(driver(R"({"success": true, "drivers": [{}, 3]})")), Failure);

    const auto reply = readAvailableDrivers(driver(
        R"({"success": true, "required_wagon_normalized": "grain", "pickup_lat": 52.1, "pickup_lng": null, "delivery_lng": "10"})"));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->drivers.empty());
    EXPECT_EQ(reply->requiredWagonType, "grain");
    const Json order = withReplyCoordinates(driver(R"({"id": 7, "pickup_lng": 13})"), reply->coordinates);
    EXPECT_EQ(order, driver(R"({"id": 7, "pickup_lng": 13, "pickup_lat": 52.1, "pickup_latitude": 52.1,
        "delivery_lng": "10", "delivery_longitude": "10"})"));
}
