#include "benchmarks/bench.h"
#include "components/messaging/chat_modal.h"
#include "components/messaging/conversation_rules.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char threadReply[] = "GET /api/messages/conversations/*/messages";
constexpr char sending[] = "POST /api/messages/conversations/*/messages";

/// The thread of the demo buyer and Mira, with that many messages of every length.
void fillThread(sandbox::Marketplace& market, int count) {
    for (auto& thread : market.chats.threads) {
        if (thread.groupKey.isEmpty() && thread.members.contains("member")) {
            thread.messages.clear();
            const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-30);
            for (int index = 0; index < count; ++index) {
                const QString text =
                    QString("Message %1: ").arg(index) + QString("crates of apples ").repeated(index % 9);
                thread.messages.push_back({{"id", index + 1}, {"sender_id", index % 3 ? "member" : "demo"},
                    {"content", text.trimmed()}, {"message_type", "text"},
                    {"created_at", start.addSecs(index * 60).toString(Qt::ISODate)}});
            }
        }
    }
}

/// Opens the thread, and gives it once it has been drawn.
std::shared_ptr<ChatModal> openThread(Bench& bench) {
    auto sheet = std::make_shared<ChatModal>(ChatThread{"member", "Mira Sommer", {}});
    spawn(openChatThread(sheet, 1100));
    bench.settle();
    return sheet;
}

void closeThread(Bench& bench, const std::shared_ptr<ChatModal>& sheet) {
    sheet->close();
    bench.settle();
}

