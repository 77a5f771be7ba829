#include "support/sandbox_test.h"

#include "toolkit/http.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <netdb.h>

#include <semaphore>

using Http::Method;

#ifdef Q_OS_LINUX
namespace {
std::binary_semaphore nameServerAnswer{0};
std::atomic<bool> isLookingUp = false;
} // namespace

/// Takes the place of the system's, to make one host's name server slow.
extern "C" [[gnu::visibility("default")]] int getaddrinfo(const char* host, const char* service, const addrinfo* hints,
    addrinfo** result) {
    if (qstrcmp(host, "slow.invalid") != 0)
        return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(host, service, hints, result);
    isLookingUp = true;
    std::ignore = nameServerAnswer.try_acquire_for(20s);
    isLookingUp = false;
    return EAI_AGAIN;
}
#endif

class HttpTest : public SandboxTest {
protected:
    Task<Http::Response> send(Method method, const QByteArray& body = {}) {
        return Http::send({method, server.url() + "/pay", {{"Authorization", "Bearer secret"}}, body, 10s});
    }
};

TEST_F(HttpTest, APostWhoseConnectionDropsReachesTheServerOnce) {
    for (const QByteArray body : {"", R"({"amount":100})"}) {
        await(send(Method::Get)); // Leaves a connection behind, if connections were kept.
        server.clearRequests();
        server.script("POST /pay", {.delivery = Delivery::Dropped});

        EXPECT_EQ(failureOf(send(Method::Post, body)).value().kind(), Failure::Kind::Transport);
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests()[0].body, body);
        EXPECT_FALSE(server.requests()[0].headers.contains("content-type"));
    }
}

TEST_F(HttpTest, TheDeadlineEndsAnExchangeThatIsNeverAnswered) {
    for (const auto& [deadline, expiry] :
        {std::pair{std::optional<Duration>{10s}, Duration{10s}}, {std::nullopt, 60s}}) {
        server.script("*", {.delivery = Delivery::Held});
        auto task = Http::send({.method = Method::Post, .url = server.url() + "/pay", .timeout = deadline});
        advance(expiry - 1ms);
        EXPECT_FALSE(task.isReady());
        advance(1ms);
        EXPECT_EQ(failureOf(std::move(task)).value().kind(), Failure::Kind::Timeout);
        release();
    }
}

#ifdef Q_OS_LINUX
TEST_F(HttpTest, TheDeadlineDoesNotWaitForASilentNameServer) {
    qputenv("no_proxy", "*");
    auto task = Http::send({.url = {"http://slow.invalid"}, .timeout = 10s});
    waitUntil([] { return isLookingUp.load(); });
    clock.advance(10s, [] {});
    EXPECT_EQ(failureOf(std::move(task)).value().kind(), Failure::Kind::Timeout);
    EXPECT_TRUE(isLookingUp);
    nameServerAnswer.release();
}
#endif

TEST_F(HttpTest, OnlyAGetFollowsARedirectAndNeverTakesTheTokenElsewhere) {
    sandbox::Server other;
    ASSERT_TRUE(other.start());
    const Reply redirect{.status = 307, .headers = {{"Location", (other.url() + "/moved").toUtf8()}}};

    server.script("*", {redirect});
    EXPECT_EQ(await(send(Method::Post)).status, 307);
    EXPECT_TRUE(other.requests().empty());

    server.script("*", {redirect});
    await(send(Method::Get));
    EXPECT_FALSE(other.requests().at(0).headers.contains("authorization"));
}

TEST_F(HttpTest, TellsFailuresApartAndSpeaksOnlyHttp) {
    server.script("*", {Reply::ok(), Delivery::Truncated});
    EXPECT_EQ(failureOf(send(Method::Get)).value().kind(), Failure::Kind::Transport);
    EXPECT_EQ(failureOf(Http::send({.url = {"http://127.0.0.1:1"}})).value().kind(), Failure::Kind::Connection);
    EXPECT_TRUE(failureOf(Http::send({.url = {"file:///etc/passwd"}})));
}

