// Reading a reply of many values on the interface thread: an object of many keys beside a list of as many values.
#include "benchmarks/bench.h"

#include <numeric>

namespace {

constexpr int valueCount = 100'000;

QByteArray nameOf(int index) {
    return "item-" + QByteArray::number(index).rightJustified(6, '0');
}

/// {"item-000000":0,"item-000001":1,...}
QByteArray objectOfKeys() {
    QByteArray text = "{";
    for (int index = 0; index < valueCount; ++index)
        text += (index > 0 ? ",\"" : "\"") + nameOf(index) + "\":" + QByteArray::number(index);
    return text + '}';
}

/// ["item-000000","item-000001",...]: the same strings, as values.
QByteArray listOfValues() {
    QByteArray text = "[";
    for (int index = 0; index < valueCount; ++index)
        text += (index > 0 ? ",\"" : "\"") + nameOf(index) + '"';
    return text + ']';
}

double secondsToRead(const QByteArray& text) {
    const double start = threadSeconds();
    const Json read = Json::parse(text);
    const double seconds = threadSeconds() - start;
    if (read.size() != valueCount)
        throw std::runtime_error{"The reply was not read whole"};
    return seconds;
}

double averageMilliseconds(const std::vector<double>& seconds) {
    return std::reduce(seconds.begin(), seconds.end()) / static_cast<double>(seconds.size()) * 1000;
}

/// Each iteration reads the object and, as its baseline, the list in the same run.
void ReadAnObjectOf100000Keys(benchmark::State& state) {
    const QByteArray object = objectOfKeys();
    const QByteArray list = listOfValues();
    std::vector<double> objectSeconds;
    std::vector<double> listSeconds;
    for (auto _ : state) {
        listSeconds.push_back(secondsToRead(list));
        objectSeconds.push_back(secondsToRead(object));
        state.SetIterationTime(objectSeconds.back());
    }
    state.counters["slowest_ms"] = std::ranges::max(objectSeconds) * 1000;
    state.counters["list_of_100000_values_ms"] = averageMilliseconds(listSeconds);
    state.counters["list_slowest_ms"] = std::ranges::max(listSeconds) * 1000;
    state.counters["ratio_to_list"] = averageMilliseconds(objectSeconds) / averageMilliseconds(listSeconds);
}

} // namespace

BENCHMARK(ReadAnObjectOf100000Keys)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
