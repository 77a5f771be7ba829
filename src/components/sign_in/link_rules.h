#pragma once

#include "components/sign_in/stored_sign_in.h"

#include <QUrl>

/// The tokens of a Google sign-in's callback; nothing for a malformed link or any other.
/// What the link claims about the user is dropped.
std::optional<SignIn> readSignInLink(const QUrl& link);
