// The map of the driver search at its heaviest: 500 drivers and two long road routes, in the sheet panel's size.
// Frames count the CPU time of the interface thread, as the other interface benchmarks do.
#include "sandbox/routes.h"
#include "services/design/map/map_view.h"
#include "support/window_test.h"
#include "toolkit/http.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <numbers>
#include <random>

namespace {

constexpr QSize panelMap{520, 760};
constexpr GeoPoint pickup{52.52, 13.40};

double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

double residentMegabytes() {
    QFile status{"/proc/self/status"};
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return QString{status.readAll()}.section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// A dot with a glow and a gradient, as the driver map draws its drivers.
MapMarker driverMarker(int index, GeoPoint point) {
    const bool isOccupied = index % 4 == 0;
    const bool isSelected = index == 7;
    const double diameter = isSelected ? 18 : 16;
    return {
        .key = QString::number(index),
        .point = point,
        .size = isSelected ? QSizeF{58, 68} : QSizeF{50, 60},
        .isSelected = isSelected,
        .paint =
            [=](QPainter& painter, QSizeF size) {
                const QColor glow = isOccupied ? QColor{0xFF, 0x3B, 0x30} : QColor{0x4A, 0x4A, 0x4A};
                const QRectF dot{(size.width() - diameter) / 2, (size.height() - diameter) / 2, diameter, diameter};
                Shadow{withAlpha(glow, isSelected ? 0.55 : 0.4), isSelected ? 12.0 : 8.0}.paint(painter, dot, fill);
                QLinearGradient gradient{dot.topLeft(), dot.topRight()};
                gradient.setStops({{0, isOccupied ? QColor{0xFF, 0x3B, 0x30} : QColor{0x5C, 0x5C, 0x5C}},
                    {1, isOccupied ? QColor{0xD6, 0x29, 0x19} : QColor{0x2A, 0x2A, 0x2A}}});
                painter.setPen(Qt::NoPen);
                painter.setBrush(gradient);
                painter.drawEllipse(dot);
            },
        .look = QString{"driver %1 %2"}.arg(isOccupied).arg(isSelected),
    };
}

/// A winding road of that many points from the pickup out to the east or the west.
MapLine route(int points, double direction) {
    MapLine line{.color = Colors::black};
    for (int index = 0; index < points; ++index) {
        const double t = 1.0 * index / points;
        line.points.push_back({pickup.latitude + 0.05 * std::sin(t * 40) * t,
            pickup.longitude + direction * 0.35 * t + 0.01 * std::cos(t * 90)});
    }
    return line;
}

class MapBench final : public WindowTest {
public:
    explicit MapBench(benchmark::State& state) : m_state(state) { sandbox::addTileRoutes(server); }

    using WindowTest::settle, WindowTest::window;

    void showMap(int markerCount, int routePoints) {
        std::mt19937 random{15};
        std::normal_distribution<double> spread{0, 0.08};
        for (int index = 0; index < markerCount; ++index)
            m_markers.push_back(driverMarker(index,
                {pickup.latitude + spread(random), pickup.longitude + spread(random) * 1.6}));
        if (routePoints > 0)
            m_lines = {route(routePoints, 1), route(routePoints, -1)};
        show(Builder{[this] {
            return MapView{{
                .tiles = TileLayer::themed(false),
                .firstView = {.center = pickup, .zoom = 11},
                .zoomRange = {4, 18},
                .lines = m_lines,
                .markers = m_markers,
                .controller = controller,
                .radius = 20,
                .name = "Map",
            }};
        }},
            panelMap);
        settle();
    }

    void showEmpty() {
        show(Box{{.color = Colors::white}}, panelMap);
        settle();
    }

    QWidget& target() { return *window().childAt(panelMap.width() / 2, panelMap.height() / 2); }

    /// One iteration: from the event to the painted frame.
    void timeFrame(const Callback& cause) {
        const double start = threadSeconds();
        cause();
        static_cast<ViewHost&>(window()).flush();
        window().repaint();
        const double seconds = threadSeconds() - start;
        m_state.SetIterationTime(seconds);
        m_frames.insert(seconds * 1000);
        m_state.counters["slowest_ms"] = *m_frames.rbegin();
    }

    /// Pans back and forth over tiles that have all come.
    void pan(int step) {
        const QPointF at{panelMap.width() / 2.0 + (step % 2 ? 12 : -12), panelMap.height() / 2.0};
        QMouseEvent move{QEvent::MouseMove, at, window().mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {}};
        QApplication::sendEvent(&target(), &move);
    }

    void pressForPan() {
        const QPointF at{panelMap.width() / 2.0, panelMap.height() / 2.0};
        QMouseEvent press{QEvent::MouseButtonPress, at, window().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {}};
        QApplication::sendEvent(&target(), &press);
        for (int step = 0; step < 4; ++step)
            pan(step);
        settle();
    }

    void wheel(int step) {
        const QPointF at{200, 300};
        QWheelEvent notch{
            at, window().mapToGlobal(at), {}, {0, step % 2 ? -120 : 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false};
        QApplication::sendEvent(&target(), &notch);
    }

    std::shared_ptr<MapController> controller = std::make_shared<MapController>();

private:
    void TestBody() override {}

    benchmark::State& m_state;
    std::set<double> m_frames;
    std::vector<MapMarker> m_markers;
    std::vector<MapLine> m_lines;
};

void MapPanFrame(benchmark::State& state, int markers, int routePoints) {
    MapBench bench{state};
    markers < 0 ? bench.showEmpty() : bench.showMap(markers, routePoints);
    if (markers >= 0)
        bench.pressForPan();
    for (int step = 0; auto _ : state) {
        bench.timeFrame([&] {
            if (markers >= 0)
                bench.pan(step++);
            else
                bench.window().update();
        });
    }
}

void MapWheelZoomFrame(benchmark::State& state, int markers, int routePoints) {
    MapBench bench{state};
    bench.showMap(markers, routePoints);
    // Both zooms of the back and forth, with their tiles in.
    bench.wheel(0);
    bench.settle();
    bench.wheel(1);
    bench.settle();
    for (int step = 0; auto _ : state)
        bench.timeFrame([&] { bench.wheel(step++); });
}

/// Whether a map that has settled leaves anything that would wake the interface thread, and what it costs while it
/// waits for a second.
void MapAtRest(benchmark::State& state) {
    MapBench bench{state};
    bench.showMap(500, 5000);
    for (auto _ : state) {
        bench.settle();
        const double start = threadSeconds();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(threadSeconds() - start);
    }
    state.counters["timers"] = static_cast<double>(Clock::pendingCount());
    state.counters["requests"] = Http::pendingCount();
}

/// What the map with a full tile cache holds beyond the same window without a map.
void MapMemoryWithFullCache(benchmark::State& state) {
    MapBench bench{state};
    bench.showEmpty();
    malloc_trim(0);
    const double window = residentMegabytes();
    bench.showMap(500, 5000);
    const auto store = TileStore::shared();
    for (auto _ : state) {
        // Over the whole of Germany at a zoom that takes a few hundred tiles, until the cache turns tiles away.
        for (int row = 0; row < 12 && store->cachedBytes() < TileStore::maximumCacheBytes * 0.97; ++row) {
            for (int column = 0; column < 12; ++column) {
                bench.controller->centerOn({54.5 - row * 0.35, 6.5 + column * 0.6}, 11);
                bench.settle();
            }
        }
        malloc_trim(0);
        state.SetIterationTime(0.001);
    }
    state.counters["cache_MB"] = store->cachedBytes() / 1024.0 / 1024;
    state.counters["beyond_window_MB"] = residentMegabytes() - window;
}

} // namespace

BENCHMARK_CAPTURE(MapPanFrame, EmptyWindow, -1, 0)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapPanFrame, EmptyMap, 0, 0)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapPanFrame, With500MarkersAndTwoRoutesOf5000Points, 500, 5000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapWheelZoomFrame, EmptyMap, 0, 0)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapWheelZoomFrame, With500MarkersAndTwoRoutesOf5000Points, 500, 5000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MapAtRest)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MapMemoryWithFullCache)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
