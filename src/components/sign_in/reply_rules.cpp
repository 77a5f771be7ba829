#include "components/sign_in/reply_rules.h"

#include "services/localization/app_localizations.h"

void requireSuccess(const Json& reply, const QString& fallback) {
    if (!reply["success"].isTrue())
        throw Failure{reply["message"].textOr(fallback)};
}

QString signInFailureText(const Failure& failure) {
    if (failure.isNetwork())
        return texts().networkErrorPleaseCheckYourInternetConnectio();
    const bool isForUser = failure.kind() == Failure::Kind::Refused && !failure.message().isEmpty();
    return isForUser ? failure.message() : texts().anErrorOccurredPleaseTryAgain();
}

bool isSameUser(const Json& one, const Json& other) {
    for (const char* key : {"id", "username", "email"}) {
        if (!one[key].isNull() && !other[key].isNull())
            return one[key].text() == other[key].text();
    }
    return false;
}
