#include "toolkit/http.h"

#include "toolkit/background.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <curl/curl.h>

#include <atomic>
#include <map>

namespace Http {
namespace {

constexpr long maximumRedirects = 5;

// The texts hold no digits: callers look for status codes such as "429" in failure texts.
Failure failureFor(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return Failure{"Failed host lookup", Failure::Kind::HostLookup};
    case CURLE_COULDNT_CONNECT: return Failure{"Could not connect to the server", Failure::Kind::Connection};
    case CURLE_OPERATION_TIMEDOUT: return Failure{"The request timed out", Failure::Kind::Timeout};
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION: return Failure{"The secure connection failed", Failure::Kind::Transport};
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return Failure{"The address is not supported", Failure::Kind::Transport};
    case CURLE_TOO_MANY_REDIRECTS: return Failure{"Too many redirects", Failure::Kind::Transport};
    // Only the bound of the reply stops the writing of its body, and its announced length can pass the bound first.
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED: return Failure{"The reply is too large", Failure::Kind::Format};
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK: return Failure{"The file could not be read", Failure::Kind::Format};
    default: return Failure{"The connection closed before the reply was complete", Failure::Kind::Transport};
    }
}

/// Takes a piece of a body in, unless the body would then pass its bound: the exchange then ends at once, with no
/// more of it held than the bound.
size_t append(QByteArray& body, const char* data, size_t size, qsizetype bound) {
    if (static_cast<qsizetype>(size) > bound - body.size())
        return 0;
    body.append(data, static_cast<qsizetype>(size));
    return size;
}

class Exchange {
public:
    explicit Exchange(const Request& request) : m_maximumBodySize(request.maximumReplySize) {
        set(CURLOPT_URL, request.url.toEncoded().constData());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.scheme() == "https" ? "https" : "http,https");
        // libcurl repeats a request that dies on a reused connection or on a refused HTTP/2 stream.
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TCP_KEEPALIVE, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "gzip");
        set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{m_maximumBodySize});
        // Or else giving up during a name lookup blocks the interface until the name server has answered.
        set(CURLOPT_QUICK_EXIT, 1L);
        setMethodAndBody(request);
        setHeaders(request.headers, m_form != nullptr);
    }

    ~Exchange() {
        curl_easy_cleanup(handle);
        curl_mime_free(m_form);
        curl_slist_free_all(m_headers);
    }

    Q_DISABLE_COPY_MOVE(Exchange)

    void finish(CURLcode code) {
        if (code != CURLE_OK)
            return completer.fail(failureFor(code));
        long status = 0;
        const char* contentType = nullptr;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &contentType);
        completer.complete({static_cast<int>(status), contentType, std::move(m_body)});
    }

    /// Calls back once no byte has moved either way for the limit. libcurl's low-speed limit would judge an average
    /// speed, on a clock that tests cannot advance.
    void watchForStall(Duration limit, Callback onStall) {
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Exchange::noteProgress);
        set(CURLOPT_XFERINFODATA, this);
        m_stallLimit = limit;
        m_lastMoved = Clock::elapsed();
        checkForStall(std::move(onStall));
    }

    CURL* const handle = curl_easy_init();
    Completer<Response> completer;
    Timer deadline;

