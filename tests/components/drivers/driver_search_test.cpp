#include "components/display/display_settings.h"
#include "components/drivers/driver_estimates.h"
#include "components/drivers/driver_search.h"
#include "components/money/charge_doubt_view.h"
#include "sandbox/marketplace.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"
#include "support/sandbox_test.h"

namespace {

constexpr char drivers[] = "GET /api/orders/*/available-drivers";
constexpr char roads[] = "GET /router/route/v1/driving/*";

Json order(qint64 id) {
    return {{"id", id}, {"kordano", 1}, {"status", "confirmed"}, {"pickup_lat", 52.52}, {"pickup_lng", 13.405},
        {"delivery_lat", 52.39}, {"delivery_lng", 13.064}};
}

Reply driversReply(const Json::Array& list) {
    return Reply::json({{"success", true}, {"drivers", list}, {"required_wagon_type", "grain"}});
}

Json::Array positionedDrivers(int count) {
    Json::Array list;
    for (int index = 1; index <= count; ++index)
        list.push_back(Json{
            {"id", index}, {"vehicle_type", "grain"}, {"latitude", 52.0 + index * 0.01}, {"longitude", 13.0}});
    return list;
}

class DriverSearchTest : public SandboxTest {
protected:
    DriverSearchTest() {
        ApiService::setAccessToken(market.buyer().token());
        for (const qint64 id : {7, 8})
            market.buyer().orders.push_back(order(id));
        session->attach({});
    }

    std::shared_ptr<OrderSession> session =
        std::make_shared<OrderSession>(OrderSession::Options{.order = order(7), .onOrderUpdated = [] {}});
    std::shared_ptr<SplitFamily> family = std::make_shared<SplitFamily>(session, Json::Array{});
    DriverSearches searches{session, family};
    sandbox::Marketplace market{server};

    /// As the order sheet does when a request leaves its outcome to the next read of the order.
    void readOrderAsTheSheetDoes() {
        const std::shared_ptr<OrderCharges>& charges = session->chargesOf(*session->shownId());
        const OrderCharges::ReadMark began = charges->beginRead();
        await(session->refresh());
        charges->takeOrderRead(began);
    }
};

} // namespace

TEST_F(DriverSearchTest, TheRadiusWidensWhileNoDriverIsFoundAndStopsAtAFailure) {
    const auto search = searches.forOrder(7);
    server.script(drivers, {driversReply({})});
    server.script(drivers, {driversReply({})});
    server.script(drivers, {driversReply(positionedDrivers(2))});
    await(search->loadAvailableDrivers());
    const auto asked = server.requests(drivers);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].query.toString(), "radius_km=100.0&include_occupied=true");
    EXPECT_EQ(asked[2].query.toString(), "radius_km=500.0&include_occupied=true");
    EXPECT_EQ(search->drivers().size(), 2u);
    EXPECT_EQ(search->requiredWagonType(), "grain");

    server.clearRequests();
    server.script(drivers, {driversReply({})});
    server.script(drivers, {Reply::json({{"success", false}, {"message", "Down"}}, 503)});
    await(search->loadAvailableDrivers());
    EXPECT_EQ(server.requests(drivers).size(), 2u);
    EXPECT_EQ(search->drivers().size(), 2u) << "A failed reply keeps what was shown";
    EXPECT_FALSE(search->isLoading());
}

TEST_F(DriverSearchTest, RoadsAreMeasuredForThirtyDriversThreeAtATime) {
    const auto search = searches.forOrder(7);
    server.script(drivers, {driversReply(positionedDrivers(45))});
    await(search->loadAvailableDrivers());
    settle();
    // Thirty drivers to the pickup, and the pickup to the delivery point.
    EXPECT_EQ(server.requests(roads).size(), 31u);
    EXPECT_EQ(search->leg1KmByDriverId().size(), 30u);
    EXPECT_FALSE(search->leg1KmByDriverId().contains(31));
    ASSERT_TRUE(search->roadPickupToDeliveryKm());
    EXPECT_GT(*search->roadPickupToDeliveryKm(), 0) << "To the buyer's saved address, which wins over the order's keys";

    server.clearRequests();
    for (int held = 0; held < 40; ++held)
        server.script(roads, {.delivery = Delivery::Held});
    server.script(drivers, {driversReply(positionedDrivers(45))});
    await(search->loadAvailableDrivers());
    settle();
    EXPECT_EQ(server.requests(roads).size(), 4u) << "The first group of three, and the road to the delivery point";
    release();
    settle();
}

