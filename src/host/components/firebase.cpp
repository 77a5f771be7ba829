#include "host/components/firebase.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QUuid>

namespace {

constexpr int silenceLimitMs = 60'000;
/// Firebase answers with one small record: an account, or the description of a stored object.
constexpr qint64 largestReply = 1024 * 1024;
// An upload that starts with a valid token should also end with one.
constexpr int expiryMarginSeconds = 300;

QString encoded(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument{object}.toJson(QJsonDocument::Compact);
}

Failure::Kind kindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return Failure::Kind::Connection;
    case QNetworkReply::HostNotFoundError: return Failure::Kind::HostLookup;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return Failure::Kind::Timeout;
    default: return Failure::Kind::Transport;
    }
}

Failure unexpectedReply() {
    return Failure{"Firebase sent an unexpected reply", Failure::Kind::Format};
}

void settle(const Completer<QJsonObject>& outcome, QNetworkReply& reply, bool isTooLarge) {
    if (isTooLarge)
        return outcome.fail(Failure{"Firebase sent a reply too large to read", Failure::Kind::Format});
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return outcome.fail(Failure{"Firebase refused the request with status " + QString::number(status)});
    if (reply.error() != QNetworkReply::NoError)
        return outcome.fail(Failure{"Firebase could not be reached", kindOf(reply.error())});
    const QJsonDocument document = QJsonDocument::fromJson(reply.readAll());
    if (!document.isObject())
        return outcome.fail(unexpectedReply());
    outcome.complete(document.object());
}

QString objectName(const FirebaseStorage::Reference& reference) {
    return reference.path.split('/', Qt::SkipEmptyParts).join('/');
}

QByteArray bodyPart(const QByteArray& boundary, const QByteArray& contentType, const QByteArray& content) {
    return "--" + boundary + "\r\nContent-Type: " + contentType + "\r\n\r\n" + content + "\r\n";
}

} // namespace

void FirebaseApp::initializeApp(const FirebaseOptions& options) {
    if (options.apiKey.isEmpty() || options.appId.isEmpty() || options.projectId.isEmpty())
        throw Failure{"The Firebase options lack the API key, the app id or the project id", Failure::Kind::Platform};
    m_options = options;
}

FirebaseOptions FirebaseApp::options() const {
    if (!m_options)
        throw Failure{"Firebase has not been initialized", Failure::Kind::Platform};
    return *m_options;
}

Task<QJsonObject> FirebaseApp::send(const QByteArray& method, QNetworkRequest request, const QByteArray& body) {
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_network->setAutoDeleteReplies(true);
        m_network->setTransferTimeout(silenceLimitMs);
        m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    const Completer<QJsonObject> outcome;
    QNetworkReply* reply = m_network->sendCustomRequest(request, method, body);
    const auto isTooLarge = std::make_shared<bool>(false);
    // Refused while it arrives, once it holds more than the bound; the abort finishes the reply at once.
    QObject::connect(reply, &QNetworkReply::readyRead, [reply, isTooLarge] {
        if (!*isTooLarge && reply->bytesAvailable() > largestReply) {
            *isTooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished,
        [reply, outcome, isTooLarge] { settle(outcome, *reply, *isTooLarge); });
    return outcome.task();
}

bool RestFirebaseAuth::hasCurrentUser() const {
    return !m_idToken.isEmpty() && QDateTime::currentDateTimeUtc() < m_expiry;
}

Task<> RestFirebaseAuth::signInAnonymously() {
    const FirebaseOptions options = m_app->options();
    QNetworkRequest request{QUrl{options.authUrl + "/v1/accounts:signUp?key=" + encoded(options.apiKey)}};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QJsonObject user = co_await m_app->send("POST", request, compact({{"returnSecureToken", true}}));
    if (user["idToken"].toString().isEmpty())
        throw unexpectedReply();
    m_idToken = user["idToken"].toString();
    const qint64 lifetime = user["expiresIn"].toVariant().toInt();
    m_expiry = QDateTime::currentDateTimeUtc().addSecs(lifetime - expiryMarginSeconds);
}

QNetworkRequest RestFirebaseAuth::authorizedRequest(const QUrl& url) const {
    QNetworkRequest request{url};
    if (!m_idToken.isEmpty())
        request.setRawHeader("Authorization", "Firebase " + m_idToken.toUtf8());
    return request;
}

Task<FirebaseStorage::Snapshot> RestFirebaseStorage::putData(Reference reference, QByteArray bytes, Metadata metadata) {
    const QString name = objectName(reference);
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QNetworkRequest request = m_auth->authorizedRequest(objectsUrl(reference) + "?name=" + encoded(name));
    request.setRawHeader("X-Goog-Upload-Protocol", "multipart");
    request.setRawHeader("Content-Type", "multipart/related; boundary=" + boundary);

    const QJsonObject description{
        {"name", name}, {"cacheControl", metadata.cacheControl}, {"contentType", metadata.contentType}};
    const QByteArray body = bodyPart(boundary, "application/json; charset=utf-8", compact(description))
        + bodyPart(boundary, metadata.contentType.toUtf8(), bytes) + "--" + boundary + "--";
    const QJsonObject stored = co_await m_app->send("POST", request, body);
    co_return Snapshot{Snapshot::State::Success, stored["size"].toVariant().toLongLong()};
}

Task<QString> RestFirebaseStorage::getDownloadUrl(Reference reference) {
    const QString url = objectsUrl(reference) + '/' + encoded(objectName(reference));
    const QJsonObject stored = co_await m_app->send("GET", m_auth->authorizedRequest(url));
    const QString token = stored["downloadTokens"].toString().section(',', 0, 0);
    if (token.isEmpty())
        throw Failure{"The file has no download URL"};
    co_return url + "?alt=media&token=" + encoded(token);
}

QString RestFirebaseStorage::objectsUrl(const Reference& reference) const {
    const FirebaseOptions options = m_app->options();
    QString bucket = reference.bucket.isEmpty() ? options.storageBucket : reference.bucket;
    if (bucket.remove("gs://").isEmpty())
        throw Failure{"No storage bucket is configured", Failure::Kind::Platform};
    return options.storageUrl + "/v0/b/" + encoded(bucket) + "/o";
}
