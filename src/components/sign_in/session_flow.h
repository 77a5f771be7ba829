#pragma once

#include "components/session/session.h"
#include "components/sign_in/push_registration.h"
#include "components/sign_in/stored_sign_in.h"
#include "services/design/orvanta_bottom_sheet.h"

#include <QUrl>

/// Every way into and out of a session. The backend client holds a token only while a user is signed in.
class SessionFlow : public Model {
public:
    explicit SessionFlow(std::shared_ptr<Session> session);

    const std::shared_ptr<PushRegistration> push;
    const TextController usernameController;
    const TextController passwordController;
    bool isLoading() const { return m_isLoading || m_openingBrowser.isActive(); }

    // ---- session_flow.cpp: what the user asks for.

    /// Signs in with the two fields, and opens the second step where the account has one.
    Task<> login();
    void showRegister();
    void showForgotPassword();
    /// Only opens the browser; the sign-in completes when its link comes back. Until then, for a while, the first
    /// sign-in link to arrive is taken as its return; any other link asks first.
    void signInWithGoogle();
    /// Asks first.
    Task<> logout();
    /// Without asking.
    Task<> signOut();
    /// The same, telling nothing: false when the keyring could not be reached to remove the stored sign-in, which the
    /// caller then says beside what it tells.
    Task<bool> signOutSilently();
    /// Leaves nothing of the user on this device or in the backend client, and never fails. The session's fields stay.
    /// False when the keyring could not be reached to remove the stored sign-in, which goes at the next start.
    Task<bool> clearStoredCredentials();

    /// The profile, then the payment methods and the transactions. A failure is shown in a banner.
    Task<> loadUserData();
    /// The same, followed by profileReloaded.
    Task<> loadRealData();
    Stream<> profileReloaded;

    // ---- session_flow_start.cpp: sign-ins with a token from elsewhere.

    /// What the device knows before anybody is signed in.
    Task<> loadStoredCredentials();
    /// Only after loadStoredCredentials() has read all it reads; the user signs in by hand otherwise.
    Task<> signInAutomatically();
    /// Links wait until signInAutomatically() has ended, since it decides whom they would replace.
    void initDeepLinkListener();

private:
    Task<> acceptLoginResult(Json result);
    Task<> completeLogin(SignIn signIn);
    void beginSession(const SignIn& signIn);
    /// False also when the keyring does not answer in time: its prompt may stay unanswered.
    Task<bool> storeInTime(SignIn signIn);
    /// As every sign-out ends it, with what clearStoredCredentials() tells.
    Task<bool> endSession();
    Task<> endRefusedSession();
    void showEmailVerification(const QString& email);
    void suggestUsername(const QString& identifier);
    void endBrowserWait() { changed(); }

    Task<> signInWithStoredToken();
    Task<bool> passesBiometricCheck();
    Task<> handleDeepLink(QUrl link);
    Task<> signInWithLink(SignIn signIn, bool isAwaited);
    /// Whether a Google sign-in started here awaits a link now; it awaits only the first one.
    bool takeAwaitedLink();

    const std::shared_ptr<Session> m_session;
    std::weak_ptr<Sheet> m_secondStep;
    std::weak_ptr<Sheet> m_registration;
    std::weak_ptr<Sheet> m_passwordReset;
    Subscription m_deepLinkSubscription;
    std::optional<QUrl> m_waitingLink;
    bool m_hasStarted = false;
    bool m_hasReadStoredCredentials = false;
    bool m_isLoading = false;
    bool m_isHandlingLink = false;
    bool m_isSigningOut = false;
    /// The browser takes a moment to come up, and a second click meanwhile would open a second page.
    Timer m_openingBrowser;
    /// Until when the Google sign-in started here awaits its link. The backend's sign-in page takes nothing from us
    /// that its link could bring back, so the time is all that ties the two.
    std::optional<Duration> m_googleLinkAwaitedUntil;
};