TEST_F(DriverSearchTest, EachMemberOfAFamilyKeepsItsOwnDriversAndSelection) {
    const auto first = searches.forOrder(7);
    server.script(drivers, {driversReply(positionedDrivers(2))});
    await(first->loadAvailableDrivers());
    settle();

    session->show(order(8));
    const auto second = searches.forOrder(8);
    EXPECT_TRUE(second->drivers().empty()) << "The other member has not searched yet";
    EXPECT_TRUE(second->leg1KmByDriverId().isEmpty());
    EXPECT_EQ(searches.forOrder(7), first);
    EXPECT_EQ(first->drivers().size(), 2u);

    // A confirmation opened for the first member still acts on it.
    server.script("POST /api/orders/*/select-driver", {Reply::json({{"success", true}})});
    await(first->selectDriverDirectly(first->drivers()[0], std::nullopt));
    ASSERT_EQ(server.requests("POST /api/orders/*/select-driver").size(), 1u);
    EXPECT_EQ(server.requests("POST /api/orders/*/select-driver")[0].path, "/api/orders/7/select-driver");
    EXPECT_TRUE(first->hasDirectRequest());
    EXPECT_FALSE(second->hasDirectRequest());
    EXPECT_TRUE(session->order()["driver_id"].isNull()) << "The member shown is not touched";

    await(first->selectDriverDirectly(first->drivers()[1], std::nullopt));
    EXPECT_EQ(server.requests("POST /api/orders/*/select-driver").size(), 1u) << "Once requested, never again";
}

TEST_F(DriverSearchTest, ASplitGoesToTheOrdersAuctionFirstAndARefusalThereStopsTheSelection) {
    constexpr char splits[] = "POST /api/auctions/*/split-order";
    constexpr char selections[] = "POST /api/orders/*/select-driver";
    const auto search = searches.forOrder(7);
    const Json lena{{"id", 601}, {"username", "lena.grain"}, {"estimated_price", "85.5"}};
    Json auction{{"id", "55"}};
    search->setAuctionSource([&auction] { return auction; });

    server.script(splits, {Reply::json({{"success", false}}, 409)});
    await(search->selectDriverDirectlyWithSplit(lena, 1, "t", 6, 24));
    ASSERT_EQ(server.requests(splits).size(), 1u);
    EXPECT_EQ(server.requests(splits)[0].path, "/api/auctions/55/split-order");
    EXPECT_EQ(server.requests(splits)[0].json,
        Json::parse(R"({"section_index": 1, "section_capacity": 24, "overflow_quantity": 6, "split_unit": "t"})"));
    EXPECT_TRUE(server.requests(selections).empty()) << "The order is not assigned when its split was refused";
    EXPECT_FALSE(search->mayOffer()) << "A refusal is no proof that nothing was done: the order is read first";
    EXPECT_FALSE(search->isSelectionInDoubt());
    readOrderAsTheSheetDoes();
    EXPECT_TRUE(search->mayOffer());

    // Without an auction of its own, the selection splits the order.
    auction = Json();
    server.script(selections, {Reply::json({{"success", false}, {"message", "Busy"}}, 409)});
    await(search->selectDriverDirectlyWithSplit(lena, std::nullopt, "t", 6, 24));
    EXPECT_EQ(server.requests(splits).size(), 1u);
    ASSERT_EQ(server.requests(selections).size(), 1u);
    EXPECT_EQ(server.requests(selections)[0].json,
        Json::parse(R"({"driver_id": 601, "split_remaining_quantity": 6.0, "split_remaining_unit": "t",
            "shipping_amount": 85.5})"));

    readOrderAsTheSheetDoes();

    // A confirmation left open after its order sheet closed selects nothing.
    session->detach();
    await(search->selectDriverDirectly(lena, std::nullopt));
    await(search->selectDriverDirectlyWithSplit(lena, std::nullopt, "t", 6, 24));
    EXPECT_EQ(server.requests(selections).size(), 1u);
}

// A read of the order that began before a driver was asked lands after the request: the search neither offers a
// driver again nor sends a second request, until a read that began after it shows the order.
TEST_F(DriverSearchTest, AReadThatBeganBeforeARequestEndedOffersNoDriverAgain) {
    constexpr char selections[] = "POST /api/orders/*/select-driver";
    const auto search = searches.forOrder(7);
    const Json jan{{"id", 602}, {"username", "jan"}, {"estimated_price", 90}};
    server.script("GET /api/orders/7", {.delivery = Delivery::Held});
    Task<std::optional<Json>> older = session->refresh();
    settle();
    await(search->selectDriverDirectly(jan, std::nullopt));
    ASSERT_EQ(server.requests(selections).size(), 1u);
    readOrderAsTheSheetDoes();
    EXPECT_EQ(session->order()["driver_id"], Json(602));
    release();
    ASSERT_TRUE(await(std::move(older)));
    // The read that began before the request is not taken: the order is read afresh, and that read shows the driver.
    EXPECT_EQ(session->order()["driver_id"], Json(602)) << "Not the order as the older read saw it";
    EXPECT_FALSE(search->isRecordStale());
    EXPECT_FALSE(search->mayOffer());

    // Another sheet of the order, which the request did not lock, learns of the driver from the order.
    DriverSearches elsewhere{session, std::make_shared<SplitFamily>(session, Json::Array{})};
    const auto unlocked = elsewhere.forOrder(7);
    EXPECT_TRUE(unlocked->hasDirectRequest()) << "The record of the order, not the sheet's lock, holds it";
    EXPECT_FALSE(unlocked->mayOffer());
    await(unlocked->selectDriverDirectly(jan, std::nullopt));
    EXPECT_EQ(server.requests(selections).size(), 1u);

    readOrderAsTheSheetDoes();
    EXPECT_FALSE(search->isRecordStale());
    EXPECT_TRUE(unlocked->hasDirectRequest()) << "A read that began after it shows the driver";
}

