// The orders page and the order sheet with a buyer of many orders. Each case runs beside a baseline of the same
// work on nothing: no orders, or an empty sheet.
#include "benchmarks/bench.h"
#include "components/order_sheet/order_details_modal.h"
#include "components/orders/orders_list_rules.h"
#include "services/design/result_sheet.h"

#include <QApplication>

namespace {

/// Orders spread over the past year, in every status, with one to five items each.
void growOrders(sandbox::Marketplace& market, int count) {
    static const char* statuses[] = {"pending", "confirmed", "accepted", "shipped", "delivered", "completed", "waiting",
        "cancelled", "buyer_check_in", "refunded"};
    const QDateTime now = QDateTime::currentDateTime();
    Json::Array orders;
    for (int index = 0; index < count; ++index) {
        Json::Array items;
        for (int line = 0; line <= index % 5; ++line)
            items.push_back({{"name", QString("Produce %1").arg(line)}, {"quantity", 10 + line}, {"price", 1.5}});
        orders.push_back({
            {"id", 10'000 + index},
            {"status", statuses[index % std::size(statuses)]},
            {"order_date", now.addSecs(-index * 4'500).toString("yyyy-MM-ddTHH:mm:ss")},
            {"total_amount", 50.0 + index % 700},
            {"payment_status", index % 3 ? "paid" : "pending"},
            {"items", items},
        });
    }
    market.buyer().pastOrders = orders;
}

void openOrdersPage(Bench& bench, int orderCount) {
    growOrders(bench.market, orderCount);
    bench.startSignedIn();
    bench.advance(10s);
    bench.tap("Orders", 0);
    bench.advance(1s);
}

void OrdersReplyToFirstCards(benchmark::State& state) {
    Bench bench{state};
    openOrdersPage(bench, static_cast<int>(state.range(0)));
    OrdersTab& tab = *bench.home().ordersTab;
    for (auto _ : state) {
        bench.server.script("GET /api/orders", {.delivery = Delivery::Held});
        tab.invalidate();
        bench.settle();
        bench.timeFrame([&] {
            bench.server.release();
            while (tab.phase() == OrdersTab::Phase::Loading)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
    }
}

void OrdersMonthChange(benchmark::State& state) {
    Bench bench{state};
    openOrdersPage(bench, static_cast<int>(state.range(0)));
    OrdersTab& tab = *bench.home().ordersTab;
    const QStringList months{"all", monthKeyOf(QDate::currentDate()), monthKeyOf(QDate::currentDate().addMonths(-3))};
    for (int index = 0; auto _ : state)
        bench.timeFrame([&] { tab.setMonth(months[++index % months.size()]); });
}

void OrdersSortChange(benchmark::State& state) {
    Bench bench{state};
    openOrdersPage(bench, static_cast<int>(state.range(0)));
    OrdersTab& tab = *bench.home().ordersTab;
    const OrderSort sorts[] = {OrderSort::HighestPrice, OrderSort::Status, OrderSort::Newest};
    for (int index = 0; auto _ : state)
        bench.timeFrame([&] { tab.setSort(sorts[++index % std::size(sorts)]); });
}

/// The order with the most sections: a driver at the door with a QR code, waiting charges and items.
Json richOrder() {
    Json::Array items;
    for (int line = 0; line < 5; ++line)
        items.push_back({{"name", QString("Produce %1").arg(line)}, {"quantity", 10 + line}, {"price", 1.5}});
    return {{"id", 9'001}, {"status", "buyer_check_in"}, {"kordano", 1}, {"driver_id", 7},
        {"order_date", QDateTime::currentDateTime().addSecs(-7'200).toString(Qt::ISODate)}, {"total_amount", 455.0},
        {"securityCode", "4815"}, {"buyer_waiting_charges", 12.5}, {"buyer_waiting_seconds", 1'900},
        {"waiting_rate_per_hour", 30.0}, {"items", items}};
}

std::shared_ptr<Sheet> sheetFor(bool isEmpty, Json order) {
    if (isEmpty)
        return std::make_shared<ResultSheet>([](const Callback&) { return Column{}; });
    return std::make_shared<OrderDetailsModal>(OrderSheetParameters{.order = std::move(order), .numberFormat = "en"});
}

void OrderSheetOpening(benchmark::State& state) {
    Bench bench{state};
    openOrdersPage(bench, 2'000);
    bench.server.script("GET /api/orders/*", {.delivery = Delivery::Held});
    for (auto _ : state) {
        const auto sheet = sheetFor(state.range(0) == 0, richOrder());
        bench.timeFrame([&] { OrvantaBottomSheet::open(sheet, {.sheetTitle = "Order"}); });
        sheet->close();
        bench.settle();
    }
}

void OrderSheetCountdownTick(benchmark::State& state) {
    Bench bench{state};
    openOrdersPage(bench, 2'000);
    // The sheet's own refresh brings the same order, so that every tick re-applies the same sheet.
    Json awaited = richOrder().set("status", "waiting");
    bench.server.script("GET /api/orders/*", {.reply = sandbox::Reply::ok({{"order", awaited}})});
    const auto sheet = sheetFor(state.range(0) == 0, awaited);
    OrvantaBottomSheet::open(sheet, {.sheetTitle = "Order"});
    bench.settle();
    QWidget* focused = state.range(0) == 0 ? nullptr : &bench.find("Cancel Order");
    if (focused) {
        focused->setFocus();
        bench.settle(); // The focus ring is painted when the focus moves, not at the next tick.
    }
    for (auto _ : state) {
        // A second passes, so that the countdown's texts change; the tick itself is what is timed.
        bench.clock.advance(1s, [] {});
        bench.timeFrame([&] { sheet->changed(); });
    }
    if (focused && QApplication::focusWidget() != focused)
        state.SkipWithError("The tick took the focus away");
}

} // namespace

BENCHMARK(OrdersReplyToFirstCards)->Arg(0)->Arg(2'000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OrdersMonthChange)->Arg(0)->Arg(2'000)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OrdersSortChange)->Arg(0)->Arg(2'000)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OrderSheetOpening)->Arg(0)->Arg(1)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OrderSheetCountdownTick)->Arg(0)->Arg(1)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
