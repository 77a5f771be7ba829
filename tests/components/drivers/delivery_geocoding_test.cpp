#include "components/drivers/delivery_geocoding.h"
#include "sandbox/marketplace.h"
#include "support/sandbox_test.h"

namespace {

constexpr char search[] = "GET /geocoder/search";

const Json order{{"id", 7},
    {"shipping_address",
        Json{{"street", "Pappelallee"}, {"house_number", "78"}, {"postal_code", "10437"}, {"city", "Berlin"},
            {"country", "Germany"}}}};

Reply hits(const char* json) {
    return Reply::json(Json::parse(json));
}

class DeliveryGeocoding : public SandboxTest {
protected:
    sandbox::Marketplace market{server};
};

} // namespace

TEST_F(DeliveryGeocoding, AsksByThePartsOfTheAddressThenByItsWholeText) {
    server.script(search, {hits("[]")});
    server.script(search, {hits(R"([{"lat": "52.5432", "lon": 13.4136}, {"lat": 1, "lon": 1}])")});
    EXPECT_EQ(await(geocodeDeliveryCoordinates(order)), (GeoPoint{52.5432, 13.4136}));
    const auto asked = server.requests(search);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].target,
        "/geocoder/search?format=json&limit=1&addressdetails=1&street=Pappelallee%2078&postalcode=10437&city=Berlin"
        "&country=Germany");
    EXPECT_EQ(asked[1].target,
        "/geocoder/search?format=json&limit=1&q=Pappelallee%2C%2078%2C%2010437%2C%20Berlin%2C%20Germany");
    EXPECT_EQ(asked[0].headers["user-agent"], "TilvanaApp/1.0");
    EXPECT_EQ(asked[0].headers["accept"], "application/json");
    EXPECT_FALSE(asked[0].headers.contains("authorization"));
}

TEST_F(DeliveryGeocoding, AFailedRequestEndsTheSearchWhileARefusalOrAHitAtZeroTriesTheText) {
    // The sandbox's geocoder knows Berlin by name.
    constexpr GeoPoint berlin{52.517, 13.389};
    const std::pair<sandbox::Script, std::optional<GeoPoint>> firstAnswers[]{
        {{.delivery = Delivery::Dropped}, std::nullopt},
        {{Reply{200, "not json"}}, std::nullopt},
        {{Reply::refusal(503, "Busy")}, berlin},
        {{hits(R"([{"lat": 0, "lon": "0"}])")}, berlin},
        {{hits(R"({"lat": 52.5})")}, berlin},
    };
    for (const auto& [answer, found] : firstAnswers) {
        server.clearRequests();
        server.script(search, answer);
        EXPECT_EQ(await(geocodeDeliveryCoordinates(order)), found);
        EXPECT_EQ(server.requests(search).size(), found ? 2u : 1u);
    }

    server.clearRequests();
    server.script(search, {.delivery = Delivery::Held});
    auto slow = geocodeDeliveryCoordinates(order);
    advance(deliveryGeocodeTimeout);
    EXPECT_EQ(await(std::move(slow)), std::nullopt);
    EXPECT_EQ(server.requests(search).size(), 1u) << "A time-out is a failure";
    release();
}

TEST_F(DeliveryGeocoding, AnAddressPartThatSaysNullIsPassedOver) {
    const Json address{{"street", "null"}, {"address_line1", "Pappelallee"}, {"zip", "10437"}, {"city", " NULL "}};
    const auto structured = structuredDeliveryQuery(address);
    ASSERT_TRUE(structured);
    QStringList sent;
    for (const auto& [name, value] : *structured)
        sent << name + '=' + value;
    EXPECT_EQ(sent,
        QStringList({"format=json", "limit=1", "addressdetails=1", "street=Pappelallee", "postalcode=10437"}));
}

TEST_F(DeliveryGeocoding, AnOrderWithoutAddressIsNotAskedFor) {
    EXPECT_EQ(await(geocodeDeliveryCoordinates(Json{{"id", 7}, {"address", "Pappelallee 78, Berlin"}})), std::nullopt);
    EXPECT_TRUE(server.requests(search).empty());
    EXPECT_EQ(await(resolveDeliveryCoordinatesForMap(Json{{"id", 7}}, {})), (GeoPoint{51.1657, 10.4515}));
}