TEST_F(HttpTest, AReplyPastItsBoundIsRefusedAsUnreadableWhileItArrives) {
    constexpr qsizetype bound = 1024 * 1024;
    const QByteArray atBound(bound, 'x');
    // A backend that writes its list as it reads it announces no length. This one stops a while past the bound: a
    // client that waited for the rest would wait for good.
    const sandbox::Script streamed{
        .reply = Reply{200, QByteArray(bound + 2 * sandbox::Script::packingLag, 'x'), "application/json"},
        .replyPauseAfter = bound + sandbox::Script::packingLag};
    struct Case {
        const char* name;
        sandbox::Script script;
        bool isRead;
    };
    const Case cases[] = {
        {"announced, at the bound", {Reply{200, atBound, "text/plain"}}, true},
        {"in pieces, at the bound", {.reply = Reply{200, atBound, "application/json"}, .replyPauseAfter = bound}, true},
        {"announced, a byte past the bound", {Reply{200, atBound + 'x', "text/plain"}}, false},
        {"in pieces, with the rest still to come", streamed, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        server.script("*", row.script);
        auto task = Http::send({.url = server.url() + "/products", .maximumReplySize = bound});
        if (row.isRead) {
            EXPECT_EQ(await(std::move(task)).body.size(), bound);
            continue;
        }
        const auto failure = failureOf(std::move(task));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), Failure::Kind::Format) << "Not a network failure: the reply cannot be read";
        EXPECT_EQ(failure->message(), "The reply is too large");
        release();
    }
}

/// Bytes that tell their place: a part that came out of order or short has another digest.
char byteAt(qint64 offset) {
    return static_cast<char>(offset * 7 + offset / 4096);
}

/// A file's part made of such bytes, which notes how it is asked for.
class GeneratedFile {
public:
    explicit GeneratedFile(qint64 length) : m_length(length) {}

    Http::FormPart part() {
        return {
            .name = "file",
            .fileName = "crates \"a\".pdf",
            .contentType = "application/octet-stream",
            .length = m_length,
            .read =
                [this](qint64 offset, char* buffer, qint64 size) {
                    ++reads;
                    largestRead = std::max(largestRead, size);
                    readTo = std::max(readTo, offset + size);
                    fill(offset, buffer, size);
                    return size;
                },
        };
    }

    QByteArray digest() const {
        QCryptographicHash digest{QCryptographicHash::Sha256};
        QByteArray piece;
        for (qint64 offset = 0; offset < m_length; offset += piece.size()) {
            piece.resize(std::min<qint64>(m_length - offset, 64 * 1024));
            fill(offset, piece.data(), piece.size());
            digest.addData(piece);
        }
        return digest.result();
    }

    int reads = 0;
    qint64 largestRead = 0;
    /// Where the furthest piece asked for ends.
    qint64 readTo = 0;

private:
    static void fill(qint64 offset, char* buffer, qint64 size) {
        for (qint64 i = 0; i < size; ++i)
            buffer[i] = byteAt(offset + i);
    }

    qint64 m_length;
};

TEST_F(HttpTest, AFormsFilePartIsAskedForPieceByPieceAndArrivesWhole) {
    constexpr qint64 length = 24 * 1024 * 1024 + 5;
    GeneratedFile file{length};
    const Http::Request upload{
        .method = Method::Post,
        .url = server.url() + "/upload",
        .headers = {{"Authorization", "Bearer secret"}},
        .form = {Http::FormPart::field("message_type", "pdf"), file.part()},
    };
    EXPECT_EQ(await(Http::send(upload)).status, 404);

    ASSERT_EQ(server.requests().size(), 1u);
    const sandbox::Request received = server.requests()[0];
    EXPECT_TRUE(received.headers["content-type"].startsWith("multipart/form-data; boundary="));
    ASSERT_EQ(received.parts.size(), 2u);
    EXPECT_EQ(received.parts[0].name, "message_type");
    EXPECT_EQ(received.parts[0].content, "pdf");
    EXPECT_EQ(received.parts[1].fileName, "crates %22a%22.pdf") << "A quote cannot end the name early";
    EXPECT_EQ(received.parts[1].contentType, "application/octet-stream");
    EXPECT_EQ(received.parts[1].size, length);
    EXPECT_EQ(received.parts[1].digest, file.digest());
    EXPECT_GT(file.reads, 100);
    EXPECT_LE(file.largestRead, 1024 * 1024) << "Only a piece is held at a time";
}

/// More than the connection's buffers take in, so that the client still has bytes to send when the server stops.
constexpr qint64 largeFile = 16 * 1024 * 1024;