// A split or a selection without a finished answer may have been made: it is left in doubt in its own words, nothing
// follows it, and nothing is offered again until the order, read again, tells.
TEST_F(DriverSearchTest, ASplitOrASelectionWithoutAFinishedAnswerIsLeftInDoubtInItsOwnWords) {
    constexpr char splits[] = "POST /api/auctions/*/split-order";
    constexpr char selections[] = "POST /api/orders/*/select-driver";
    const auto search = searches.forOrder(7);
    const std::shared_ptr<OrderCharges>& charges = session->chargesOf(7);
    const Json lena{{"id", 601}, {"username", "lena.grain"}, {"estimated_price", 85.5}};
    const Json free{{"id", 602}, {"username", "jan"}};
    search->setAuctionSource([] { return Json{{"id", 55}}; });
    const struct {
        const char* name;
        const char* request;
        sandbox::Script script;
        Json driver;
        bool splits;
        RequestKind kind;
        /// The order's auction made the split before the driver was asked.
        bool isSplitMade = false;
    } cases[] = {
        {"split lost", splits, {.delivery = Delivery::Dropped}, lena, true, RequestKind::Split},
        {"split answered 202", splits, {Reply::json({{"message", "Accepted for processing"}}, 202)}, lena, true,
            RequestKind::Split},
        {"split answered with a list", splits, {Reply{200, "[]", "application/json"}}, lena, true, RequestKind::Split},
        {"charging selection answered 500", selections, {Reply::refusal(500, "Down")}, lena, false,
            RequestKind::Payment},
        {"selection answered 204", selections, {Reply{204, "", "application/json"}}, free, false,
            RequestKind::DriverRequest},
        {"selection after the split answered 204", selections, {Reply{204, "", "application/json"}}, free, true,
            RequestKind::DriverRequest, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        server.clearRequests();
        server.script(row.request, row.script);
        if (row.isSplitMade)
            server.script(splits, {Reply::ok({{"split", Json{{"overflow_order_id", 8}}}})});
        if (row.splits)
            await(search->selectDriverDirectlyWithSplit(row.driver, std::nullopt, "t", 6, 24));
        else
            await(search->selectDriverDirectly(row.driver, std::nullopt));
        EXPECT_EQ(server.requests(row.request).size(), 1u);
        const bool isSplitInDoubt = row.splits && !row.isSplitMade;
        if (isSplitInDoubt)
            EXPECT_TRUE(server.requests(selections).empty()) << "No driver is asked after a split in doubt";
        EXPECT_TRUE(search->isSelectionInDoubt());
        EXPECT_EQ(charges->doubtKindOf(Money::Shipping), row.kind);
        await(search->selectDriverDirectly(free, std::nullopt));
        EXPECT_EQ(server.requests(selections).size(), isSplitInDoubt ? 0u : 1u) << "Nothing is sent again by itself";
        readOrderAsTheSheetDoes();
        EXPECT_FALSE(search->isSelectionInDoubt()) << "The read tells";
        EXPECT_TRUE(search->mayOffer());
    }
}

TEST_F(DriverSearchTest, MilesFollowTheCountryOfTheProgramsLocaleAndAChosenLanguageHasNone) {
    const auto search = searches.forOrder(7);
    const Json driver{{"id", 1}, {"distance_km", 160.9344}, {"price_per_km", 1}, {"price_per_mile", 2}};
    const auto shown = [&](const char* language, const char* device) {
        QLocale::setDefault(QLocale{device});
        DisplaySettings display;
        display.language = language;
        display.numberFormat = "en";
        display.apply();
        const EstimateContext context = search->estimateContext();
        return QStringList{*driverDistanceCompact(driver, context), driverPricingDetail(driver, context.usesMiles),
            QString::number(*driverEstimatedPrice(driver, context))}
            .join(" | ");
    };
    const auto restore = qScopeGuard([] {
        QLocale::setDefault(QLocale{"en_US"});
        setTextLocale("en");
    });
    constexpr char miles[] = "100 mi | $2.00/mi | 200";
    constexpr char kilometres[] = "161 km | $1.00/km | 160.93";
    const std::tuple<const char*, const char*, const char*> cases[]{
        {"system", "en_US", miles},
        // Not offered: the first English locale stands in, and its country is the United States.
        {"system", "en_GB", miles},
        {"system", "en_CA", kilometres},
        {"system", "de_DE", kilometres},
        // The German of Germany, the first that is offered.
        {"system", "de_US", kilometres},
        {"system", "es_MX", kilometres},
        // Neither the language nor the country is offered: the first locale of all.
        {"system", "ja_JP", miles},
        {"en", "en_US", kilometres},
        {"en", "en_GB", kilometres},
        {"de", "en_US", kilometres},
    };
    for (const auto& [language, device, expected] : cases)
        EXPECT_EQ(shown(language, device), expected) << language << " on " << device;
}
