#include "components/sign_in/credential_rules.h"

#include "services/localization/app_localizations.h"

#include <QRegularExpression>

bool isEmailAddress(const QString& text) {
    static const QRegularExpression address{R"(^[^@\s]+@[^@\s.]+(\.[^@\s.]+)+$)"};
    return address.match(text).hasMatch();
}

QString emailProblem(const QString& email) {
    if (email.isEmpty())
        return texts().enterEmailAddress();
    return isEmailAddress(email) ? "" : texts().validEmailAddress();
}

QString usernameProblem(const QString& username) {
    static const QRegularExpression allowed{"^[a-z0-9_.]+$"};
    if (username.isEmpty())
        return texts().usernameIsRequired();
    if (!allowed.match(username).hasMatch())
        return texts().usernameCanOnlyContainLowercaseLettersNumber();
    return username.size() < 2 ? texts().usernameMustBeAtLeast2CharactersLong() : "";
}

QString passwordProblem(const QString& password) {
    return password.size() < 6 ? texts().passwordMinLength() : "";
}

QString repeatedPasswordProblem(const QString& password, const QString& repeated) {
    return password == repeated ? "" : texts().passwordsDoNotMatch();
}