/// Uploads a large file to a server that stops taking it after its first megabyte.
class StoppedUploadTest : public HttpTest {
protected:
    Task<Http::Response> upload(std::optional<Duration> stallLimit, sandbox::Script script) {
        file = GeneratedFile{largeFile};
        script.pauseAfter = 1024 * 1024;
        server.script("POST /upload", script);
        auto task = Http::send({
            .method = Method::Post,
            .url = server.url() + "/upload",
            .stallLimit = stallLimit,
            .form = {file.part()},
        });
        waitUntil([this] { return server.heldCount() == 1; });
        return task;
    }

    /// The client's loop stands still while the clock moves, so that no byte moves but those the test lets through.
    void pass(Duration duration) {
        clock.advance(duration, [] {});
    }

    /// Lets the line move again: the rest of the file comes in at once, and its reply waits.
    void resume() {
        ASSERT_LT(file.readTo, largeFile) << "The client has bytes left to move";
        server.releaseOldest();
        waitUntil([this] { return server.heldCount() == 1 && !server.requests("POST /upload").empty(); });
    }

    GeneratedFile file{largeFile};
};

TEST_F(StoppedUploadTest, WithAStallLimitItTakesAsLongAsItMovesAndWithoutOneItEndsAtTheMinute) {
    for (const auto stallLimit : {std::optional<Duration>{60s}, std::optional<Duration>{}}) {
        const Duration start = Clock::elapsed();
        auto task = upload(stallLimit, {.delivery = Delivery::Held});
        pass(50s);
        resume();
        advance(10s - 1ms);
        EXPECT_EQ(Http::pendingCount(), 1);
        advance(1ms);
        EXPECT_EQ(Http::pendingCount(), stallLimit ? 1 : 0) << "The minute of an exchange without a stall limit";
        advance(40s);
        release();
        if (!stallLimit) {
            EXPECT_EQ(failureOf(std::move(task)).value().kind(), Failure::Kind::Timeout);
            continue;
        }
        EXPECT_EQ(await(std::move(task)).status, 404);
        EXPECT_EQ(Clock::elapsed() - start, 100s);
        EXPECT_EQ(server.requests("POST /upload").at(0).parts.at(0).digest, file.digest());
        server.clearRequests();
    }
}

TEST_F(StoppedUploadTest, WithAStallLimitItEndsOnceNoByteHasMovedForIt) {
    auto stopped = upload(60s, {});
    pass(60s - 1ms);
    EXPECT_EQ(Http::pendingCount(), 1);
    pass(1ms);
    EXPECT_EQ(Http::pendingCount(), 0);
    const auto failure = failureOf(std::move(stopped));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), Failure::Kind::Timeout);
    EXPECT_EQ(failure->message(), "The request timed out");
    server.release();

    auto unanswered = upload(60s, {.delivery = Delivery::Held});
    pass(50s);
    resume();
    advance(60s - 1ms);
    EXPECT_EQ(Http::pendingCount(), 1) << "The minute counts from the last byte that moved";
    advance(1ms);
    EXPECT_EQ(failureOf(std::move(unanswered)).value().kind(), Failure::Kind::Timeout);
    release();
}

TEST_F(HttpTest, AFileThatCannotBeReadToItsEndFailsTheExchangeAsFormat) {
    const QTemporaryDir folder;
    try {
        Http::FormPart::file("file", folder.filePath("gone.pdf"), "gone.pdf", {});
        ADD_FAILURE() << "A missing file is refused before anything is sent";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), Failure::Kind::Format);
    }

    QFile shrinking{folder.filePath("shrinking.pdf")};
    ASSERT_TRUE(shrinking.open(QIODevice::WriteOnly));
    shrinking.write(QByteArray(2 * 1024 * 1024, 'x'));
    shrinking.flush();
    const Http::FormPart part = Http::FormPart::file("file", shrinking.fileName(), "shrinking.pdf", {});
    EXPECT_EQ(part.length, 2 * 1024 * 1024);
    shrinking.resize(1000);
    const auto failure =
        failureOf(Http::send({.method = Method::Post, .url = server.url() + "/upload", .form = {part}}));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), Failure::Kind::Format);
    EXPECT_EQ(failure->message(), "The file could not be read");
}

