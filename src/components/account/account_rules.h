#pragma once

#include "components/session/session.h"

/// "@handle · Business", and without a handle the name or the e-mail address.
QString getAccountDisplayLabel(const Session& session);
/// The source of the user's photo; empty when there is none.
QString resolveCurrentUserProfileImage(const Session& session);

/// For each field what is wrong with it; empty where nothing is.
struct PasswordErrors {
    QString current, wanted, repeated;

    bool operator==(const PasswordErrors&) const = default;
};

struct PasswordChange {
    QString current, wanted, repeated;

    PasswordErrors validate() const;
};

QString passwordFailureText(const Failure& failure);

inline constexpr int twoFactorCodeLength = 8;
QString randomTwoFactorCode();
