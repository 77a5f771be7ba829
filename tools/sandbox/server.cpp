#include "sandbox/server.h"

#include <QCryptographicHash>
#include <QTemporaryFile>
#include <QUrl>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace sandbox {
namespace {

constexpr char loopback[] = "127.0.0.1";
/// A part larger than this waits in a file.
constexpr qint64 largestPartInMemory = 1024 * 1024;

/// The segments at the pattern's wildcards, or nothing when it does not match.
std::optional<QStringList> match(const QString& pattern, const Request& request) {
    if (pattern == "*")
        return QStringList{};
    const QStringList wanted = pattern.split('/');
    const QStringList given = (request.method + ' ' + request.path).split('/');
    if (wanted.size() != given.size())
        return std::nullopt;
    QStringList parameters;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == "*")
            parameters << QUrl::fromPercentEncoding(given[i].toUtf8());
        else if (wanted[i] != given[i])
            return std::nullopt;
    }
    return parameters;
}

/// Takes in one part of a form as it arrives: in memory while it is small, in a file of its own once it is not.
class PartIntake {
public:
    explicit PartIntake(const httplib::MultipartFormData& header)
        : m_part{QString::fromStdString(header.name), QString::fromStdString(header.filename),
              QString::fromStdString(header.content_type)} {}

    bool append(const char* data, size_t size) {
        m_digest.addData(QByteArrayView{data, static_cast<qsizetype>(size)});
        m_part.size += static_cast<qint64>(size);
        if (!m_part.spilled && m_part.size > largestPartInMemory) {
            m_part.spilled = std::make_shared<QTemporaryFile>();
            if (!m_part.spilled->open() || m_part.spilled->write(std::exchange(m_part.content, {})) < 0)
                return false;
        }
        if (m_part.spilled)
            return m_part.spilled->write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
        m_part.content.append(data, static_cast<qsizetype>(size));
        return true;
    }

    Request::Part finish() {
        m_part.digest = m_digest.result();
        if (m_part.spilled)
            m_part.spilled->close();
        return std::move(m_part);
    }

private:
    Request::Part m_part;
    QCryptographicHash m_digest{QCryptographicHash::Sha256};
};

struct Content {
    QByteArray body;
    std::vector<Request::Part> parts;
    bool isComplete = true;
};

/// Called with the size of each piece of a body as it comes in, before the next one is read.
using OnPiece = std::function<void(size_t size)>;

Content readContent(const httplib::Request& incoming, const httplib::ContentReader& reader, const OnPiece& onPiece) {
    Content content;
    if (!incoming.is_multipart_form_data()) {
        content.isComplete = reader([&](const char* data, size_t size) {
            content.body.append(data, static_cast<qsizetype>(size));
            onPiece(size);
            return true;
        });
        return content;
    }
    std::optional<PartIntake> intake;
    content.isComplete = reader(
        [&](const httplib::MultipartFormData& header) {
            if (intake)
                content.parts.push_back(intake->finish());
            intake.emplace(header);
            return true;
        },
        [&](const char* data, size_t size) {
            const bool isTaken = intake && intake->append(data, size);
            onPiece(size);
            return isTaken;
        });
    if (intake)
        content.parts.push_back(intake->finish());
    return content;
}

Request toRequest(const httplib::Request& incoming, Content content) {
    Request request{
        .method = QString::fromStdString(incoming.method),
        .target = QString::fromStdString(incoming.target),
        .body = std::move(content.body),
        .parts = std::move(content.parts),
    };
    request.path = request.target.section('?', 0, 0);
    request.query.setQuery(request.target.section('?', 1));
    request.json = Json::tryParse(QString::fromUtf8(request.body));
    for (const auto& [name, value] : incoming.headers)
        request.headers[QString::fromStdString(name).toLower()] = QString::fromStdString(value);
    return request;
}

/// The library does not hand out a request's socket, so it is found by the ports of its two ends.
void closeConnection(int localPort, int remotePort) {
    const auto portOf = [](int socket, auto getName) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        const bool found = getName(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        return found && address.sin_family == AF_INET ? int{ntohs(address.sin_port)} : 0;
    };
    for (int socket = 0; socket < FD_SETSIZE; ++socket) {
        if (portOf(socket, getpeername) == remotePort && portOf(socket, getsockname) == localPort)
            shutdown(socket, SHUT_RDWR);
    }
}

} // namespace

