// The direct search for a driver with many drivers around the pickup, beside a baseline of the same work on an
// empty list.
#include "benchmarks/bench.h"
#include "components/order_sheet/order_details_modal.h"

namespace {

Json::Array manyDrivers(int count) {
    static const char* wagons[] = {"grain", "grain_tipper", "dry_bulk", "refrigerated"};
    Json::Array drivers;
    for (int index = 0; index < count; ++index) {
        drivers.push_back({
            {"id", 1 + index},
            {"username", QString("driver%1").arg(index)},
            {"vehicle_type", wagons[index % std::size(wagons)]},
            {"rating", 3.5 + index % 15 / 10.0},
            {"latitude", 50.0 + index % 97 * 0.05},
            {"longitude", 9.0 + index % 89 * 0.07},
            {"is_occupied", index % 5 == 0},
            {"price_per_km", 1.2 + index % 9 * 0.1},
            {"sections_count", index % 4},
            {"free_sections", index % 3},
        });
    }
    return drivers;
}

void DriverListSortOrFilterChange(benchmark::State& state) {
    Bench bench{state};
    bench.startSignedIn();
    bench.advance(10s);
    bench.server.script("GET /api/orders/*/available-drivers",
        {Reply::json({{"success", true}, {"drivers", manyDrivers(static_cast<int>(state.range(0)))}})});
    const auto sheet = std::make_shared<OrderDetailsModal>(OrderSheetParameters{
        .order = {{"id", 1063}, {"status", "confirmed"}, {"kordano", 1}, {"pickup_lat", 52.52}, {"pickup_lng", 13.4}},
        .numberFormat = "en",
    });
    OrvantaBottomSheet::open(sheet, {.sheetTitle = "Order"});
    bench.advance(5s);
    DriverListChoice& choice = *sheet->parts().drivers->sharedChoice();
    const DriverSort sorts[] = {DriverSort::Status, DriverSort::Distance, DriverSort::Wagon};
    for (int index = 0; auto _ : state) {
        bench.timeFrame([&] {
            if (++index % 4 == 0)
                choice.toggleHidesOccupied();
            else
                choice.setSort(sorts[index % std::size(sorts)]);
        });
    }
}

} // namespace

BENCHMARK(DriverListSortOrFilterChange)
    ->Arg(0)
    ->Arg(500)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
