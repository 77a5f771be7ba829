#pragma once

#include "platform/component_registry.h"
#include "platform/subscription.h"
#include "platform/task.h"

#include <QMap>

#include <optional>

struct FirebaseOptions {
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    QString storageBucket;
    QString authUrl;    ///< Root of the Identity Toolkit service.
    QString storageUrl; ///< Root of the Cloud Storage service.
};

class FirebaseCore : public Component {
public:
    static constexpr char key[] = "firebase_core";

    /// Creates the default app; fails when the options are incomplete.
    virtual void initializeApp(const FirebaseOptions& options) = 0;
    /// Those of the default app; fails when there is none.
    virtual FirebaseOptions options() const = 0;
};

class FirebaseAuth : public Component {
public:
    static constexpr char key[] = "firebase_auth";

    virtual bool hasCurrentUser() const = 0;
    virtual Task<> signInAnonymously() = 0;
};

class FirebaseStorage : public Component {
public:
    static constexpr char key[] = "firebase_storage";

    struct Reference {
        QString bucket; ///< "gs://" and its name; empty for the default app's bucket.
        QString path;
    };
    struct Metadata {
        QString cacheControl;
        QString contentType;
    };
    struct Snapshot {
        enum class State { Success, Canceled, Error };
        State state = State::Error;
        qint64 bytesTransferred = 0;
    };

    virtual Task<Snapshot> putData(Reference reference, QByteArray bytes, Metadata metadata) = 0;
    virtual Task<QString> getDownloadUrl(Reference reference) = 0;
};

class PushMessaging : public Component {
public:
    static constexpr char key[] = "firebase_messaging";

    struct Message {
        QString title;
        QString body;
        QMap<QString, QString> data;
    };

    virtual Task<bool> requestPermission() = 0;
    virtual Task<std::optional<QString>> getToken() = 0;
    Stream<QString> tokenRefreshes;
    Stream<Message> foregroundMessages;
};

/// The payment service's own sheet, through which Google Pay runs. A cancelled or refused payment is a Failure.
class PaymentSheet : public Component {
public:
    static constexpr char key[] = "payment_sheet";

    struct Setup {
        QString clientSecret;
        QString merchantDisplayName;
        QString merchantCountryCode;
        QString currencyCode;
        bool isTestEnvironment = true;
    };

    virtual void setPublishableKey(const QString& key) = 0;
    virtual Task<> prepare(Setup setup) = 0;
    virtual Task<> present() = 0;
};
