#include "benchmarks/bench.h"
#include "benchmarks/large_catalogue.h"
#include "toolkit/http.h"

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
/// reply (or `reply` in its place) is let go to the moment its products are loaded. Its time is the interface thread's.
std::pair<double, double> readingPeakGrowth(Bench& bench, std::optional<Reply> reply = {}) {
    bench.startUntilTheReplyIsDue(std::move(reply));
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

/// A reply of tiny values: the text of the value at a place, and whether they are the members of one object.
struct TinyValues {
    const char* name;
    QByteArray (*value)(qsizetype index);
    bool isObject = false;
};

const TinyValues tinyValues[] = {
    {"zeros", [](qsizetype) { return QByteArray{"0"}; }},
    {"empty_objects", [](qsizetype) { return QByteArray{"{}"}; }},
    {"empty_lists", [](qsizetype) { return QByteArray{"[]"}; }},
    {"empty_strings", [](qsizetype) { return QByteArray{R"("")"}; }},
    {"nested_lists", [](qsizetype) { return QByteArray{"[[[[[[[[0]]]]]]]]"}; }},
    {"deepest_lists", [](qsizetype) { return QByteArray(127, '[') + '0' + QByteArray(127, ']'); }},
    {"one_key_objects", [](qsizetype) { return QByteArray{R"({"a":0})"}; }},
    {"distinct_strings", [](qsizetype index) { return '"' + QByteArray::number(index, 36) + '"'; }},
    {"keys", [](qsizetype index) { return '"' + QByteArray::number(index, 36) + "\":0"; }, true},
};

/// Tiny values, each with `spaces` after it, to just under `size`.
QByteArray tinyValuesText(const TinyValues& values, int spaces, qsizetype size) {
    QByteArray text;
    text.reserve(size);
    text += values.isObject ? '{' : '[';
    const QByteArray padding(spaces, ' ');
    for (qsizetype index = 0;; ++index) {
        const QByteArray value = values.value(index) + padding;
        if (text.size() + value.size() + 2 > size)
            break;
        if (index > 0)
            text += ',';
        text += value;
    }
    text += values.isObject ? '}' : ']';
    return text;
}

/// The densest text of these values under the bound of a long list that is still read: the most that it may cost.
QByteArray densestRead(const TinyValues& values) {
    const auto isRead = [&](int spaces) {
        try {
            Json::parse(tinyValuesText(values, spaces, Http::listReplySize));
            return true;
        } catch (const Failure&) {
            return false;
        }
    };
    if (isRead(0))
        return tinyValuesText(values, 0, Http::listReplySize);
    // Refused with `dense` spaces, read with `sparse`.
    int dense = 0;
    int sparse = 1;
    while (!isRead(sparse))
        dense = std::exchange(sparse, 2 * sparse);
    while (sparse - dense > 1) {
        const int middle = (dense + sparse) / 2;
        (isRead(middle) ? sparse : dense) = middle;
    }
    return tinyValuesText(values, sparse, Http::listReplySize);
}

/// For each kind of tiny value, the densest reply under the bound of a long list that is still read, in place of the
/// catalogue's: the worst cost per byte that a reply may have, against the catalogue's own.
void PeakMemoryWhileReadingTinyValuesUnderTheBound(benchmark::State& state) {
    Bench bench{state};
    std::vector<std::pair<const char*, QByteArray>> replies;
    for (const TinyValues& values : tinyValues)
        replies.emplace_back(values.name, densestRead(values));
    double worst = 0;
    for (auto _ : state) {
        for (const auto& [name, text] : replies) {
            const double megabytes = static_cast<double>(text.size()) / 1024 / 1024;
            const double perByte = readingPeakGrowth(bench, Reply{200, text}).first / megabytes;
            state.counters[QString{"%1_growth_per_byte"}.arg(name).toStdString()] = perByte;
            worst = std::max(worst, perByte);
        }
        state.SetIterationTime(0.001);
    }
    state.counters["reply_MB"] = static_cast<double>(replies.front().second.size()) / 1024 / 1024;
    state.counters["worst_growth_per_byte"] = worst;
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
BENCHMARK(PeakMemoryWhileReadingTinyValuesUnderTheBound)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeAmongNoProducts)->Iterations(88)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeAmong10000Products)->Iterations(88)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollFrameWith1000Cards)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