private:
    /// The timer is set again only when it falls due, rather than at every piece that moves.
    void checkForStall(Callback onStall) {
        const Duration quiet = Clock::elapsed() - m_lastMoved;
        if (quiet >= m_stallLimit)
            return onStall(); // Which may destroy this exchange: the callback is a copy of its own.
        m_stall.start(m_stallLimit - quiet, [this, onStall] { checkForStall(onStall); });
    }

    static int noteProgress(void* self, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
        auto& exchange = *static_cast<Exchange*>(self);
        if (downloaded + uploaded != exchange.m_moved) {
            exchange.m_moved = downloaded + uploaded;
            exchange.m_lastMoved = Clock::elapsed();
        }
        return 0;
    }

    void set(CURLoption option, auto value) { curl_easy_setopt(handle, option, value); }

    void setMethodAndBody(const Request& request) {
        if (request.method == Method::Get) {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, maximumRedirects);
            return;
        }
        set(CURLOPT_CUSTOMREQUEST, name(request.method));
        if (!request.form.empty())
            return setForm(request.form);
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{request.body.size()});
        set(CURLOPT_COPYPOSTFIELDS, request.body.constData());
    }

    /// A file's part is asked for in pieces as the connection takes them, so that only a piece is ever held.
    struct StreamedPart {
        FormPart part;
        qint64 offset = 0;
    };

    void setForm(const std::vector<FormPart>& form) {
        m_form = curl_mime_init(handle);
        for (const FormPart& field : form) {
            curl_mimepart* part = curl_mime_addpart(m_form);
            curl_mime_name(part, field.name.constData());
            if (!field.read) {
                curl_mime_data(part, field.value.constData(), static_cast<size_t>(field.value.size()));
                continue;
            }
            auto& streamed = *m_streamedParts.emplace_back(std::make_unique<StreamedPart>(StreamedPart{field}));
            curl_mime_data_cb(part, field.length, &Exchange::readPart, &Exchange::seekPart, nullptr, &streamed);
            curl_mime_filename(part, field.fileName.constData());
            if (!field.contentType.isEmpty())
                curl_mime_type(part, field.contentType.constData());
        }
        set(CURLOPT_MIMEPOST, m_form);
    }

    static size_t readPart(char* buffer, size_t size, size_t count, void* self) {
        auto& streamed = *static_cast<StreamedPart*>(self);
        const qint64 wanted = std::min(static_cast<qint64>(size * count), streamed.part.length - streamed.offset);
        if (wanted <= 0)
            return 0;
        const qint64 read = streamed.part.read(streamed.offset, buffer, wanted);
        if (read <= 0)
            return CURL_READFUNC_ABORT;
        streamed.offset += read;
        return static_cast<size_t>(read);
    }

    static int seekPart(void* self, curl_off_t offset, int origin) {
        if (origin != SEEK_SET)
            return CURL_SEEKFUNC_CANTSEEK;
        static_cast<StreamedPart*>(self)->offset = offset;
        return CURL_SEEKFUNC_OK;
    }

    void setHeaders(const std::vector<Header>& headers, bool isForm) {
        for (auto [name, value] : headers) {
            // A line break in a value from outside, such as a token, would start a header of its own.
            value.replace('\r', ' ').replace('\n', ' ');
            m_headers = curl_slist_append(m_headers, QByteArray(name + ": " + value).constData());
        }
        // A name without a value turns off the header that libcurl would add by itself. A form's content type names
        // the boundary that libcurl chose.
        for (const char* unwanted : {"Accept:", "Content-Type:", "Expect:"}) {
            if (!isForm || qstrcmp(unwanted, "Content-Type:") != 0)
                m_headers = curl_slist_append(m_headers, unwanted);
        }
        set(CURLOPT_HTTPHEADER, m_headers);
    }

    /// A body that grows step by step is copied again and again, through twice its size in memory.
    void reserveBody() {
        curl_off_t announced = 0;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        m_body.reserve(std::clamp<qsizetype>(announced, 0, m_maximumBodySize));
    }

    static size_t receive(char* data, size_t, size_t size, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        if (exchange.m_body.isEmpty())
            exchange.reserveBody();
        return append(exchange.m_body, data, size, exchange.m_maximumBodySize);
    }

    curl_slist* m_headers = nullptr;
    curl_mime* m_form = nullptr;
    std::vector<std::unique_ptr<StreamedPart>> m_streamedParts;
    QByteArray m_body;
    qsizetype m_maximumBodySize;
    Timer m_stall;
    Duration m_stallLimit{};
    Duration m_lastMoved{};
    curl_off_t m_moved = 0;
};

/// Runs libcurl's multi interface on Qt's event loop.
class Transport : public QObject {
public:
    Transport() : QObject(qApp) {
        m_timer.setSingleShot(true);
        m_timer.callOnTimeout(this, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &Transport::watchSocket);
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &Transport::setTimer);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    }

    ~Transport() override {
        for (const auto& [handle, exchange] : m_exchanges)
            curl_multi_remove_handle(m_multi, handle);
        m_exchanges.clear();
        curl_multi_cleanup(m_multi);
    }

    Task<Response> start(const Request& request) {
        auto exchange = std::make_unique<Exchange>(request);
        CURL* const handle = exchange->handle;
        const auto expire = [this, handle] { finish(handle, CURLE_OPERATION_TIMEDOUT); };
        if (request.timeout || !request.stallLimit)
            exchange->deadline.start(request.timeout.value_or(exchangeLimit), expire);
        if (request.stallLimit)
            exchange->watchForStall(*request.stallLimit, expire);
        auto task = exchange->completer.task();
        m_exchanges.emplace(handle, std::move(exchange));
        curl_multi_add_handle(m_multi, handle);
        return task;
    }

    int pendingCount() const { return static_cast<int>(m_exchanges.size()); }

