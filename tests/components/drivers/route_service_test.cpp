#include "components/drivers/route_service.h"
#include "sandbox/marketplace.h"
#include "support/sandbox_test.h"
#include "utils/geo_distance.h"

using RouteService::fetchRouteSegmentPreview;

namespace {

constexpr GeoPoint berlin{52.52, 13.405}, potsdam{52.39, 13.064};
constexpr char route[] = "GET /router/route/v1/driving/*";
const double straightKm = std::round(ellipsoidDistanceKm(berlin, potsdam));

std::vector<GeoPoint> ends(GeoPoint start, GeoPoint end) {
    return {start, end};
}

class RouteServiceTest : public SandboxTest {
protected:
    RoutePreview fetch(GeoPoint start = berlin, GeoPoint end = potsdam) {
        return await(fetchRouteSegmentPreview(start, end));
    }

    sandbox::Marketplace market{server};
};

} // namespace

TEST_F(RouteServiceTest, AsksForTheRoadWithLongitudeFirstAndNoTokenAndReadsItsLine) {
    const RoutePreview preview = fetch({52.0, 13.25}, potsdam);
    ASSERT_EQ(server.requests().size(), 1u);
    const auto request = server.requests()[0];
    EXPECT_EQ(request.target,
        "/router/route/v1/driving/13.25,52.0;13.064,52.39?overview=full&geometries=geojson&alternatives=false");
    EXPECT_EQ(request.headers["user-agent"], "TilvanaApp/1.0");
    EXPECT_EQ(request.headers["accept"], "application/json");
    EXPECT_FALSE(request.headers.contains("authorization"));
    EXPECT_GT(preview.points.size(), 10u);
    EXPECT_EQ(preview.points.front(), (GeoPoint{52.0, 13.25}));
    EXPECT_GT(preview.distanceKm, 40);
}

TEST_F(RouteServiceTest, KeepsOnlyThePointsOfTheLineThatLieOnTheGlobe) {
    server.script(route, {Reply::json(Json::parse(R"({"code": "Ok", "routes": [{"distance": "12345", "duration": 900,
        "geometry": {"coordinates": [[13.4, 52.5], [0, 0], [200, 10], [" 13,41", "52,51"], [true, 1], [13.5]]}}]})"))});
    const RoutePreview preview = fetch();
    EXPECT_EQ(preview.points, (std::vector<GeoPoint>{{52.5, 13.4}, {52.51, 13.41}}));
    EXPECT_DOUBLE_EQ(preview.distanceKm, 12.345);
    EXPECT_DOUBLE_EQ(preview.durationMin, 15);

    server.script(route, {Reply::json(Json::parse(R"({"code": "Ok", "routes": [{"distance": 8000}]})"))});
    const RoutePreview bare = fetch();
    EXPECT_EQ(bare.points, ends(berlin, potsdam));
    EXPECT_DOUBLE_EQ(bare.distanceKm, 8);
    EXPECT_DOUBLE_EQ(bare.durationMin, straightKm / 55 * 60) << "The straight line's time";
}

TEST_F(RouteServiceTest, AnyFailureGivesTheStraightLineAtFiftyFiveKmPerHour) {
    const sandbox::Script failures[]{
        {Reply::json(Json::parse(R"({"code": "NoRoute", "routes": []})"))},
        {Reply::json(Json::parse(R"({"code": "Ok", "routes": []})"))},
        {Reply::json(Json::parse(R"({"code": "Ok", "routes": [7]})"))},
        {Reply{200, "not json"}},
        {Reply::json(Json::parse(R"({"code": "Ok"})"), 500)},
        {.delivery = Delivery::Dropped},
    };
    for (const auto& failure : failures) {
        server.script(route, failure);
        const RoutePreview preview = fetch();
        EXPECT_EQ(preview.points, ends(berlin, potsdam));
        EXPECT_EQ(preview.distanceKm, straightKm);
        EXPECT_DOUBLE_EQ(preview.durationMin, straightKm / 55 * 60);
    }

    server.script(route, {.delivery = Delivery::Held});
    auto slow = fetchRouteSegmentPreview(berlin, potsdam);
    advance(RouteService::timeout - 1ms);
    EXPECT_FALSE(slow.isReady());
    advance(1ms);
    EXPECT_EQ(await(std::move(slow)).distanceKm, straightKm);
    release();
}

TEST_F(RouteServiceTest, AnInvalidEndIsNeverSent) {
    const RoutePreview preview = fetch({0, 0}, potsdam);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(preview.points, ends({0, 0}, potsdam));
}
