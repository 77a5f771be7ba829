#pragma once

#include "toolkit/json.h"

#include <QMap>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QTemporaryFile;

namespace sandbox {

struct Request {
    QString method;
    QString target; ///< Path and query as they came over the wire.
    QString path;   ///< Without the query, still percent-encoded.
    QUrlQuery query;
    QMap<QString, QString> headers; ///< By lower-case name.
    QByteArray body;
    Json json;              ///< The body, or null when it is no JSON.
    QStringList parameters; ///< The decoded segments that stand at the "*" of the route.

    /// One field of a multipart form, which then has no body of its own. It is taken in as it arrives, so that a
    /// large file is never held whole.
    struct Part {
        QString name;
        QString fileName;
        QString contentType;
        /// Empty when the content is too large to keep in memory: it then waits in `spilled`.
        QByteArray content;
        qint64 size = 0;
        /// The SHA-256 of the content.
        QByteArray digest;
        /// Deleted with the last copy of the part.
        std::shared_ptr<QTemporaryFile> spilled;

        /// The content, from wherever it waits.
        QByteArray readAll() const;
    };
    std::vector<Part> parts;
};

struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QMap<QByteArray, QByteArray> headers;

    static Reply json(const Json& body, int status = 200);
    /// The envelope with "success" true and the payload's keys.
    static Reply ok(const Json& payload = {});
    /// The envelope with "success" false and a "message". A handler may also throw it.
    static Reply refusal(int status, const QString& message);
};

/// What a test wants to happen to one request.
struct Script {
    enum class Delivery {
        Normal,
        Held,      ///< The reply waits until release().
        Pending,   ///< The request waits until release(), and only then does the route answer it: a backend at work.
        Dropped,   ///< The connection closes without a reply.
        Truncated, ///< The connection closes halfway through the body.
    };

    /// Sent in place of the route's answer; the route then does not run. Without it the route acts as usual, whatever
    /// becomes of its reply.
    std::optional<Reply> reply;
    Delivery delivery = Delivery::Normal;
    /// How many matching requests pass untouched first.
    int skip = 0;
    /// With a reply: the route runs all the same, and the reply goes out in place of its answer, as from a backend
    /// that fails after it has done the work.
    bool runsRoute = false;
    /// The body is taken in until this many bytes have come, and then no more until release(), as over a line that
    /// stops moving. It counts as held meanwhile.
    std::optional<qint64> pauseAfter;
    /// The reply's body goes out in pieces with no length announced, as from a backend that writes a long list while
    /// it reads it, and stops once this many bytes of it have gone until release(). It counts as held meanwhile. A
    /// body that is packed on the way (JSON, text) can lag behind by as much as `packingLag`.
    std::optional<qint64> replyPauseAfter;
    static constexpr qint64 packingLag = 5 * 1024 * 1024;
};

/// An HTTP server on the loopback interface. Handlers run on its threads, one at a time.
class Server {
public:
    using Handler = std::function<Reply(const Request&)>;

    Server();
    ~Server();

    /// Port 0 takes a free one. False when the port is taken.
    bool start(int port = 0);
    QString url() const;

    /// A pattern is a method and a path, as in "GET /api/products/*", where "*" stands for one segment. The first
    /// route that matches answers.
    void route(const QString& pattern, Handler handler);
    /// No handler runs once this has returned.
    void clearRoutes();

    /// Applies to one request that matches the pattern; "*" alone matches any request.
    void script(const QString& pattern, Script script);
    void clearScripts();
    void release();
    /// Lets the reply go that has waited longest, so that a test can choose the order in which replies arrive.
    void releaseOldest();
    int heldCount() const;

    /// What was received, oldest first.
    std::vector<Request> requests(const QString& pattern = "*") const;
    void clearRequests();
    /// Whether to keep what is received; a server that runs for long does not.
    void setRecording(bool isRecording);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace sandbox
