#pragma once

#include "toolkit/clock.h"
#include "toolkit/json.h"

#include <QUrl>

#include <functional>

/// HTTP on libcurl. Every exchange has a connection of its own and is sent exactly once: a payment must never be
/// repeated behind the caller's back.
namespace Http {

enum class Method { Get, Post, Put, Patch, Delete };

/// How long an exchange without a deadline of its own may take, so that a held reply cannot keep a screen busy for
/// good. Its expiry fails as Timeout, like any deadline: a request that ran out may still have arrived.
inline constexpr Duration exchangeLimit = 60s;

// The most that a reply may hold, by what it carries. A reply beyond its bound is refused while it arrives, before
// more than its bound is held, and fails as Format: it cannot be read.

/// One record or a short answer; the bound of a request that names none.
inline constexpr qsizetype recordReplySize = 4 * 1024 * 1024;
/// A list that may run to many thousands of records.
inline constexpr qsizetype listReplySize = 64 * 1024 * 1024;
/// A document or a picture that is kept whole.
inline constexpr qsizetype fileReplySize = 64 * 1024 * 1024;

const char* name(Method method);

/// Percent-encodes a text so that it stays one path segment or one query value.
QString encodeComponent(const QString& text);

struct Header {
    QByteArray name;
    QByteArray value;
};

/// One field of a multipart form: a text, or a file's content that is read piece by piece while it is sent.
struct FormPart {
    QByteArray name;
    QByteArray value;
    /// Set for a file, whose content then comes from `read`.
    QByteArray fileName;
    QByteArray contentType;
    qint64 length = 0;
    /// Copies up to `size` bytes of the content from `offset` on into `buffer`; gives their count, or -1 when it
    /// cannot. Content that ends before `length` fails the exchange as Format.
    std::function<qint64(qint64 offset, char* buffer, qint64 size)> read;

    static FormPart field(QByteArray name, QByteArray value);
    /// The file stays on disk while it is sent, so that a file of any size costs the same memory. Its length is taken
    /// now. Fails as Format when it cannot be opened.
    static FormPart file(QByteArray name, const QString& path, QByteArray fileName, QByteArray contentType);
};

struct Request {
    Method method = Method::Get;
    QUrl url;
    std::vector<Header> headers;
    QByteArray body;
    /// Covers the whole exchange, from connecting to the last byte. Without one, and without a stall limit,
    /// `exchangeLimit` does.
    std::optional<Duration> timeout;
    /// Fails the exchange as Timeout once no byte has moved either way for this long, however long it has run while
    /// bytes moved: a large file on a slow line takes the time it takes.
    std::optional<Duration> stallLimit;
    /// A longer reply, also one that is longer only once unpacked, fails as Format while it arrives.
    qsizetype maximumReplySize = recordReplySize;
    /// When there is one, the body is this form, with the content type that names its boundary, in place of `body`.
    std::vector<FormPart> form;
};

struct Response {
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status < 300; }
    /// The body in its named charset; without one, UTF-8 for JSON and else ISO-8859-1. Fails as Format.
    QString text() const;
    /// Fails as Format.
    Json json() const;
};

/// Gives the response, whatever its status, or fails with a network kind and a text that holds no address.
/// Only http and https are spoken. Only a GET follows redirects, and takes Authorization to no other host.
Task<Response> send(Request request);

/// The same exchange for a thread other than the interface's, which it blocks until the reply is in. Only a GET, as
/// when a picture is downloaded and decoded off the interface thread. It fails as send() does.
Response fetch(const Request& request);

/// The number of exchanges under way.
int pendingCount();
/// Drops every exchange and abandons the tasks that wait for them, also for work on other threads: the application
/// stops.
void abandonAll();

} // namespace Http
