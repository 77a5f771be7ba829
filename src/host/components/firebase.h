#pragma once

#include "platform/cloud.h"

#include <QDateTime>
#include <QJsonObject>
#include <QNetworkAccessManager>

// Firebase over its REST protocols. Qt Network may repeat a POST whose connection dropped. That does no harm here:
// it makes one more anonymous user, or writes the same object again.

/// The default app: its options, and the connection that its services share.
class FirebaseApp : public FirebaseCore {
public:
    void initializeApp(const FirebaseOptions& options) override;
    FirebaseOptions options() const override;

    /// Gives the JSON object of a successful reply. A failure's text holds no address, because that has the API key.
    Task<QJsonObject> send(const QByteArray& method, QNetworkRequest request, const QByteArray& body = {});

private:
    std::optional<FirebaseOptions> m_options;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

/// An anonymous user owns nothing worth keeping: it lives in memory, and is gone when its token expires.
class RestFirebaseAuth : public FirebaseAuth {
public:
    explicit RestFirebaseAuth(std::shared_ptr<FirebaseApp> app) : m_app(std::move(app)) {}

    bool hasCurrentUser() const override;
    Task<> signInAnonymously() override;

    /// A request in the name of the current user, if there is one.
    QNetworkRequest authorizedRequest(const QUrl& url) const;

private:
    std::shared_ptr<FirebaseApp> m_app;
    QString m_idToken;
    QDateTime m_expiry;
};

class RestFirebaseStorage : public FirebaseStorage {
public:
    RestFirebaseStorage(std::shared_ptr<FirebaseApp> app, std::shared_ptr<RestFirebaseAuth> auth)
        : m_app(std::move(app)), m_auth(std::move(auth)) {}

    Task<Snapshot> putData(Reference reference, QByteArray bytes, Metadata metadata) override;
    Task<QString> getDownloadUrl(Reference reference) override;

private:
    QString objectsUrl(const Reference& reference) const;

    std::shared_ptr<FirebaseApp> m_app;
    std::shared_ptr<RestFirebaseAuth> m_auth;
};
