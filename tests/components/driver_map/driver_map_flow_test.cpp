#include "components/driver_map/driver_map_flow.h"
#include "sandbox/marketplace.h"
#include "support/sandbox_test.h"

namespace {

constexpr GeoPoint pickup{52.52, 13.405}, delivery{52.39, 13.064}, fallback{51.0, 10.0};
constexpr char route[] = "GET /router/route/v1/driving/*";

/// The order sheet's side of the map, as a test sees it.
class OrderSheetSide final : public DriverMapSource {
public:
    struct Road {
        Json driver;
        std::optional<double> toPickupKm;
        std::optional<double> pickupToDeliveryKm;
    };

    std::vector<const Notifier*> changes() const override { return {&m_changes}; }
    bool isShowingOrder() const override { return isShowing; }
    std::vector<Json> sortedDrivers() const override { return drivers; }
    EstimateContext estimateContext() const override { return {}; }
    QString requiredWagonType() const override { return {}; }
    View sortControl() const override { return {}; }
    QString money(double amount) const override { return QString::number(amount, 'f', 2); }
    Json mapSelectedDriver() const override { return selected; }
    void setMapSelectedDriver(Json driver) override { selected = std::move(driver); }
    void noteRoad(const Json& driver, std::optional<double> toPickupKm,
        std::optional<double> pickupToDeliveryKm) override {
        roads.push_back({driver, toPickupKm, pickupToDeliveryKm});
    }
    void selectDriver(Json driver) override { chosen.push_back(std::move(driver)); }

    std::vector<Json> drivers;
    Json selected;
    bool isShowing = true;
    std::vector<Road> roads;
    std::vector<Json> chosen;

private:
    Notifier m_changes;
};

const Json jonas = Json::parse(R"({"id": 501, "name": "Jonas", "latitude": 52.531, "longitude": 13.352})");
const Json mia = Json::parse(R"({"id": "502", "name": "Mia", "latitude": 52.488, "longitude": 13.421})");
const Json nowhere = Json::parse(R"({"id": 503, "name": "Emil"})");

class DriverMapFlowTest : public SandboxTest {
protected:
    std::shared_ptr<DriverMapFlow> open() {
        return std::make_shared<DriverMapFlow>(DriverMapOpening{side, pickup, delivery, fallback});
    }

    void pick(DriverMapFlow& map, const Json& driver) {
        map.spawn(map.loadDriverRoutePreview(driver));
        settle();
    }

    sandbox::Marketplace market{server};
    std::shared_ptr<OrderSheetSide> side = std::make_shared<OrderSheetSide>();
};

} // namespace

TEST_F(DriverMapFlowTest, TheMapFitsTheOrderAndItsDriversAndOpensOnTheDriverPickedBeforeWithoutHisRoad) {
    side->drivers = {jonas, nowhere};
    side->selected = jonas;
    const auto map = open();
    EXPECT_EQ(map->fitPoints(), (std::vector<GeoPoint>{pickup, delivery, {52.531, 13.352}}));
    EXPECT_EQ(map->selectedDriver(), jonas);
    EXPECT_TRUE(map->routeLines().empty());
    EXPECT_FALSE(map->routeSummary());

    side->drivers = {nowhere};
    EXPECT_EQ(open()->fitPoints(), (std::vector<GeoPoint>{pickup, delivery, fallback}))
        << "With no driver on the map, the fallback centre is shown as well";
}

TEST_F(DriverMapFlowTest, APickShowsBothLegsOfTheRoadAndTellsTheOrderSheetTheirKm) {
    const auto map = open();
    map->spawn(map->loadDriverRoutePreview(mia));
    EXPECT_TRUE(map->isRouteLoading());
    EXPECT_EQ(side->selected, mia);
    settle();

    EXPECT_FALSE(map->isRouteLoading());
    ASSERT_EQ(map->routeLines().size(), 2u);
    EXPECT_EQ(map->routeLines()[0].front(), (GeoPoint{52.488, 13.421}));
    EXPECT_EQ(map->routeLines()[1].back(), delivery);
    ASSERT_TRUE(map->routeSummary());
    EXPECT_GT(map->routeSummary()->toPickupKm.value_or(0), 0);
    EXPECT_NEAR(*map->routeSummary()->totalKm,
        *map->routeSummary()->toPickupKm + *map->routeSummary()->pickupToDeliveryKm, 1e-9);
    ASSERT_EQ(side->roads.size(), 1u);
    EXPECT_EQ(side->roads[0].toPickupKm, map->routeSummary()->toPickupKm) << "Its id, a text, reads as 502";
    EXPECT_EQ(side->roads[0].pickupToDeliveryKm, map->routeSummary()->pickupToDeliveryKm);

    pick(*map, mia);
    EXPECT_EQ(server.requests(route).size(), 4u) << "The same driver again measures his road again";
}

TEST_F(DriverMapFlowTest, APreviewThatEndsAfterAnotherPickOrAClearingIsDropped) {
    const auto map = open();
    server.script(route, {.delivery = Delivery::Held});
    map->spawn(map->loadDriverRoutePreview(jonas));
    settle();
    pick(*map, mia);
    const auto miasRoad = map->routeSummary();
    ASSERT_TRUE(miasRoad);
    release();
    EXPECT_EQ(map->selectedDriver(), mia);
    EXPECT_EQ(map->routeSummary(), miasRoad) << "Jonas's road came last, and is not shown for Mia";
    EXPECT_EQ(map->routeLines()[0].front(), (GeoPoint{52.488, 13.421}));
    EXPECT_EQ(side->roads.size(), 1u);

    server.script(route, {.delivery = Delivery::Held});
    map->spawn(map->loadDriverRoutePreview(jonas));
    settle();
    map->clearSelection();
    EXPECT_TRUE(side->selected.isNull());
    release();
    EXPECT_TRUE(map->selectedDriver().isNull());
    EXPECT_TRUE(map->routeLines().empty());
    EXPECT_FALSE(map->routeSummary());
    EXPECT_FALSE(map->isRouteLoading());
    EXPECT_EQ(side->roads.size(), 1u);
}

TEST_F(DriverMapFlowTest, NothingArrivesAfterTheMapOrTheOrderSheetHasClosed) {
    for (const bool closesMap : {true, false}) {
        side->roads.clear();
        side->isShowing = true;
        const auto map = open();
        server.script(route, {.delivery = Delivery::Held});
        map->spawn(map->loadDriverRoutePreview(jonas));
        settle();
        if (closesMap)
            map->close();
        else
            side->isShowing = false;
        release();
        EXPECT_FALSE(map->routeSummary()) << closesMap;
        EXPECT_TRUE(map->routeLines().empty()) << closesMap;
        EXPECT_TRUE(side->roads.empty()) << closesMap;
    }
}

TEST_F(DriverMapFlowTest, ADriverWithoutAPositionIsPickedWithNoRoadToLoad) {
    const auto map = open();
    pick(*map, nowhere);
    EXPECT_EQ(map->selectedDriver(), nowhere);
    EXPECT_FALSE(map->isRouteLoading());
    EXPECT_TRUE(map->routeLines().empty());
    EXPECT_TRUE(server.requests(route).empty());
}
