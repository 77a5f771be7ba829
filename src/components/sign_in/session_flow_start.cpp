#include "components/sign_in/session_flow.h"

#include "components/sign_in/link_rules.h"
#include "components/sign_in/reply_rules.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/orvanta.h"
#include "services/localization/client_texts.h"

namespace {

QString accountOf(const Json& user) {
    return user.first({"email", "username"}).textOr();
}

Task<bool> askToSwitchTo(const Json& user) {
    const auto question = [account = accountOf(user)] {
        return Confirmation{
            .icon = Icon::UserSwitch,
            .title = texts().continueWithGoogle(),
            .message = texts().logOutConfirm() + "\n\n" + texts().googleAccount() + ": " + account,
            .confirmLabel = texts().logOut(),
        };
    };
    return askConfirmation(question, {.sheetTitle = texts().signIn()});
}

/// For a link that no sign-in of this program awaits: any web page can open one.
Task<bool> askToSignInFromLink(const Json& user, bool replacesUser) {
    const auto question = [account = accountOf(user), replacesUser] {
        const QString message = ClientTexts::linkSignsInAs(account);
        return Confirmation{
            .icon = Icon::SignIn,
            .title = ClientTexts::signInFromLink(),
            .message = replacesUser ? message + "\n\n" + texts().logOutConfirm() : message,
            // The question that ends it asks for the sign-out, and is answered with it.
            .confirmLabel = replacesUser ? texts().logOut() : texts().signIn(),
        };
    };
    return askConfirmation(question, {.sheetTitle = texts().signIn()});
}

} // namespace

Task<> SessionFlow::loadStoredCredentials() {
    // Whatever reads the keyring first finishes what a sign-out left of it; this also when nothing does.
    spawn(StoredSignIn::finishRemovals());
    const Biometrics& biometrics = component<Biometrics>();
    m_session->biometricAvailable = biometrics.isAvailable() && !biometrics.enrolledKinds().isEmpty();
    m_session->setState(m_session->biometricEnabled, StoredSignIn::isLockedByBiometrics());
    m_session->setState(m_session->isGoogleConnected, StoredSignIn::wasSocialSignIn());
    usernameController.setText(co_await StoredSignIn::username());
    m_hasReadStoredCredentials = true;
}

Task<> SessionFlow::signInAutomatically() {
    try {
        co_await signInWithStoredToken();
    } catch (const Failure& failure) {
        Log::warning("The automatic sign-in failed: " + failure.message());
        TopNotification::error({}, failure.isNetwork() ? texts().connectionError() : texts().autoLoginFailed());
    }
    m_hasStarted = true;
    if (const auto link = std::exchange(m_waitingLink, std::nullopt))
        spawn(handleDeepLink(*link));
}

Task<> SessionFlow::signInWithStoredToken() {
    const int session = ApiService::currentSessionId();
    auto signIn = co_await StoredSignIn::load();
    // The keyring can take long enough for the user to sign in by hand, and out again: either has the last word.
    if (!signIn || m_isLoading || m_session->isLoggedIn || session != ApiService::currentSessionId())
        co_return;
    // What could not be read counts as off, and a biometric flag that is off would let the token past the prompt.
    if (!m_hasReadStoredCredentials)
        throw Failure{"Part of the stored sign-in could not be read", Failure::Kind::Format};
    const Busy busy{*this, m_isLoading};
    if (m_session->biometricEnabled && !co_await passesBiometricCheck())
        co_return TopNotification::error({}, texts().biometricLoginFailedManual());

    const auto user = co_await ApiService::getUserOfToken(signIn->accessToken);
    if (!user)
        co_return co_await endRefusedSession();
    signIn->user = *user;
    m_session->user2FACode = co_await StoredSignIn::secondFactorCode();
    m_session->has2FAEnabled = m_session->user2FACode.has_value();
    beginSession(*signIn);
}

Task<bool> SessionFlow::passesBiometricCheck() {
    try {
        co_return m_session->biometricAvailable&& co_await component<Biometrics>()
            .authenticate(texts().authenticateToAccessYourTilvanaAccount());
    } catch (const Failure& failure) {
        Log::warning("The biometric check failed: " + failure.message());
        co_return false;
    }
}

void SessionFlow::initDeepLinkListener() {
    IncomingLinks& links = component<IncomingLinks>();
    m_waitingLink = links.initialLink();
    m_deepLinkSubscription = links.laterLinks.listen(action(&SessionFlow::handleDeepLink));
}

Task<> SessionFlow::handleDeepLink(QUrl link) {
    const auto signIn = readSignInLink(link);
    if (!signIn)
        co_return Log::warning("Ignored a link that is no sign-in");
    if (!m_hasStarted) {
        m_waitingLink = link;
        co_return;
    }
    if (m_isHandlingLink)
        co_return;
    const Busy busy{*this, m_isHandlingLink};
    try {
        co_await signInWithLink(*signIn, takeAwaitedLink());
    } catch (const Failure& failure) {
        TopNotification::error({}, texts().signInFailedWithError(signInFailureText(failure)));
    }
}

bool SessionFlow::takeAwaitedLink() {
    const auto until = std::exchange(m_googleLinkAwaitedUntil, std::nullopt);
    return until && Clock::elapsed() <= *until;
}

/// Any web page can send a link, so only the backend says whose token it carries. Until the user agrees, that is all
/// the token serves for: nothing is stored or loaded with it.
Task<> SessionFlow::signInWithLink(SignIn signIn, bool isAwaited) {
    const auto user = co_await ApiService::getUserOfToken(signIn.accessToken);
    if (!user)
        co_return TopNotification::error({}, texts().signInFailed());
    signIn.user = *user;
    const bool replacesUser = m_session->isLoggedIn && !isSameUser(m_session->currentUser, *user);
    const bool isAgreed =
        isAwaited ? !replacesUser || co_await askToSwitchTo(*user) : co_await askToSignInFromLink(*user, replacesUser);
    if (isAgreed)
        co_await completeLogin(signIn);
}