TEST(HttpResponse, DecodesByItsContentType) {
    const auto text = [](QByteArray type, QByteArray body) { return Http::Response{200, type, body}.text(); };
    EXPECT_EQ(text("application/json", "\xc3\xa9"), "é");
    EXPECT_EQ(text("text/plain", "\xc3\xa9"), "Ã©");
    EXPECT_EQ(text("text/plain; charset=\"UTF-8\"", "\xc3\xa9"), "é");
    EXPECT_EQ(text("application/json; charset=iso-8859-1", "\xe9"), "é");
    EXPECT_THROW(text("application/json", "\xe9"), Failure);
}

// Its text in UTF-8 is larger than the reply, and the body is held beside it while it is read: a reply of tiny values
// may cost no more in another encoding than in UTF-8.
TEST(HttpResponse, AReplyInAnotherEncodingMayCostNoMoreThanInUtf8) {
    constexpr qsizetype megabyte = 1024 * 1024;
    const auto isTooLarge = [](const QByteArray& type, const QByteArray& body) {
        try {
            Http::Response{200, type, body}.json();
            return false;
        } catch (const Failure& failure) {
            return failure.message() == "The reply is too large";
        }
    };
    // A long name, whose each letter is two bytes in UTF-8, then a list of zeros: thirty-two bytes for each two.
    const auto nameAndZeros = [&](char letter) {
        return "[\"" + QByteArray(2 * megabyte, letter) + "\"" + QByteArray{",0"}.repeated(1'000'000) + ']';
    };
    const QByteArray latin1 = "application/json; charset=iso-8859-1";
    EXPECT_TRUE(isTooLarge("application/json", nameAndZeros('e')));
    EXPECT_TRUE(isTooLarge(latin1, nameAndZeros('e')));
    EXPECT_TRUE(isTooLarge(latin1, nameAndZeros('\xe9')));
    EXPECT_FALSE(isTooLarge(latin1, '"' + QByteArray(3 * megabyte, '\xe9') + '"'));
    EXPECT_FALSE(isTooLarge(latin1, "[" + QByteArray{"[13.405123,52.520123],"}.repeated(100'000) + "0]"));
}

/// What a worker thread's download gives, or the kind of its failure.
std::variant<Http::Response, Failure::Kind> fetchOnAThread(Http::Request request) {
    std::variant<Http::Response, Failure::Kind> outcome = Failure::Kind::Transport;
    std::thread worker{[&] {
        try {
            outcome = Http::fetch(request);
        } catch (const Failure& failure) {
            outcome = failure.kind();
        }
    }};
    worker.join();
    return outcome;
}

TEST_F(HttpTest, ADownloadOnAnotherThreadKeepsTheRulesOfTheInterfaceThread) {
    server.route("GET /tile",
        [](const auto&) { return Reply{.body = QByteArray(2000, 'x'), .contentType = "image/png"}; });
    const auto tile = fetchOnAThread({.url = server.url() + "/tile", .headers = {{"User-Agent", "Maps\r\nX: 1"}}});
    ASSERT_TRUE(std::holds_alternative<Http::Response>(tile));
    EXPECT_EQ(std::get<Http::Response>(tile).body.size(), 2000);
    EXPECT_EQ(server.requests()[0].headers.value("user-agent"), "Maps  X: 1") << "One header, not two";

    EXPECT_EQ(std::get<Failure::Kind>(fetchOnAThread({.url = server.url() + "/tile", .maximumReplySize = 1000})),
        Failure::Kind::Format);
    EXPECT_EQ(std::get<Failure::Kind>(fetchOnAThread({.url = QUrl{"file:///etc/passwd"}})), Failure::Kind::Transport);
    EXPECT_EQ(std::get<Failure::Kind>(fetchOnAThread({.method = Method::Post, .url = server.url() + "/tile"})),
        Failure::Kind::Transport);
}

TEST_F(HttpTest, ADownloadOnAnotherThreadEndsWhenTheApplicationStops) {
    server.script("*", {.delivery = Delivery::Held});
    std::optional<Failure::Kind> failure;
    std::thread worker{[&] {
        try {
            Http::fetch({.url = server.url() + "/tile", .timeout = 60s});
        } catch (const Failure& caught) {
            failure = caught.kind();
        }
    }};
    waitUntil([&] { return server.heldCount() == 1; });
    Http::abandonAll();
    worker.join();
    EXPECT_EQ(failure, Failure::Kind::Transport);
    server.release();
}
