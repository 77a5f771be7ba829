#include "components/account/account_rules.h"

#include "services/design/profile_photo.h"
#include "services/localization/app_localizations.h"

#include <QRandomGenerator>

namespace {

constexpr qsizetype minimumPasswordLength = 6;

QString firstNonEmpty(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        if (!candidate.trimmed().isEmpty())
            return candidate.trimmed();
    }
    return {};
}

QString validateNewPassword(const PasswordChange& change) {
    if (change.wanted.isEmpty())
        return texts().newPasswordRequired();
    if (change.wanted.size() < minimumPasswordLength)
        return texts().passwordMustBeAtLeast6CharactersLong();
    return change.wanted == change.current ? texts().newPasswordMustBeDifferentFromCurrentPasswo() : QString{};
}

QString validateConfirmPassword(const PasswordChange& change) {
    if (change.repeated.isEmpty())
        return texts().pleaseConfirmYourNewPassword();
    return change.repeated != change.wanted ? texts().passwordsDoNotMatch() : QString{};
}

} // namespace

QString getAccountDisplayLabel(const Session& session) {
    const QString handle = firstNonEmpty({session.userUsername, session.currentUser["username"].textOr()});
    if (handle.isEmpty())
        return firstNonEmpty({session.userName, session.userEmail, texts().unknownUser()});
    const QString business = session.businessName.value_or("").trimmed();
    return '@' + handle + (business.isEmpty() ? "" : " · " + business);
}

QString resolveCurrentUserProfileImage(const Session& session) {
    std::optional<QString> source = session.profileImage;
    for (const char* key : {"profileImage", "profilePic", "profile_image", "avatar"}) {
        if (!source)
            source = normalizeProfileImageSource(session.currentUser[key]);
    }
    return source.value_or("");
}

PasswordErrors PasswordChange::validate() const {
    return {
        .current = current.isEmpty() ? texts().currentPasswordRequired() : QString{},
        .wanted = validateNewPassword(*this),
        .repeated = validateConfirmPassword(*this),
    };
}

QString passwordFailureText(const Failure& failure) {
    const QString text = failure.text();
    if (text.contains("current password is incorrect"))
        return texts().currentPasswordIsIncorrect();
    if (text.contains("password too weak"))
        return texts().passwordIsTooWeakPleaseChooseAStrongerPass();
    if (text.contains("network") || failure.isNetwork())
        return texts().networkErrorPleaseCheckYourInternetConnectio();
    return texts().anErrorOccurred();
}

QString randomTwoFactorCode() {
    QString code;
    while (code.size() < twoFactorCodeLength)
        code += QString::number(QRandomGenerator::system()->bounded(10));
    return code;
}
