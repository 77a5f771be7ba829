// The direct search for a driver with many drivers around the pickup. Each case runs beside a baseline of the same
// work on a list of three drivers.
#include "benchmarks/bench.h"
#include "components/order_sheet/order_details_modal.h"
#include "sandbox/order_seed.h"

namespace {

constexpr char roads[] = "GET /router/route/v1/driving/*";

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

void scriptDrivers(Bench& bench, qint64 count) {
    bench.server.script("GET /api/orders/*/available-drivers",
        {Reply::json({{"success", true}, {"drivers", manyDrivers(static_cast<int>(count))}})});
}

/// The order sheet in find-driver mode, its list loaded with that many drivers and their roads measured.
std::shared_ptr<OrderDetailsModal> openSearch(Bench& bench, int driverCount) {
    bench.startSignedIn();
    bench.advance(10s);
    scriptDrivers(bench, driverCount);
    const auto sheet = std::make_shared<OrderDetailsModal>(OrderSheetParameters{
        .order = {{"id", sandbox::SeededOrder::directSearch}, {"status", "confirmed"}, {"kordano", 1}},
        .numberFormat = "en",
    });
    OrvantaBottomSheet::open(sheet, {.sheetTitle = "Order"});
    bench.settle();
    bench.tap("Find Driver", 0);
    if (sheet->parts().drivers->drivers().size() != static_cast<size_t>(driverCount))
        throw std::runtime_error{"The drivers were not loaded"};
    return sheet;
}

void DriverListSortOrFilterChange(benchmark::State& state) {
    Bench bench{state};
    const auto sheet = openSearch(bench, static_cast<int>(state.range(0)));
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

/// One reply of the routing service, from its arrival to the painted list that shows its distance. A load measures
/// thirty drivers, three at a time, so each load of the list gives the next few dozen replies.
void DriverRoadReply(benchmark::State& state) {
    Bench bench{state};
    const auto sheet = openSearch(bench, static_cast<int>(state.range(0)));
    const std::shared_ptr<DriverSearch> search = sheet->parts().drivers;
    for (auto _ : state) {
        if (bench.server.heldCount() == 0) {
            // Each measured driver's road, and the road from the pickup to the delivery point.
            const auto replies = std::min<qint64>(state.range(0), DriverSearch::measuredDrivers) + 1;
            for (qint64 reply = 0; reply < replies; ++reply)
                bench.server.script(roads, {.delivery = Delivery::Held});
            scriptDrivers(bench, state.range(0));
            search->spawn(search->loadAvailableDrivers());
            bench.settle();
        }
        bench.timeFrame([&] { bench.releaseOldest(); });
    }
    bench.release();
}

} // namespace

BENCHMARK(DriverListSortOrFilterChange)
    ->Arg(3)
    ->Arg(500)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DriverRoadReply)->Arg(3)->Arg(500)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
