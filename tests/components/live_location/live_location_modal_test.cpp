#include "components/live_location/live_location_modal.h"
#include "sandbox/marketplace.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"
#include "support/window_test.h"

namespace {

constexpr char driverLocation[] = "GET /api/orders/7001/driver-location";
constexpr char geocoderSearch[] = "GET /geocoder/search";
constexpr GeoPoint deliveryPoint{52.52, 13.40};
/// Where the sandbox's driver sets out, and his first step.
constexpr GeoPoint roadStart{52.50, 13.30};
constexpr GeoPoint firstStep{52.50, 13.3025};

void expectNear(GeoPoint actual, GeoPoint expected) {
    EXPECT_NEAR(actual.latitude, expected.latitude, 1e-9);
    EXPECT_NEAR(actual.longitude, expected.longitude, 1e-9);
}

Reply locationAt(GeoPoint point, const QString& updatedAt = {}) {
    Json location{{"latitude", QString::number(point.latitude)}, {"longitude", QString::number(point.longitude)}};
    if (!updatedAt.isEmpty())
        location.set("updatedAt", updatedAt);
    return Reply::ok({{"location", location}});
}

} // namespace

class LiveLocationTest : public WindowTest {
protected:
    LiveLocationTest() {
        show(Builder{[] { return OrvantaWindow{Row{Spacer{}, OrvantaBottomSheet::buildDesktopPanelHost(520)}}; }},
            {520, 900});
        ApiService::setAccessToken(market.buyer().token());
        market.buyer().orders.push_back(order);
        market.buyer().addresses = {savedAddress};
    }

    ~LiveLocationTest() override {
        closeWindow();
        ApiService::clearToken();
    }

    void open() {
        sheet = std::make_shared<LiveLocationModal>(LiveLocationOrder{7001, order});
        OrvantaBottomSheet::open(sheet);
        settle();
        advance(LiveLocationFlow::recentreDelay);
    }

    std::optional<GeoPoint> driverPoint() const {
        const auto& driver = sheet->flow().driver();
        return driver ? std::optional{driver->point} : std::nullopt;
    }

    MapCamera camera() const { return *sheet->flow().mapController()->camera(); }
    QSize mapSize() const {
        for (QWidget* widget : findAll(texts().liveLocation())) {
            if (QAccessible::queryAccessibleInterface(widget)->role() == QAccessible::Graphic)
                return widget->size();
        }
        throw std::runtime_error{"The map is not on screen"};
    }

    sandbox::Marketplace market{server};
    Json order{{"id", 7001}, {"driver_id", 501}, {"status", "shipped"}};
    /// Where the goods go: the buyer's only saved address.
    const Json savedAddress{
        {"id", 1}, {"isSelected", true}, {"lat", deliveryPoint.latitude}, {"lng", deliveryPoint.longitude}};
    std::shared_ptr<LiveLocationModal> sheet;
};

TEST_F(LiveLocationTest, TheDriverIsFollowedEveryThirtySecondsWithTheDeliveryPointInView) {
    open();
    EXPECT_EQ(driverPoint(), roadStart);
    EXPECT_TRUE(sees("0s ago"));
    EXPECT_EQ(camera(), cameraFitting(std::vector{roadStart, deliveryPoint}, mapSize(), 64, {5, 18}));

    advance(29s);
    EXPECT_EQ(server.requests(driverLocation).size(), 1u);
    advance(1s + LiveLocationFlow::recentreDelay);
    EXPECT_EQ(server.requests(driverLocation).size(), 2u);
    EXPECT_EQ(server.requests("GET /api/orders/7001/available-drivers").size(), 2u);
    EXPECT_EQ(server.requests("GET /api/orders/7001/available-drivers")[0].query.toString(), "radius_km=250.0");
    EXPECT_EQ(driverPoint(), firstStep);
    EXPECT_TRUE(sees("0s ago"));
    EXPECT_EQ(sheet->flow().nearbyDrivers().size(), 10u) << "Free drivers with a position only";
}

TEST_F(LiveLocationTest, AFailedRefreshKeepsTheLastPositionAndItsAge) {
    server.script(driverLocation, {.reply = locationAt(roadStart)});
    open();
    server.script(driverLocation, {.reply = Reply::refusal(500, "Try later")});
    advance(30s + LiveLocationFlow::recentreDelay);
    EXPECT_EQ(server.requests(driverLocation).size(), 2u);
    EXPECT_EQ(driverPoint(), roadStart) << "Not the delivery point";
    EXPECT_TRUE(sees("30s ago"));
    EXPECT_TRUE(sheet->flow().deliveryPoint());
}

