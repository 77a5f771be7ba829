#include "components/orders/quantity_rules.h"

#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

Json itemsOf(std::initializer_list<std::pair<double, const char*>> lines) {
    Json::Array items;
    for (const auto& [quantity, unit] : lines)
        items.push_back({{"quantity", quantity}, {"unit", unit}});
    return {{"items", items}};
}

} // namespace

TEST(QuantityRules, AQuantityKeepsOnlyItsDigits) {
    const std::pair<Json, double> cases[] = {
        {"12,5", 12.5},
        {"1 200 kg", 1200},
        {"1,234.5", 1},
        {"kg", 1},
        {"", 1},
        {nullptr, 1},
        {true, 1},
        {7, 7},
        {"-5", 5},
        {-5, -5},
    };
    for (const auto& [value, quantity] : cases)
        EXPECT_EQ(parseQuantity(value), quantity) << value.dump().constData();
}

TEST(QuantityRules, ItemsAddUpOnlyInUnitsThatCanBeAdded) {
    const struct {
        Json order;
        double quantity;
        const char* unit;
    } cases[] = {
        {itemsOf({{5, "kg"}, {2, "t"}}), 2005, "kg"},
        {itemsOf({{5, "KG"}, {2, " kg "}}), 7, "KG"},
        {itemsOf({{500, "g"}, {2, "lb"}}), 0.5 + 2 * 0.453592, "kg"},
        {itemsOf({{2, "m³"}, {500, "l"}}), 2.5, "m³"},
        {itemsOf({{3, "crate"}, {2, "kg"}}), 5, "kg"},
        {itemsOf({{2, "t"}, {1, "m3"}}), 3, "kg"},
        {itemsOf({}), 0, "kg"},
        {Json{{"total_quantity", 18}, {"quantity_unit", "t"}}.merged(itemsOf({{1, "kg"}})), 18, "t"},
        {Json{{"total_quantity", 18}, {"quantity_unit", ""}}.merged(itemsOf({{1, "kg"}, {2, "kg"}})), 3, "kg"},
        {Json{{"items", Json::Array{Json{{"name", "Kale"}}}}}, 1, "kg"},
    };
    for (const auto& [order, quantity, unit] : cases) {
        const OrderQuantity total = orderTotalQuantity(order);
        EXPECT_DOUBLE_EQ(total.quantity, quantity) << order.dump().constData();
        EXPECT_EQ(total.unit, unit) << order.dump().constData();
    }
}

TEST(QuantityRules, UnitsConvertToKilogramsOrCubicMetres) {
    EXPECT_EQ(normalizeToBase(" T ", 2), 2000);
    EXPECT_EQ(normalizeToBase("crates", 7), 7);
    EXPECT_DOUBLE_EQ(normalizeToBase("ml", 500), 0.0005);
    EXPECT_TRUE(isVolumeUnit("L"));
    EXPECT_FALSE(isVolumeUnit("oz"));
    EXPECT_FALSE(isVolumeUnit(""));
    EXPECT_EQ(fmtQty(12.0), "12");
    EXPECT_EQ(fmtQty(12.34), "12.3");
    EXPECT_EQ(fmtQty(9.999), "10.00");
    EXPECT_EQ(fmtQty(0.5), "0.50");
}

TEST(QuantityRules, AnOrderIsSplitOnlyForAVehicleOfKnownSizeThatItDoesNotFit) {
    const Json thirtyTonnes{{"total_quantity", 30}, {"quantity_unit", "t"}};
    const Json truck{{"payload_capacity", 24000}, {"payload_unit", "kg"}};
    EXPECT_EQ(suggestedSplitForDriver(thirtyTonnes, truck), (SuggestedSplit{24, 6, "t"}));
    EXPECT_EQ(suggestedSplitForDriver({{"total_quantity", 20}, {"quantity_unit", "t"}}, truck), std::nullopt);
    EXPECT_EQ(suggestedSplitForDriver({{"total_quantity", 40}, {"quantity_unit", "m³"}},
                  {{"cargo_capacity", "30"}, {"cargo_unit", "m3"}}),
        (SuggestedSplit{30, 10, "m³"}));
    for (const Json& unknownSize : {Json{{"payload_unit", "t"}},
             Json{{"payload_capacity", "n/a"}, {"payload_unit", "t"}}, Json{{"payload_capacity", 24000}}})
        EXPECT_EQ(suggestedSplitForDriver(thirtyTonnes, unknownSize), std::nullopt) << unknownSize.dump().constData();
}

TEST(QuantityRules, TheVehicleIsMeasuredAsTheOrderIsAndTakesItsShareOfIt) {
    const Json truck{{"payload_capacity", "24 t"}, {"payload_unit", "t"}, {"cargo_capacity", 40}, {"cargo_unit", "m³"}};
    const auto byMass = vehicleCapacityFor(truck, "kg");
    ASSERT_TRUE(byMass);
    EXPECT_EQ(byMass->quantity, 24) << "Read as the split reads it, so that the capacity sheet and the split agree";
    EXPECT_EQ(vehicleCapacityFor(truck, " L ")->unit, "m³");
    EXPECT_FALSE(vehicleCapacityFor({{"payload_capacity", "n/a"}, {"payload_unit", "t"}}, "t"));

    EXPECT_EQ(splitOver({30, "t"}, 30000, 20000), (SuggestedSplit{20, 10, "t"}));
    EXPECT_EQ(splitOver({30, "t"}, 30000, 0), (SuggestedSplit{0, 30, "t"}));
}

TEST(QuantityRules, ADriverRecordMayCarryTheSplitItself) {
    const Json order{{"total_quantity", 30}, {"quantity_unit", "t"}};
    EXPECT_EQ(splitHintFromDriver(order, {{"remaining_qty", 6}}), (SuggestedSplit{24, 6, "t"}));
    EXPECT_EQ(splitHintFromDriver(order, {{"fitting_qty", 40}}), std::nullopt);
    EXPECT_EQ(splitHintFromDriver(order, {{"remaining_qty", 0}, {"overflow_quantity", 5}, {"split_unit", " kg "}}),
        (SuggestedSplit{25, 5, "kg"}));
}
