// The transport auction of an order with many bids. Each case runs beside a baseline of the same work on an auction
// that has no bids yet.
#include "benchmarks/bench.h"
#include "sandbox/order_seed.h"

namespace {

namespace SeededOrder = sandbox::SeededOrder;

/// Bids of every price, rating and experience, all of which have arrived.
void growBids(sandbox::Marketplace& market, int count) {
    sandbox::TransportAuction& auction = market.auctions[SeededOrder::transportBidding];
    auction.bids.clear();
    for (int index = 0; index < count; ++index) {
        auction.bids.push_back({
            {"id", 50'000 + index},
            {"driver_id", 900 + index},
            {"driver_username", QString("driver.%1").arg(index)},
            {"bid_amount", 120.0 + (index * 37) % 400},
            {"avg_rating", 3.0 + (index % 21) / 10.0},
            {"review_count", index % 40},
            {"completed_deliveries", (index * 13) % 500},
            {"estimated_delivery_time", 60 + index % 180},
            {"vehicle_type", "Box truck"},
            {"arrives_after", 0},
        });
    }
}

/// The order sheet of the auction, and over it the sheet of its bids.
void openBids(Bench& bench, int bidCount) {
    growBids(bench.market, bidCount);
    for (Json& order : bench.market.buyer().pastOrders) {
        if (order["id"] == SeededOrder::transportBidding)
            order.set("order_date", QDateTime::currentDateTime().addSecs(60).toString(Qt::ISODate));
    }
    bench.startSignedIn();
    bench.advance(10s);
    bench.tap("Orders", 0);
    bench.tap("View Details", 0);
    bench.tap(bidCount == 0 ? "Waiting for Drivers..." : QString("View %1 Drivers").arg(bidCount));
}

void AuctionCountdownTick(benchmark::State& state) {
    Bench bench{state};
    openBids(bench, static_cast<int>(state.range(0)));
    for (auto _ : state)
        bench.timeFrame([&] { bench.advance(1s); });
}

void BidsSortChange(benchmark::State& state) {
    Bench bench{state};
    openBids(bench, static_cast<int>(state.range(0)));
    const char* chips[] = {"Rating", "Deliveries", "Price"};
    for (int index = 0; auto _ : state)
        bench.timeFrame([&] { bench.tap(chips[++index % std::size(chips)]); });
}

} // namespace

BENCHMARK(AuctionCountdownTick)->Arg(0)->Arg(200)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BidsSortChange)->Arg(0)->Arg(200)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
