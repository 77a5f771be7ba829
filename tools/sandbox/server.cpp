#include "sandbox/server.h"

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

Request toRequest(const httplib::Request& incoming) {
    Request request{
        .method = QString::fromStdString(incoming.method),
        .target = QString::fromStdString(incoming.target),
        .body = QByteArray::fromStdString(incoming.body),
    };
    request.path = request.target.section('?', 0, 0);
    request.query.setQuery(request.target.section('?', 1));
    request.json = Json::tryParse(QString::fromUtf8(request.body));
    for (const auto& [name, value] : incoming.headers)
        request.headers[QString::fromStdString(name).toLower()] = QString::fromStdString(value);
    for (const auto& [name, file] : incoming.files) {
        request.parts.push_back({QString::fromStdString(name), QString::fromStdString(file.filename),
            QString::fromStdString(file.content_type), QByteArray::fromStdString(file.content)});
    }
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

    void serve(const httplib::Request& incoming, httplib::Response& outgoing) {
        const Request request = toRequest(incoming);
        std::unique_lock lock{mutex};
        if (isRecording)
            received.push_back(request);
        const Script script = takeScript(request);
        const Reply reply = script.reply ? *script.reply : answer(request);
        if (script.delivery == Script::Delivery::Held) {
            const int ticket = nextTicket++;
            held.push_back(ticket);
            released.wait(lock, [this, ticket] { return std::ranges::find(held, ticket) == held.end(); });
        }
        lock.unlock();

        outgoing.status = reply.status;
        for (const auto& [name, value] : reply.headers.asKeyValueRange())
            outgoing.set_header(name.toStdString(), value.toStdString());
        if (script.delivery == Script::Delivery::Dropped)
            return closeConnection(port, incoming.remote_port);
        if (reply.body.isEmpty())
            return;
        // Through a provider the library sends the bytes as they are, without compressing them first.
        const bool isWhole = script.delivery != Script::Delivery::Truncated;
        outgoing.set_content_provider(reply.body.size(), reply.contentType.toStdString(),
            [body = reply.body, isWhole](size_t, size_t, httplib::DataSink& sink) {
                return sink.write(body.constData(), isWhole ? body.size() : body.size() / 2) && isWhole;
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
    bool isRecording = true;
    std::vector<std::pair<QString, Handler>> routes;
    std::vector<std::pair<QString, Script>> scripts;
    std::vector<Request> received;
};

Server::Server() : d(std::make_unique<Private>()) {
    const auto serve = [this](const auto& request, auto& response) { d->serve(request, response); };
    d->http.Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
    d->http.set_keep_alive_max_count(1);
    d->http.set_tcp_nodelay(true);
    // The library's default, SO_REUSEPORT, would let two sandboxes share a port.
    d->http.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

Server::~Server() {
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
