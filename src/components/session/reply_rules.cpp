#include "components/session/reply_rules.h"

#include "services/localization/app_localizations.h"

void requireAccepted(const Json& reply, const QString& fallback) {
    if (!reply["success"].isTrue())
        throw Failure{reply["message"].textOr(fallback)};
}

QString failureText(const Failure& failure, const QString& fallback) {
    if (failure.isNetwork())
        return texts().networkErrorPleaseCheckYourInternetConnectio();
    const bool isForUser = failure.kind() == Failure::Kind::Refused && !failure.message().isEmpty();
    return isForUser ? failure.message() : fallback;
}

bool leavesOutcomeOpen(const Failure& failure) {
    using enum Failure::Kind;
    return failure.kind() == Transport || failure.kind() == Timeout || failure.kind() == Format
        || failure.kind() == ServerError;
}
