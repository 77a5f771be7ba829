// These start the real program on a screen of its own, and time it by the wall clock.
#include "benchmarks/large_catalogue.h"
#include "built_backend.h"
#include "host/virtual_display.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

/// A program that has painted its window.
class RunningProgram {
public:
    RunningProgram(const VirtualDisplay& display, const QString& name) {
        xcb_connection_t* connection = xcb_connect(display.name(), nullptr);
        const auto disconnect = qScopeGuard([&] { xcb_disconnect(connection); });
        while (isPainted(connection))
            std::this_thread::sleep_for(1ms); // The window of the program before is still going.
        QElapsedTimer timer;
        timer.start();
        display.start(m_process, QCoreApplication::applicationDirPath() + '/' + name);
        while (!isPainted(connection)) {
            if (timer.hasExpired(patienceMs))
                throw std::runtime_error{name.toStdString() + " showed no window"};
            std::this_thread::sleep_for(1ms);
        }
        secondsToWindow = timer.nsecsElapsed() / 1e9;
    }

    ~RunningProgram() {
        m_process.terminate();
        m_process.waitForFinished();
    }

    /// "Pss" divides the pages that it shares with other running programs; "Rss" counts them whole.
    double megabytes(const QString& kind) const {
        return read("smaps_rollup").section('\n' + kind + ':', 1).section("kB", 0, 0).toDouble() / 1024;
    }

    double cpuMilliseconds() const { return read("schedstat").section(' ', 0, 0).toDouble() / 1e6; }
    /// How often the interface thread has been woken up to run; it paints only when it runs.
    qint64 wakeups() const { return read("schedstat").section(' ', 2, 2).toLongLong(); }

    double secondsToWindow = 0;

private:
    /// The bare screen is black, and both programs start in a light theme.
    static bool isPainted(xcb_connection_t* connection) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const auto request = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 2170, 1310, 1, 1, ~0u);
        const QScopedPointer<xcb_get_image_reply_t, QScopedPointerPodDeleter> pixel{
            xcb_get_image_reply(connection, request, nullptr)};
        return pixel && *xcb_get_image_data(pixel.data()) != 0;
    }

    QString read(const char* name) const {
        QFile file{QString{"/proc/%1/%2"}.arg(m_process.processId()).arg(name)};
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
    }

    QProcess m_process;
};

void StartToPaintedWindow(benchmark::State& state, const char* name) {
    const VirtualDisplay display;
    double fastest = std::numeric_limits<double>::max();
    for (auto _ : state) {
        const RunningProgram program{display, name};
        state.SetIterationTime(program.secondsToWindow);
        fastest = std::min(fastest, program.secondsToWindow);
        state.counters["pss_MB"] = program.megabytes("Pss");
    }
    state.counters["fastest_ms"] = fastest * 1000;
}

/// Its time is the CPU that the program's interface thread uses in five seconds at rest.
void AtRestWith1000Products(benchmark::State& state) {
    sandbox::Server server;
    if (const QUrl backend{builtBackendUrl}; backend.host() != "127.0.0.1" || !server.start(backend.port()))
        return state.SkipWithError("The program's backend is not a free local port; use scripts/benchmark");
    sandbox::Marketplace market{server};
    growCatalogue(market, 1000);

    const VirtualDisplay display;
    for (auto _ : state) {
        const RunningProgram program{display, "Tilvana"};
        std::this_thread::sleep_for(8s); // The splash, the pictures and the delayed loads of the start.
        const double before = program.cpuMilliseconds();
        const qint64 wakeupsBefore = program.wakeups();
        std::this_thread::sleep_for(5s);
        state.SetIterationTime((program.cpuMilliseconds() - before) / 1000);
        state.counters["wakeups"] = static_cast<double>(program.wakeups() - wakeupsBefore);
        state.counters["pss_MB"] = program.megabytes("Pss");
        state.counters["rss_MB"] = program.megabytes("Rss");
    }
    if (server.requests("GET /pictures/*").empty())
        state.SkipWithError("The program showed no products");
}

} // namespace

BENCHMARK_CAPTURE(StartToPaintedWindow, EmptyQtWindow, "empty-window")
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToPaintedWindow, Tilvana, "Tilvana")
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AtRestWith1000Products)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
