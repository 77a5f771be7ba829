#pragma once

#include "platform/task.h"
#include "toolkit/json.h"

struct SignIn {
    QString accessToken;
    /// Only a link hands one over.
    std::optional<QString> refreshToken;
    /// The profile record, as the backend gave it.
    Json user;
    bool isGoogle = false;
};

/// What this device keeps of a sign-in, which is never the password. Only load() fails when a store does: without a
/// keyring a sign-in lasts for one run.
namespace StoredSignIn {

/// Before anything is asked in the account's name: the sign-in stored before is no longer offered at start, what the
/// preferences keep of another account goes (or is no longer read), and the account's name is stored.
Task<> begin(Json user);
/// The tokens, after begin(). False when not all of it could be stored, or once the backend client no longer holds
/// this token: the next start then does not sign in.
Task<bool> save(SignIn signIn);
/// Without its user; nothing when no automatic sign-in is on offer.
Task<std::optional<SignIn>> load();
Task<QString> username();
bool isLockedByBiometrics();
/// The last sign-in on this device went through Google or Apple.
bool wasSocialSignIn();

Task<> saveSecondFactor(bool isEnabled, std::optional<QString> code);
Task<std::optional<QString>> secondFactorCode();

/// For a sign-in that is not to be remembered: its tokens, the refresh token too, leave the keyring.
Task<> forgetToken();
/// Also removes what the preferences hold of the user's conversations, assistant and orders. False when something of
/// the sign-in is left in the keyring, to be removed once it can be reached.
Task<bool> wipe();
/// Removes what a wipe left in the keyring, when it can be reached now.
Task<> finishRemovals();

} // namespace StoredSignIn
