#include "benchmarks/bench.h"
#include "benchmarks/large_catalogue.h"

#include <QKeyEvent>

namespace {

void ReapplyScreenOf200Widgets(benchmark::State& state) {
    Bench bench{state};
    Notifier changes;
    int counter = 0;
    bench.show(Builder{[&] {
        watch(changes);
        return Column{each(std::views::iota(0, 40), [&](int row) {
            const Text value{QString::number(row == 20 ? counter : row)};
            return Box{{.color = Colors::white, .radius = 8}, Row{IconView{Icon::Tag}, Expanded{Text{"Label"}}, value}};
        })};
    }});
    for (auto _ : state) {
        ++counter;
        bench.timeFrame([&] { changes.changed(); });
    }
    state.counters["widgets"] = bench.window().findChildren<QWidget*>().size();
}

void ReplyOf10000ProductsToFirstCards(benchmark::State& state) {
    Bench bench{state};
    growCatalogue(bench.market, 10'000);
    for (auto _ : state) {
        bench.startUntilTheReplyIsDue();
        bench.timeFrame([&] {
            bench.server.release();
            while (bench.home().catalogue->isLoadingProducts())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
    }
}

/// The catalogue's reply as the sandbox sends it, in bytes.
double catalogueReplySize(const sandbox::Marketplace& market) {
    const Json reply{{"success", true}, {"products", market.products}, {"count", market.products.size()}};
    return static_cast<double>(reply.dump().size());
}

/// How far the peak of the resident memory rises above what was resident before, from the moment the catalogue's
/// reply is let go to the moment its products are loaded. Its time is the interface thread's.
std::pair<double, double> readingPeakGrowth(Bench& bench) {
    bench.startUntilTheReplyIsDue();
    waitUntil([&] { return bench.server.heldCount() == 1; }); // The reply is ready to send.
    malloc_trim(0);
    resetPeakMemory();
    const double before = statusMegabytes("VmRSS:");
    const double start = threadSeconds();
    bench.server.release();
    while (bench.home().catalogue->isLoadingProducts())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return {statusMegabytes("VmHWM:") - before, threadSeconds() - start};
}

/// A catalogue reply of 20 MB against one of 1 MB, read the same way in the same run.
void PeakMemoryWhileReadingACatalogueReplyOf20MB(benchmark::State& state) {
    Bench bench{state};
    growCatalogue(bench.market, 1000);
    const double perProduct = catalogueReplySize(bench.market) / 1000;
    const auto countFor = [&](double megabytes) {
        return static_cast<qsizetype>(megabytes * 1024 * 1024 / perProduct);
    };
    growCatalogue(bench.market, static_cast<int>(countFor(20)));
    const Json::Array large = bench.market.products;
    const Json::Array small{large.begin(), large.begin() + countFor(1)};
    double smallGrowth = 0;
    double largeGrowth = 0;
    double largestGrowth = 0;
    for (auto _ : state) {
        bench.market.products = small;
        smallGrowth += readingPeakGrowth(bench).first;
        bench.market.products = large;
        const auto [growth, seconds] = readingPeakGrowth(bench);
        largeGrowth += growth;
        largestGrowth = std::max(largestGrowth, growth);
        state.SetIterationTime(seconds);
    }
    const double count = static_cast<double>(state.iterations());
    bench.market.products = small;
    const double smallReply = catalogueReplySize(bench.market) / 1024 / 1024;
    bench.market.products = large;
    const double largeReply = catalogueReplySize(bench.market) / 1024 / 1024;
    state.counters["1MB_reply_MB"] = smallReply;
    state.counters["1MB_reply_peak_growth_MB"] = smallGrowth / count;
    state.counters["1MB_reply_growth_per_byte"] = smallGrowth / count / smallReply;
    state.counters["20MB_reply_MB"] = largeReply;
    state.counters["20MB_reply_peak_growth_MB"] = largeGrowth / count;
    state.counters["20MB_reply_largest_peak_growth_MB"] = largestGrowth;
    state.counters["20MB_reply_growth_per_byte"] = largeGrowth / count / largeReply;
}

void typeInSearch(benchmark::State& state, int productCount) {
    // Nearly every one of these keys replaces all cards.
    const QString keys = "chee\b\b\b\bora\b\b\bwi\b\bju\b\b";
    Bench bench{state};
    if (productCount == 0)
        bench.market.products.clear();
    bench.browse(productCount);
    QWidget& field = bench.find("Search products...");
    field.setFocus();
    bench.settle(); // The focus ring and the caret are painted when the focus moves, not at the first key.
    for (int index = 0; auto _ : state) {
        const QChar character = keys[index++ % keys.size()];
        QKeyEvent key{QEvent::KeyPress, character == '\b' ? Qt::Key_Backspace : Qt::Key_unknown, {}, character};
        bench.timeFrame([&] { QCoreApplication::sendEvent(&field, &key); });
    }
}

void KeystrokeAmong10000Products(benchmark::State& state) {
    typeInSearch(state, 10'000);
}

/// The baseline of the one above: the same keys in a catalogue without products.
void KeystrokeAmongNoProducts(benchmark::State& state) {
    typeInSearch(state, 0);
}

void ScrollFrameWith1000Cards(benchmark::State& state) {
    Bench bench{state};
    bench.browse(10'000);
    while (bench.home().catalogue->visibleProductCount() < 1000)
        bench.home().catalogue->showMore();
    bench.settle();
    const QPoint overTheGrid{600, 600};
    for (auto _ : state) {
        QWheelEvent notch{overTheGrid, overTheGrid, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false};
        QWidget* target = bench.window().childAt(overTheGrid);
        bench.timeFrame([&] {
            // Qt hands only the system's own wheel events on to a parent.
            while (target && !(QCoreApplication::sendEvent(target, &notch) && notch.isAccepted()))
                target = target->parentWidget();
        });
    }
    if (!bench.find("Welcome back, @demo!").visibleRegion().isEmpty())
        state.SkipWithError("The page did not scroll");
}

} // namespace

BENCHMARK(ReapplyScreenOf200Widgets)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReplyOf10000ProductsToFirstCards)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryWhileReadingACatalogueReplyOf20MB)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeAmongNoProducts)->Iterations(88)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeAmong10000Products)->Iterations(88)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollFrameWith1000Cards)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
