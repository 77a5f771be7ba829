#include "sandbox/firebase_routes.h"

#include <QSet>
#include <QUuid>

namespace sandbox {
namespace {

Reply error(int status, const QString& message) {
    return Reply::json({{"error", Json{{"code", status}, {"message", message}}}}, status);
}

QString newToken() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/// The contents of the parts of a multipart body.
QByteArrayList partsOf(const Request& request) {
    const QByteArray delimiter = "\r\n--" + request.headers["content-type"].section("boundary=", 1).toUtf8();
    QByteArrayList parts;
    for (qsizetype start = 0, end; (end = request.body.indexOf(delimiter, start)) >= 0; start = end + 2) {
        const QByteArray part = request.body.mid(start, end - start);
        parts << part.mid(part.indexOf("\r\n\r\n") + 4);
    }
    return parts;
}

class Firebase {
public:
    Reply signUp(const Request& request) {
        if (request.query.queryItemValue("key").isEmpty())
            return error(400, "API key not valid");
        const QString token = newToken();
        m_authorizations << "Firebase " + token;
        return Reply::json({{"idToken", token}, {"expiresIn", "3600"}, {"localId", newToken()}});
    }

    Reply upload(const Request& request) {
        requireUser(request);
        const QString name = request.query.queryItemValue("name", QUrl::FullyDecoded);
        const QByteArrayList parts = partsOf(request);
        const auto metadata = Json::tryParse(parts.value(0));
        if (name.isEmpty() || parts.size() != 2 || !metadata)
            return error(400, "Bad upload");
        const Json added{{"size", QString::number(parts[1].size())}, {"downloadTokens", newToken()}};
        const Object object{metadata->merged(added), parts[1]};
        m_objects[{request.parameters[0], name}] = object;
        return Reply::json(object.metadata);
    }

    Reply read(const Request& request) const {
        const auto object = m_objects.find(request.parameters);
        if (object == m_objects.end())
            return error(404, "Not Found");
        const Json& metadata = object->metadata;
        if (request.query.queryItemValue("token") != metadata["downloadTokens"].textOr())
            requireUser(request);
        if (request.query.queryItemValue("alt") != "media")
            return Reply::json(metadata);
        return {.body = object->bytes,
            .contentType = metadata["contentType"].textOr().toUtf8(),
            .headers = {{"Cache-Control", metadata["cacheControl"].textOr().toUtf8()}}};
    }

private:
    struct Object {
        Json metadata;
        QByteArray bytes;
    };

    void requireUser(const Request& request) const {
        if (!m_authorizations.contains(request.headers["authorization"]))
            throw error(403, "Permission denied");
    }

    QSet<QString> m_authorizations;
    QMap<QStringList, Object> m_objects; ///< By bucket and name.
};

} // namespace

void addFirebaseRoutes(Server& server) {
    const auto firebase = std::make_shared<Firebase>();
    server.route("POST /firebase-auth/v1/accounts:signUp", std::bind_front(&Firebase::signUp, firebase));
    server.route("POST /firebase-storage/v0/b/*/o", std::bind_front(&Firebase::upload, firebase));
    server.route("GET /firebase-storage/v0/b/*/o/*", std::bind_front(&Firebase::read, firebase));
}

} // namespace sandbox
