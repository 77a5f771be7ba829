#include "components/live_location/live_location_modal.h"
#include "journeys/journey.h"

namespace {

constexpr char driverLocation[] = "GET /api/orders/7001/driver-location";

} // namespace

class LiveLocationJourney : public Journey {
protected:
    void SetUp() override {
        market.buyer().orders.push_back(order);
        startSignedIn();
    }

    /// As the order sheet's "Live Location" button does.
    void openLiveLocation() {
        showLiveLocation({.orderId = 7001, .order = order});
        settle();
        advance(LiveLocationFlow::recentreDelay);
    }

    Json order{{"id", 7001}, {"driver_id", 501}, {"status", "shipped"}, {"delivery_city", "Berlin"}};
};

TEST_F(LiveLocationJourney, TheDriverIsFollowedThroughAFailedRefresh) {
    openLiveLocation();
    EXPECT_TRUE(sees("Live Location"));
    EXPECT_TRUE(sees("0s ago"));
    screenshot("live-location");

    server.script(driverLocation, {.reply = Reply::refusal(503, "Service Unavailable")});
    advance(30s);
    EXPECT_TRUE(sees("30s ago")) << "The last position stays, with its age";
    screenshot("live-location-failed-refresh");

    advance(30s + LiveLocationFlow::recentreDelay);
    EXPECT_TRUE(sees("0s ago"));
    EXPECT_EQ(server.requests(driverLocation).size(), 3u);
}
