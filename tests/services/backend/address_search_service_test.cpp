#include "services/backend/address_search_service.h"
#include "support/sandbox_test.h"

using AddressSearchService::searchAddresses;
using AddressSearch = SandboxTest;

TEST_F(AddressSearch, SendsTheQueryAsTypedAndKeepsTheOrderOfTheHits) {
    EXPECT_TRUE(await(searchAddresses("ab")).empty());
    EXPECT_TRUE(await(searchAddresses("    ")).empty());
    EXPECT_TRUE(server.requests().empty());

    server.script("*", {Reply{.body = R"([{"lat":"48.5","lon":9.25},{"lat":"north"}])"}});
    const auto hits = await(searchAddresses(" A&ö+1,#"));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(std::pair(hits[0].latitude, hits[0].longitude), std::pair(48.5, 9.25));
    EXPECT_EQ(std::pair(hits[1].latitude, hits[1].longitude), std::pair(0.0, 0.0));

    const auto request = server.requests().at(0);
    EXPECT_EQ(request.target,
        "/geocoder/"
        "search?q=%20A%26%C3%B6%2B1%2C%23&format=json&limit=5&addressdetails=1&extratags=1&accept-language=en");
    EXPECT_EQ(request.headers["user-agent"], "TilvanaApp/1.0.0");
    EXPECT_EQ(request.headers["accept-language"], "en");
    EXPECT_FALSE(request.headers.contains("content-type"));
}

TEST_F(AddressSearch, AnyFailureEmptiesTheWholeResult) {
    const sandbox::Script scripts[]{
        {Reply{429, "[{}]"}},
        {Reply{203, R"([{"lat":"48.5","lon":9.25}])"}},
        {Reply{204, R"([{"lat":"48.5","lon":9.25}])"}},
        {Reply{299, "[{}]"}},
        {Reply{200, "{}"}},
        {Reply{200, "[{},7]"}},
        {Reply{200, R"([{},{"address":{"postcode":89073}}])"}},
        {.delivery = Delivery::Dropped},
    };
    for (const auto& script : scripts) {
        server.script("*", script);
        EXPECT_TRUE(await(searchAddresses("Ulm")).empty());
    }
}

TEST(AddressSuggestion, IsLabelledByThePartsThatItHas) {
    const std::pair<QByteArray, QString> cases[]{
        {R"({"road":"Way","house_number":"4","postcode":"89073","city":"Ulm","town":"X","country":"Germany"})",
            "Way 4, 89073, Ulm, Germany"},
        {R"({"street":"Way","city":null,"village":"Au"})", "Way, Au"},
        {R"({"road":"","street":"Way","house_number":"4","country":"Germany"})", "Germany"},
        {"null", "Somewhere"},
    };
    for (const auto& [address, label] : cases) {
        const Json hit{{"address", Json::parse(address)}, {"display_name", "Somewhere"}};
        EXPECT_EQ(AddressSuggestion::fromJson(hit).displayName, label);
    }
}