private:
    void drive(curl_socket_t socket, int events) {
        int count = 0;
        curl_multi_socket_action(m_multi, socket, events, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count))
            finish(message->easy_handle, message->data.result);
    }

    void finish(CURL* handle, CURLcode code) {
        curl_multi_remove_handle(m_multi, handle);
        m_exchanges.extract(handle).mapped()->finish(code);
    }

    void setWatched(curl_socket_t socket, QSocketNotifier::Type type, bool isWatched) {
        const auto known = m_notifiers.find({socket, type});
        if (isWatched && known == m_notifiers.end()) {
            auto* notifier = new QSocketNotifier(socket, type, this);
            const int event = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
            connect(notifier, &QSocketNotifier::activated, this, [=, this] { drive(socket, event); });
            m_notifiers[{socket, type}] = notifier;
        } else if (!isWatched && known != m_notifiers.end()) {
            known->second->setEnabled(false);
            known->second->deleteLater();
            m_notifiers.erase(known);
        }
    }

    static int watchSocket(CURL*, curl_socket_t socket, int wanted, void* self, void*) {
        auto* transport = static_cast<Transport*>(self);
        transport->setWatched(socket, QSocketNotifier::Read, wanted == CURL_POLL_IN || wanted == CURL_POLL_INOUT);
        transport->setWatched(socket, QSocketNotifier::Write, wanted == CURL_POLL_OUT || wanted == CURL_POLL_INOUT);
        return 0;
    }

    static int setTimer(CURLM*, long milliseconds, void* self) {
        QTimer& timer = static_cast<Transport*>(self)->m_timer;
        milliseconds < 0 ? timer.stop() : timer.start(Duration{milliseconds});
        return 0;
    }

    CURLM* const m_multi = curl_multi_init();
    QTimer m_timer;
    std::map<CURL*, std::unique_ptr<Exchange>> m_exchanges;
    std::map<std::pair<curl_socket_t, QSocketNotifier::Type>, QSocketNotifier*> m_notifiers;
};

QPointer<Transport> transport;
/// Raised whenever the application stops, which ends every download that waits on another thread.
std::atomic<int> abandonedCount = 0;

void initializeCurl() {
    // Once, for every thread.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
}

/// An exchange that its own thread waits for, with the same rules as the interface thread's.
class Download {
public:
    Download(const Request& request, int generation)
        : m_maximumBodySize(request.maximumReplySize), m_generation(generation) {
        set(CURLOPT_URL, request.url.toEncoded().constData());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.scheme() == "https" ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maximumRedirects);
        set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "gzip");
        set(CURLOPT_WRITEFUNCTION, &Download::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{m_maximumBodySize});
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Download::isToEnd);
        set(CURLOPT_XFERINFODATA, this);
        if (request.timeout)
            set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout->count()));
        for (auto [name, value] : request.headers) {
            value.replace('\r', ' ').replace('\n', ' ');
            m_headers = curl_slist_append(m_headers, QByteArray(name + ": " + value).constData());
        }
        for (const char* unwanted : {"Accept:", "Expect:"})
            m_headers = curl_slist_append(m_headers, unwanted);
        set(CURLOPT_HTTPHEADER, m_headers);
    }

    ~Download() {
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }

    Q_DISABLE_COPY_MOVE(Download)

    Response perform() {
        const CURLcode code = curl_easy_perform(m_handle);
        if (code == CURLE_ABORTED_BY_CALLBACK)
            throw Failure{"The application stopped", Failure::Kind::Transport};
        if (code != CURLE_OK)
            throw failureFor(code);
        long status = 0;
        const char* contentType = nullptr;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(m_handle, CURLINFO_CONTENT_TYPE, &contentType);
        return {static_cast<int>(status), contentType, std::move(m_body)};
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(m_handle, option, value); }

    static size_t receive(char* data, size_t, size_t size, void* self) {
        auto& download = *static_cast<Download*>(self);
        return append(download.m_body, data, size, download.m_maximumBodySize);
    }

    static int isToEnd(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return abandonedCount != static_cast<Download*>(self)->m_generation;
    }

    CURL* const m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    QByteArray m_body;
    qsizetype m_maximumBodySize;
    int m_generation;
};

} // namespace

FormPart FormPart::field(QByteArray name, QByteArray value) {
    return {.name = std::move(name), .value = std::move(value)};
}

FormPart FormPart::file(QByteArray name, const QString& path, QByteArray fileName, QByteArray contentType) {
    // Unbuffered, since libcurl asks for pieces as large as its own buffer.
    const auto source = std::make_shared<QFile>(path);
    if (!source->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw Failure{"The file could not be read", Failure::Kind::Format};
    return {
        .name = std::move(name),
        .fileName = std::move(fileName),
        .contentType = std::move(contentType),
        .length = source->size(),
        .read = [source](qint64 offset, char* buffer,
                    qint64 size) { return source->seek(offset) ? source->read(buffer, size) : -1; },
    };
}

const char* name(Method method) {
    constexpr std::array names{"GET", "POST", "PUT", "PATCH", "DELETE"};
    return names.at(static_cast<size_t>(method));
}

QString encodeComponent(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!'()*"));
}

Task<Response> send(Request request) {
    initializeCurl();
    if (!transport)
        transport = new Transport;
    return transport->start(request);
}

Response fetch(const Request& request) {
    initializeCurl();
    if (request.method != Method::Get)
        throw Failure{"Only a download can wait on its own thread", Failure::Kind::Transport};
    Download download{request, abandonedCount.load()};
    return download.perform();
}

int pendingCount() {
    return transport ? transport->pendingCount() : 0;
}

void abandonAll() {
    ++abandonedCount;
    delete transport;
    Background::abandonAll();
}

} // namespace Http
