#include "journeys/journey.h"
#include "sandbox/order_seed.h"
#include "services/design/desktop_sheet_navigator.h"

namespace {

constexpr char selectDriver[] = "POST /api/orders/*/select-driver";
constexpr qint64 grainOrder = sandbox::SeededOrder::directSearch;

class DriversJourney : public Journey {
protected:
    void openGrainOrder() {
        order().set("order_date", QDateTime::currentDateTime().toString(Qt::ISODate));
        startSignedIn();
        tap("Orders", 0);
        tap("View Details", 0);
        tap("Find Driver", 0);
    }

    Json& order() {
        for (Json& each : market.buyer().pastOrders) {
            if (each["id"] == grainOrder)
                return each;
        }
        throw std::out_of_range("No such order");
    }

    std::vector<sandbox::Request> selections() const { return server.requests(selectDriver); }
};

} // namespace

TEST_F(DriversJourney, TheBuyerPicksAFreeDriverDirectly) {
    openGrainOrder();
    EXPECT_TRUE(sees("Required wagon: Grain"));
    EXPECT_TRUE(sees("6 drivers • 6 free • 0 occupied")) << "Only grain wagons, and only free ones";
    EXPECT_TRUE(sees("grain_tipper")) << "A row names the vehicle in the driver's own word, not its category";
    EXPECT_EQ(server.requests("GET /api/orders/1063/available-drivers")[0].query.toString(),
        "radius_km=100.0&include_occupied=true");
    EXPECT_FALSE(server.requests("GET /router/route/v1/driving/*").empty());
    screenshot("find-driver");

    tap("Free", 0);
    EXPECT_TRUE(sees("7 drivers • 6 free • 1 occupied"));
    tap("All");

    tap("@alpentrans", 0);
    EXPECT_TRUE(sees("Confirm Driver Selection"));
    EXPECT_TRUE(sees("Shipping cost ($1,240.00) will be charged automatically upon confirmation."));
    screenshot("driver-confirmation");
    tap("Select this Driver");

    ASSERT_EQ(selections().size(), 1u);
    EXPECT_EQ(selections()[0].json, Json::parse(R"({"driver_id": 606, "shipping_amount": 1240})"));
    EXPECT_TRUE(sees("⏳ Processing · $1240.00 charged via **** 4242"));
    EXPECT_TRUE(sees("Request sent · Driver confirming shortly"));
    EXPECT_EQ(order()["driver_id"], Json(606));
    EXPECT_EQ(market.buyer().charges.back(), 1240);
}

TEST_F(DriversJourney, AnOrderTooLargeForTheVehicleIsSplitThroughBothSheets) {
    openGrainOrder();
    tap("@lena.grain", 0);
    EXPECT_TRUE(sees("Vehicle Capacity Check"));
    EXPECT_TRUE(sees("Order doesn't fit in driver's vehicle"));
    EXPECT_TRUE(sees("125%"));
    const SheetEntry& capacity = TilvanaDesktopSheetStackController::instance().entries().back();
    EXPECT_EQ(capacity.options.sheetTitle, "Sheet 2") << "It has no title of its own";
    EXPECT_EQ(capacity.options.maxHeight, 520);
    screenshot("vehicle-capacity");
    tap("Split & Release Remainder");
    EXPECT_TRUE(sees("The remaining 6 t will be posted as a new auction for another driver."));
    screenshot("driver-split");
    tap("Split & Release Remainder");

    ASSERT_EQ(selections().size(), 1u);
    const Json body = selections()[0].json;
    EXPECT_EQ(body["driver_id"], Json(601));
    EXPECT_EQ(body["split_remaining_quantity"], Json(6.0));
    EXPECT_EQ(body["split_remaining_unit"], Json("t"));
    EXPECT_TRUE(sees("Split successful!"));
    EXPECT_EQ(order()["total_quantity"], Json(24.0));
}

TEST_F(DriversJourney, TwoConfirmationsOpenAtOnceSendOneSelection) {
    openGrainOrder();
    const auto chargesBefore = market.buyer().charges.size();
    tap("@alpentrans", 0);
    tap("Order #1063", 0);
    tap("@alpentrans", 0);
    ASSERT_TRUE(sees("Confirm Driver Selection"));

    server.script(selectDriver, {.delivery = Delivery::Held});
    tap("Select this Driver");
    tap("@alpentrans", 0);
    ASSERT_TRUE(sees("Confirm Driver Selection")) << "The tab opened first";
    EXPECT_FALSE(isEnabled("Select this Driver")) << "It waits for the selection that runs";
    release();
    EXPECT_FALSE(isEnabled("Select this Driver")) << "and then for the driver to answer";
    tap("Select this Driver");
    EXPECT_EQ(selections().size(), 1u);
    EXPECT_EQ(market.buyer().charges.size(), chargesBefore + 1) << "One shipping charge";
}

TEST_F(DriversJourney, TheBuyerSplitsAnOrderByHandWithAPreset) {
    openGrainOrder();
    tap("Split Order");
    EXPECT_TRUE(sees("30 t"));
    tap("1/3 · 2/3");
    EXPECT_EQ(textOf("Enter quantity (e.g. 15)"), "10");
    screenshot("manual-split");
    server.script("POST /api/auctions/*/split-order", {Reply::json({{"success", false}, {"error", "Try again"}}, 409)});
    tap("Create Split Order");
    EXPECT_TRUE(sees("Try again"));
    tap("Create Split Order");
    EXPECT_TRUE(sees("Split successful!")) << "The button works again after a refusal";

    const auto splits = server.requests("POST /api/auctions/*/split-order");
    ASSERT_EQ(splits.size(), 2u);
    EXPECT_EQ(splits[1].json,
        Json::parse(R"({"section_index": 0, "section_capacity": 10, "overflow_quantity": 20, "split_unit": "t"})"));
    EXPECT_EQ(server.requests("POST /api/orders/1063/auction")[0].json, Json::parse(R"({"duration_minutes": 60})"));
    tap("Close");
    tap("Split Order");
    EXPECT_TRUE(sees("10 t")) << "The sheet offers the order as it now is";
}