TEST_F(LiveLocationTest, ADeliveryPointFoundLaterComesIntoViewBesideTheLastSighting) {
    market.buyer().addresses.clear();
    server.script(driverLocation, {.reply = locationAt(roadStart)});
    open();
    EXPECT_FALSE(sheet->flow().deliveryPoint());
    expectNear(camera().center, roadStart);
    EXPECT_EQ(camera().zoom, 15);

    market.buyer().addresses = {savedAddress};
    server.script(driverLocation, {.reply = Reply::refusal(500, "Try later")});
    advance(30s + LiveLocationFlow::recentreDelay);
    EXPECT_EQ(server.requests(driverLocation).size(), 2u);
    EXPECT_EQ(driverPoint(), roadStart) << "The last sighting stands";
    EXPECT_TRUE(sees("30s ago"));
    EXPECT_EQ(camera(), cameraFitting(std::vector{roadStart, deliveryPoint}, mapSize(), 64, {5, 18}));

    // Found again at the next refresh, it moves nothing while the driver is not seen anew.
    const MapCamera shown = camera();
    server.script(driverLocation, {.reply = Reply::refusal(500, "Try later")});
    sheet->flow().mapController()->centerOn(deliveryPoint, 9);
    advance(30s + LiveLocationFlow::recentreDelay);
    EXPECT_NE(camera(), shown);
    EXPECT_EQ(camera().zoom, 9);
}

TEST_F(LiveLocationTest, WithoutAnyPositionThereIsNoDriverAndTheMapShowsTheDeliveryPoint) {
    server.script(driverLocation, {.reply = Reply::refusal(404, "No position yet")});
    open();
    EXPECT_FALSE(driverPoint());
    EXPECT_TRUE(sees("Loading..."));
    expectNear(camera().center, deliveryPoint);
    EXPECT_EQ(camera().zoom, 15);
}

TEST_F(LiveLocationTest, TheDeliveryPointIsLookedForAtEveryLoadAndNeverTakenFromTheDriversPosition) {
    market.buyer().addresses.clear();
    order.set("driver_latitude", 52.51).set("driver_longitude", 13.35);
    order.set("address",
        Json{{"street", "Pappelallee"}, {"house_number", "78"}, {"zip", "10437"}, {"city", "Berlin"},
            {"country", "Germany"}});
    open();
    // The sandbox's geocoder finds Berlin by the whole text only.
    expectNear(*sheet->flow().deliveryPoint(), {52.517, 13.389});
    const auto asked = server.requests(geocoderSearch);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].target,
        "/geocoder/search?format=json&limit=1&addressdetails=1&street=Pappelallee%2078&city=Berlin&postalcode=10437"
        "&country=Germany");
    EXPECT_EQ(asked[1].target,
        "/geocoder/search?format=json&limit=1&q=Pappelallee%2C%2078%2C%2010437%2C%20Berlin%2C%20Germany");
    EXPECT_EQ(asked[0].headers["user-agent"], "tilvana-app/1.0 (delivery geocode)");
    EXPECT_EQ(asked[0].headers["accept"], "application/json");
    EXPECT_FALSE(asked[0].headers.contains("authorization"));

    market.buyer().addresses = {savedAddress};
    advance(30s + LiveLocationFlow::recentreDelay);
    EXPECT_EQ(server.requests("GET /api/addresses").size(), 2u);
    EXPECT_EQ(sheet->flow().deliveryPoint(), deliveryPoint) << "A saved address comes before the geocoder";
    EXPECT_EQ(server.requests(geocoderSearch).size(), 2u);
}

TEST_F(LiveLocationTest, TheOrdersOwnPositionStandsInForAMissingOne) {
    order.set("driver_latitude", "52.51").set("driver_longitude", 13.35);
    order.set("driver_location_updated_at", Clock::now().addSecs(-125).toUTC().toString(Qt::ISODate));
    server.script(driverLocation, {.reply = Reply::ok({{"message", "Driver offline"}})});
    market.buyer().addresses.clear();
    open();
    EXPECT_EQ(driverPoint(), (GeoPoint{52.51, 13.35}));
    EXPECT_TRUE(sees("2m ago"));
    expectNear(camera().center, {52.51, 13.35});
    EXPECT_EQ(camera().zoom, 15);
}

TEST_F(LiveLocationTest, ALiveReplyWithoutATimeIsFreshAndOneWithATimeTellsItsAge) {
    server.script(driverLocation, {.reply = locationAt({52.45, 13.2})});
    open();
    EXPECT_EQ(driverPoint(), (GeoPoint{52.45, 13.2}));
    EXPECT_TRUE(sees("0s ago"));
    server.script(driverLocation,
        {.reply = locationAt({52.46, 13.2}, Clock::now().addSecs(-31).toUTC().toString(Qt::ISODate))});
    advance(30s);
    EXPECT_TRUE(sees("1m ago"));
}

TEST_F(LiveLocationTest, RefreshWhileALoadRunsStartsNoSecondOne) {
    server.script(driverLocation, {.delivery = Delivery::Held});
    sheet = std::make_shared<LiveLocationModal>(LiveLocationOrder{7001, order});
    OrvantaBottomSheet::open(sheet);
    settle();
    EXPECT_TRUE(sees("Updating..."));
    tap("Refresh");
    tap("Refresh");
    release();
    EXPECT_EQ(server.requests(driverLocation).size(), 1u);
    tap("Refresh");
    EXPECT_EQ(server.requests(driverLocation).size(), 2u);
}

TEST_F(LiveLocationTest, ClosingTheSheetStopsTheRefresh) {
    open();
    sheet->close();
    server.script(driverLocation, {.delivery = Delivery::Held});
    advance(2min);
    EXPECT_EQ(server.requests(driverLocation).size(), 1u);
    EXPECT_EQ(Clock::pendingCount(), 0u);
}
