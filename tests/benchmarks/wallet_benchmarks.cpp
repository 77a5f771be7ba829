#include "benchmarks/bench.h"

#include <QWheelEvent>

// Each runs with a list of that length and with an empty one, its baseline.
namespace {

void fillWallet(sandbox::Account& buyer, int count) {
    buyer.walletTransactions.clear();
    for (int id = 1; id <= count; ++id) {
        buyer.walletTransactions.push_back({{"id", id}, {"type", id % 3 ? "payment" : "topup"},
            {"amount", 10 + id % 250}, {"description", QString{"Movement %1"}.arg(id)},
            {"created_at", "2025-03-05T10:00:00Z"}});
    }
}

void fillHistory(sandbox::Account& buyer, int count) {
    buyer.orders.clear();
    for (int id = 1; id <= count; ++id) {
        const Json item{{"name", "Elstar Apples"}, {"quantity", 2.5}};
        buyer.orders.push_back({{"id", id}, {"total_amount", 120.5}, {"status", id % 2 ? "delivered" : "pending"},
            {"created_at", "2024-03-01T14:30:00"}, {"items", Json::Array{item, item, item}}});
    }
}

void wheelAt(Bench& bench, QPoint point) {
    QWheelEvent notch{point, point, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false};
    QWidget* target = bench.window().childAt(point);
    bench.timeFrame([&] {
        while (target && !(QCoreApplication::sendEvent(target, &notch) && notch.isAccepted()))
            target = target->parentWidget();
    });
}

/// Over the middle of the sheet panel, where the lists are. Both begin with the newest entry.
constexpr QPoint overTheSheet{1500, 700};

void WalletReplyToPaintedSheet(benchmark::State& state) {
    Bench bench{state};
    fillWallet(bench.market.buyer(), static_cast<int>(state.range(0)));
    bench.startSignedIn();
    for (auto _ : state) {
        bench.server.script("GET /api/wallet", {.delivery = Delivery::Held});
        bench.home().account->showPaymentMethods();
        bench.settle();
        bench.timeFrame([&] { bench.release(); });
        OrvantaBottomSheet::closeAll();
        bench.settle();
    }
}

void OpeningAllWalletMovements(benchmark::State& state) {
    Bench bench{state};
    fillWallet(bench.market.buyer(), std::max<int>(1, state.range(0)));
    bench.startSignedIn();
    bench.home().account->showPaymentMethods();
    bench.settle();
    for (auto _ : state) {
        bench.timeFrame([&] { bench.tap("View All"); });
        bench.tap("Payment Methods");
    }
}

void ScrollFrameInAllWalletMovements(benchmark::State& state) {
    Bench bench{state};
    fillWallet(bench.market.buyer(), std::max<int>(1, state.range(0)));
    bench.startSignedIn();
    bench.home().account->showPaymentMethods();
    bench.settle();
    bench.tap("View All");
    for (auto _ : state)
        wheelAt(bench, overTheSheet);
    if (state.range(0) > 1 && !bench.findAll("Movement 1").isEmpty())
        state.SkipWithError("The list did not scroll");
}

void HistoryReplyToPaintedList(benchmark::State& state) {
    Bench bench{state};
    fillHistory(bench.market.buyer(), static_cast<int>(state.range(0)));
    bench.startSignedIn();
    for (auto _ : state) {
        bench.server.script("GET /api/orders", {.delivery = Delivery::Held});
        bench.home().account->showTransactionHistory();
        bench.settle();
        bench.timeFrame([&] { bench.release(); });
        OrvantaBottomSheet::closeAll();
        bench.settle();
    }
}

void ScrollFrameInHistory(benchmark::State& state) {
    Bench bench{state};
    fillHistory(bench.market.buyer(), static_cast<int>(state.range(0)));
    bench.startSignedIn();
    bench.home().account->showTransactionHistory();
    bench.settle();
    for (auto _ : state)
        wheelAt(bench, overTheSheet);
    if (state.range(0) > 0 && !bench.findAll("#" + QString::number(state.range(0))).isEmpty())
        state.SkipWithError("The list did not scroll");
}

} // namespace

BENCHMARK(WalletReplyToPaintedSheet)->Arg(0)->Arg(5000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpeningAllWalletMovements)->Arg(1)->Arg(5000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollFrameInAllWalletMovements)
    ->Arg(1)
    ->Arg(5000)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HistoryReplyToPaintedList)->Arg(0)->Arg(1000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollFrameInHistory)->Arg(0)->Arg(1000)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