QByteArray Request::Part::readAll() const {
    if (!spilled)
        return content;
    QFile file{spilled->fileName()};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

Reply Reply::json(const Json& body, int status) {
    return {.status = status, .body = body.dump()};
}

Reply Reply::ok(const Json& payload) {
    return json(Json{{"success", true}}.merged(payload));
}

Reply Reply::refusal(int status, const QString& message) {
    return json({{"success", false}, {"message", message}}, status);
}

struct Server::Private {
    Script takeScript(const Request& request) {
        const std::scoped_lock lock{mutex};
        for (auto entry = scripts.begin(); entry != scripts.end(); ++entry) {
            if (match(entry->first, request) && entry->second.skip-- == 0) {
                const Script script = entry->second;
                scripts.erase(entry);
                return script;
            }
        }
        return {};
    }

    Reply answer(Request request) const {
        for (const auto& [pattern, handler] : routes) {
            if (const auto parameters = match(pattern, request)) {
                request.parameters = *parameters;
                try {
                    return handler(request);
                } catch (const Reply& refusal) {
                    return refusal;
                }
            }
        }
        return Reply::refusal(404, "Not Found");
    }

    void waitForRelease(std::unique_lock<std::mutex>& lock) {
        const int ticket = nextTicket++;
        held.push_back(ticket);
        released.wait(lock, [this, ticket] { return isStopping || std::ranges::find(held, ticket) == held.end(); });
    }

    /// Stops taking in a body where the script says.
    OnPiece pauseFor(const Script& script) {
        return [this, pauseAfter = script.pauseAfter, taken = qint64{0}](size_t size) mutable {
            const qint64 before = std::exchange(taken, taken + static_cast<qint64>(size));
            if (pauseAfter && before < *pauseAfter && taken >= *pauseAfter) {
                std::unique_lock lock{mutex};
                waitForRelease(lock);
            }
        };
    }

    void serve(const httplib::Request& incoming, httplib::Response& outgoing, const Request& request,
        const Script& script) {
        std::unique_lock lock{mutex};
        if (isRecording)
            received.push_back(request);
        const bool isPending = script.delivery == Script::Delivery::Pending;
        // The route runs unless a reply stands in for it, and for a pending request only once it is let go.
        const auto reply = [&] {
            const Reply routed = !script.reply || script.runsRoute ? answer(request) : Reply{};
            return script.reply ? *script.reply : routed;
        };
        Reply answered = isPending ? Reply{} : reply();
        if (script.delivery == Script::Delivery::Held || isPending)
            waitForRelease(lock);
        if (isPending)
            answered = reply();
        lock.unlock();

        outgoing.status = answered.status;
        for (const auto& [name, value] : answered.headers.asKeyValueRange())
            outgoing.set_header(name.toStdString(), value.toStdString());
        if (script.delivery == Script::Delivery::Dropped)
            return closeConnection(port, incoming.remote_port);
        if (answered.body.isEmpty())
            return;
        if (script.replyPauseAfter)
            return stream(outgoing, answered, *script.replyPauseAfter);
        // Through a provider the library sends the bytes as they are, without compressing them first.
        const bool isWhole = script.delivery != Script::Delivery::Truncated;
        outgoing.set_content_provider(answered.body.size(), answered.contentType.toStdString(),
            [body = answered.body, isWhole](size_t, size_t, httplib::DataSink& sink) {
                return sink.write(body.constData(), isWhole ? body.size() : body.size() / 2) && isWhole;
            });
    }

    /// Sends the body in pieces, each as soon as it is given, and waits for release() once the pause is reached.
    void stream(httplib::Response& outgoing, const Reply& answered, qint64 pauseAfter) {
        constexpr qsizetype pieceSize = 64 * 1024;
        outgoing.set_chunked_content_provider(answered.contentType.toStdString(),
            [this, body = answered.body, pauseAfter](size_t offset, httplib::DataSink& sink) {
                if (std::cmp_equal(offset, body.size())) {
                    sink.done();
                    return true;
                }
                const qsizetype start = static_cast<qsizetype>(offset);
                const qsizetype end =
                    std::min({body.size(), start + pieceSize, start < pauseAfter ? pauseAfter : body.size()});
                if (start == pauseAfter) {
                    std::unique_lock lock{mutex};
                    waitForRelease(lock);
                }
                return sink.write(body.constData() + start, static_cast<size_t>(end - start));
            });
    }

    httplib::Server http;
    std::thread listener;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable released;
    /// The held requests, oldest first.
    std::deque<int> held;
    int nextTicket = 0;
    /// Nothing waits any more: a body that is still coming in may reach its pause after the last release.
    bool isStopping = false;
    bool isRecording = true;
    std::vector<std::pair<QString, Handler>> routes;
    std::vector<std::pair<QString, Script>> scripts;
    std::vector<Request> received;
};

Server::Server() : d(std::make_unique<Private>()) {
    const auto serve = [this](const auto& incoming, auto& outgoing) {
        const Request request = toRequest(incoming, {});
        d->serve(incoming, outgoing, request, d->takeScript(request));
    };
    // A body is taken in as it arrives, so that an upload of any size is never held whole. Its script is known before
    // it comes, since the script may stop it.
    const auto take = [this](const auto& incoming, auto& outgoing, const httplib::ContentReader& reader) {
        const Script script = d->takeScript(toRequest(incoming, {}));
        Content content = readContent(incoming, reader, d->pauseFor(script));
        if (!content.isComplete)
            return;
        d->serve(incoming, outgoing, toRequest(incoming, std::move(content)), script);
    };
    d->http.Get(".*", serve).Post(".*", take).Put(".*", take).Patch(".*", take).Delete(".*", take);
    d->http.set_keep_alive_max_count(1);
    d->http.set_tcp_nodelay(true);
    // The library's default, SO_REUSEPORT, would let two sandboxes share a port.
    d->http.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

Server::~Server() {
    {
        const std::scoped_lock lock{d->mutex};
        d->isStopping = true;
    }
    clearScripts();
    release();
    d->http.stop();
    if (d->listener.joinable())
        d->listener.join();
}

bool Server::start(int port) {
    d->port = port == 0 ? d->http.bind_to_any_port(loopback) : d->http.bind_to_port(loopback, port) ? port : -1;
    if (d->port < 0)
        return false;
    d->listener = std::thread{[this] { d->http.listen_after_bind(); }};
    while (!d->http.is_running())
        std::this_thread::yield();
    return true;
}

QString Server::url() const {
    return QString("http://%1:%2").arg(loopback).arg(d->port);
}

void Server::route(const QString& pattern, Handler handler) {
    const std::scoped_lock lock{d->mutex};
    d->routes.emplace_back(pattern, std::move(handler));
}

void Server::clearRoutes() {
    const std::scoped_lock lock{d->mutex};
    d->routes.clear();
}

void Server::script(const QString& pattern, Script script) {
    const std::scoped_lock lock{d->mutex};
    d->scripts.emplace_back(pattern, std::move(script));
}

void Server::clearScripts() {
    const std::scoped_lock lock{d->mutex};
    d->scripts.clear();
}

void Server::release() {
    const std::scoped_lock lock{d->mutex};
    d->held.clear();
    d->released.notify_all();
}

void Server::releaseOldest() {
    const std::scoped_lock lock{d->mutex};
    if (!d->held.empty())
        d->held.pop_front();
    d->released.notify_all();
}

int Server::heldCount() const {
    const std::scoped_lock lock{d->mutex};
    return int(d->held.size());
}

std::vector<Request> Server::requests(const QString& pattern) const {
    const std::scoped_lock lock{d->mutex};
    std::vector<Request> matching;
    std::ranges::copy_if(d->received, std::back_inserter(matching),
        [&](const Request& request) { return match(pattern, request).has_value(); });
    return matching;
}

void Server::clearRequests() {
    const std::scoped_lock lock{d->mutex};
    d->received.clear();
}

void Server::setRecording(bool isRecording) {
    const std::scoped_lock lock{d->mutex};
    d->isRecording = isRecording;
}

} // namespace sandbox
