#include "components/sign_in/link_rules.h"

#include <QUrlQuery>

namespace {

Json fromBase64(QString text) {
    const QByteArray standard = text.replace('-', '+').replace('_', '/').toLatin1();
    return Json::tryParse(QString::fromUtf8(QByteArray::fromBase64(standard)));
}

Json parametersOf(const QUrlQuery& query) {
    Json parameters;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        parameters.set(key, value);
    return parameters;
}

Json payloadOf(const QUrl& link) {
    const Json parameters = parametersOf(QUrlQuery{link});
    const QString target =
        link.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash).toString();
    if (target == "tilvana://auth/callback")
        return parameters.contains("data") ? parameters["data"].decoded() : parameters;
    if (target == "tilvana://auth-callback" || target == "tilvana://auth-callback/")
        return fromBase64(parameters["data"].textOr());
    return {};
}

/// A token goes into a request header, where a line break would start another.
bool isToken(const QString& text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar letter) { return letter > ' ' && letter <= '~'; });
}

} // namespace

std::optional<SignIn> readSignInLink(const QUrl& link) {
    const Json payload = payloadOf(link);
    const QString token = payload.first({"accessToken", "access_token", "token"}).string().value_or("");
    if (!isToken(token))
        return std::nullopt;
    return SignIn{
        .accessToken = token,
        .refreshToken = payload.first({"refreshToken", "refresh_token"}).textOr(),
        .isGoogle = true,
    };
}