void openThreadOf(benchmark::State& state, int count) {
    Bench bench{state};
    fillThread(bench.market, count);
    bench.startSignedIn();
    for (auto _ : state) {
        bench.server.script(threadReply, {.delivery = Delivery::Held});
        const auto sheet = openThread(bench);
        bench.timeFrame([&] {
            bench.server.release();
            while (sheet->isLoading())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
        closeThread(bench, sheet);
    }
}

void ThreadOf5000MessagesFromItsReply(benchmark::State& state) {
    openThreadOf(state, 5000);
}

void ThreadWithoutMessagesFromItsReply(benchmark::State& state) {
    openThreadOf(state, 0);
}

void scrollThreadOf(benchmark::State& state, int count) {
    Bench bench{state};
    fillThread(bench.market, count);
    bench.startSignedIn();
    const auto sheet = openThread(bench);
    QWidget& field = bench.find("Type a message...");
    const QPoint overTheThread = field.mapTo(&bench.window(), QPoint{field.width() / 2, -300});
    for (auto _ : state) {
        QWheelEvent notch{overTheThread, overTheThread, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false};
        QWidget* target = bench.window().childAt(overTheThread);
        bench.timeFrame([&] {
            while (target && !(QCoreApplication::sendEvent(target, &notch) && notch.isAccepted()))
                target = target->parentWidget();
        });
    }
    closeThread(bench, sheet);
}

void ScrollFrameInAThreadOf5000Messages(benchmark::State& state) {
    scrollThreadOf(state, 5000);
}

void ScrollFrameInAThreadWithoutMessages(benchmark::State& state) {
    scrollThreadOf(state, 0);
}

void appendTo(benchmark::State& state, int count) {
    Bench bench{state};
    fillThread(bench.market, count);
    bench.startSignedIn();
    const auto sheet = openThread(bench);
    for (int index = 0; auto _ : state) {
        bench.server.script(sending, {.delivery = Delivery::Held});
        QTest::keyClicks(&bench.find("Type a message..."), QString("Sent %1").arg(index++));
        bench.settle();
        QWidget& send = bench.find("Send Message");
        const auto widgetsBefore = static_cast<int>(bench.window().findChildren<QWidget*>().size());
        bench.timeFrame([&] { QTest::mouseClick(&send, Qt::LeftButton); });
        state.counters["widgets_added"] =
            static_cast<double>(bench.window().findChildren<QWidget*>().size()) - widgetsBefore;
        bench.server.release();
        bench.settle();
    }
    closeThread(bench, sheet);
}

void AppendToAThreadOf5000Messages(benchmark::State& state) {
    appendTo(state, 5000);
}

void AppendToAThreadWithoutMessages(benchmark::State& state) {
    appendTo(state, 0);
}

void sortAndRepaint(benchmark::State& state, int count) {
    Bench bench{state};
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-3);
    auto& threads = bench.market.chats.threads;
    std::erase_if(threads, [](const auto& thread) { return thread.groupKey.isEmpty(); });
    for (int index = 0; index < count; ++index) {
        sandbox::ChatStore::Thread thread{.members = {"demo", QString("buyer%1").arg(index, 4, 10, QChar('0'))}};
        // Times out of order, and some missing, for the sort to do.
        if (index % 7)
            thread.messages.push_back({{"id", index}, {"sender_id", "demo"}, {"content", "Hello"},
                {"created_at", start.addSecs((index * 7919) % 200'000).toString(Qt::ISODate)}});
        threads.push_back(thread);
    }
    bench.startSignedIn();
    bench.tap("Messages");
    bench.advance(1s);
    ConversationList& list = *bench.home().conversations;
    for (int index = 0; auto _ : state) {
        const QString id = QString("buyer%1").arg((index++ * 37) % std::max(count, 1), 4, 10, QChar('0'));
        bench.timeFrame([&] { list.togglePin(id); });
    }
    state.counters["rows"] = static_cast<double>(list.conversations().size());
}

void SortAndRepaint1000Conversations(benchmark::State& state) {
    sortAndRepaint(state, 1000);
}

void SortAndRepaintNoConversations(benchmark::State& state) {
    sortAndRepaint(state, 0);
}

QString fileOf(const QTemporaryDir& folder, const QString& name, qint64 size) {
    QFile file{folder.filePath(name)};
    file.open(QIODevice::WriteOnly);
    QByteArray piece(1024 * 1024, 0);
    for (qsizetype index = 0; index < piece.size(); ++index)
        piece[index] = static_cast<char>(index * 31 + index / 997);
    for (qint64 written = 0; written < size; written += piece.size())
        file.write(piece.constData(), std::min<qint64>(piece.size(), size - written));
    return file.fileName();
}

/// How far the peak of the resident memory rises above what was resident before, while the thread sends the file.
double sendingPeakGrowth(Bench& bench, const QString& path) {
    bench.platform.filePicker.chosenPath = path;
    bench.tap("Photo, PDF");
    bench.tap("PDF");
    malloc_trim(0);
    resetPeakMemory();
    const double before = statusMegabytes("VmRSS:");
    bench.tap("Send Message");
    return statusMegabytes("VmHWM:") - before;
}

/// A file of 200 MB against one of 1 KB, sent the same way in the same run.
void PeakMemoryWhileAThreadSendsAFileOf200MB(benchmark::State& state) {
    Bench bench{state};
    bench.startSignedIn();
    const QTemporaryDir folder;
    const QString tiny = fileOf(folder, "note.pdf", 1024);
    const QString large = fileOf(folder, "survey.pdf", 200 * 1024 * 1024);
    const auto sheet = openThread(bench);
    sendingPeakGrowth(bench, tiny); // The first send sets up what every later one uses.
    for (auto _ : state) {
        state.counters["tiny_file_peak_growth_MB"] = sendingPeakGrowth(bench, tiny);
        state.counters["200MB_file_peak_growth_MB"] = sendingPeakGrowth(bench, large);
        state.SetIterationTime(0.001);
    }
    const auto uploads = bench.server.requests("POST /api/messages/conversations/*/messages/file");
    const auto file = std::ranges::find(uploads.back().parts, "file", &sandbox::Request::Part::name);
    state.counters["received_MB"] = file != uploads.back().parts.end() ? file->size / 1024.0 / 1024 : 0;
    closeThread(bench, sheet);
}

} // namespace

BENCHMARK(ThreadWithoutMessagesFromItsReply)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ThreadOf5000MessagesFromItsReply)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollFrameInAThreadWithoutMessages)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollFrameInAThreadOf5000Messages)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AppendToAThreadWithoutMessages)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AppendToAThreadOf5000Messages)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SortAndRepaintNoConversations)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SortAndRepaint1000Conversations)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryWhileAThreadSendsAFileOf200MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
