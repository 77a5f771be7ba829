#include "components/sign_in/reply_rules.h"

#include "services/localization/app_localizations.h"

QString signInFailureText(const Failure& failure) {
    return failureText(failure, texts().anErrorOccurredPleaseTryAgain());
}

bool isSameUser(const Json& one, const Json& other) {
    for (const char* key : {"id", "username", "email"}) {
        if (!one[key].isNull() && !other[key].isNull())
            return one[key].text() == other[key].text();
    }
    return false;
}
