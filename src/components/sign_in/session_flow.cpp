#include "components/sign_in/session_flow.h"

#include "components/sign_in/credential_rules.h"
#include "components/sign_in/email_verification_sheet.h"
#include "components/sign_in/password_reset_sheet.h"
#include "components/sign_in/registration_sheet.h"
#include "components/sign_in/reply_rules.h"
#include "components/sign_in/second_step_sheet.h"
#include "config/app_config.h"
#include "platform/desktop.h"
#include "services/backend/account_preferences.h"
#include "services/backend/api_service.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/orvanta.h"
#include "services/localization/client_texts.h"

namespace {

/// While the handle's sheet is open, it stays with what was typed into it.
void showOnce(std::weak_ptr<Sheet>& handle, std::shared_ptr<Sheet> sheet, const QString& title) {
    if (const auto shown = handle.lock(); shown && shown->isOpen())
        return;
    handle = sheet;
    OrvantaBottomSheet::open(std::move(sheet), {.sheetTitle = title});
}

constexpr Duration browserStartTime = 1s;
/// Long enough to choose an account and pass Google's own checks.
constexpr Duration googleLinkPatience = 5min;
/// Long enough to answer the prompt of a locked keyring.
constexpr Duration keyringPatience = 30s;

/// A keyring that answers after the user has been told that the sign-in will not be remembered must not remember it.
Task<> storeUnlessLate(SignIn signIn, Completer<bool> stored, std::shared_ptr<const bool> isLate) {
    const bool isStored = co_await StoredSignIn::save(signIn);
    if (isStored && *isLate)
        co_await StoredSignIn::forgetToken();
    stored.complete(isStored);
}

void close(const std::weak_ptr<Sheet>& handle) {
    if (const auto sheet = handle.lock())
        sheet->close();
}

} // namespace

SessionFlow::SessionFlow(std::shared_ptr<Session> session)
    : push(std::make_shared<PushRegistration>()), m_session(std::move(session)) {}

Task<> SessionFlow::login() {
    if (m_isLoading)
        co_return;
    if (usernameController.trimmed().isEmpty() || passwordController.trimmed().isEmpty())
        co_return TopNotification::error({}, texts().enterUsernamePassword());
    const Busy busy{*this, m_isLoading};
    try {
        const Json result = co_await ApiService::login(usernameController.trimmed(), passwordController.trimmed());
        requireAccepted(result, texts().loginFailed());
        if (result["requiresTwoFactor"].isTrue()) {
            close(m_secondStep); // It may ask for another account's code.
            showOnce(m_secondStep,
                std::make_shared<SecondStepSheet>(m_session, result, action(&SessionFlow::acceptLoginResult)),
                texts().securityVerification());
        } else {
            spawn(acceptLoginResult(result));
        }
    } catch (const Failure& failure) {
        TopNotification::error({}, signInFailureText(failure));
    }
}

Task<> SessionFlow::acceptLoginResult(Json result) {
    m_session->restoreToken();
    const SignIn signIn{.accessToken = result["accessToken"].textOr(), .user = result["user"]};
    if (signIn.accessToken.isEmpty() || !signIn.user.isObject())
        co_return TopNotification::error({}, texts().loginFailedNoUserData());
    co_await completeLogin(signIn);
}

Task<> SessionFlow::completeLogin(SignIn signIn) {
    bool isBeforeRemoved = true;
    if (m_session->isLoggedIn && !isSameUser(m_session->currentUser, signIn.user))
        isBeforeRemoved = co_await signOutSilently(); // Told with the success, whose banner would hide it.
    co_await StoredSignIn::begin(signIn.user);
    beginSession(signIn);
    const bool isStored = co_await storeInTime(signIn);
    if (!m_session->isLoggedIn || m_session->accessToken != signIn.accessToken)
        co_return; // The session ended meanwhile, and with it what there was to tell of it.
    QString told = signIn.isGoogle ? texts().signedInWithGoogle() : texts().signedInSuccess();
    if (!isStored)
        told += '\n' + ClientTexts::signInNotRemembered();
    if (!isBeforeRemoved)
        told += '\n' + ClientTexts::storedSignInNotRemoved();
    TopNotification::success({}, told);
}

Task<bool> SessionFlow::storeInTime(SignIn signIn) {
    const Completer<bool> stored;
    const auto isLate = std::make_shared<bool>(false);
    spawn(storeUnlessLate(std::move(signIn), stored, isLate));
    Timer patience;
    patience.start(keyringPatience, [stored, isLate] {
        *isLate = true;
        stored.complete(false);
    });
    co_return co_await stored.task();
}

void SessionFlow::beginSession(const SignIn& signIn) {
    for (const auto& sheet : {m_secondStep, m_registration, m_passwordReset})
        close(sheet);
    passwordController.clear();
    ApiService::setAccessToken(signIn.accessToken);
    m_session->isLoggedIn = true;
    m_session->accessToken = signIn.accessToken;
    m_session->isGoogleConnected = signIn.isGoogle;
    m_session->adoptProfile(signIn.user);
    m_session->signedIn.send();
    spawn(push->syncToken());
}

void SessionFlow::showRegister() {
    showOnce(m_registration, std::make_shared<RegistrationSheet>(action(&SessionFlow::showEmailVerification)),
        texts().createAccount());
}

void SessionFlow::showEmailVerification(const QString& email) {
    // Only its own button closes it: there is no other way back to the code.
    OrvantaBottomSheet::open(std::make_shared<EmailVerificationSheet>(m_session, email,
                                 action(&SessionFlow::suggestUsername, email)),
        {.sheetTitle = texts().verifyEmail(), .isDismissible = false});
}

void SessionFlow::showForgotPassword() {
    const QString typed = usernameController.trimmed();
    showOnce(m_passwordReset,
        std::make_shared<PasswordResetSheet>(isEmailAddress(typed) ? typed : "", action(&SessionFlow::suggestUsername)),
        texts().resetPassword());
}

void SessionFlow::suggestUsername(const QString& identifier) {
    usernameController.setText(identifier);
    passwordController.clear();
}

void SessionFlow::signInWithGoogle() {
    if (isLoading())
        return;
    const QUrl page{AppConfig::apiUrl() + "/auth/google-login"};
    UrlOpener& browser = component<UrlOpener>();
    if (!browser.canOpen(page) || !browser.open(page))
        return TopNotification::error({}, texts().signInFailed());
    m_googleLinkAwaitedUntil = Clock::elapsed() + googleLinkPatience;
    m_openingBrowser.start(browserStartTime, action(&SessionFlow::endBrowserWait));
    changed();
}

Task<> SessionFlow::logout() {
    if (m_isSigningOut)
        co_return;
    const Busy busy{*this, m_isSigningOut};
    const auto question = [] {
        return Confirmation{
            .icon = Icon::Power,
            .title = texts().logOut(),
            .message = texts().logOutConfirm(),
            .confirmLabel = texts().logOut(),
        };
    };
    if (co_await askConfirmation(question, {.sheetTitle = texts().signOut()}))
        co_await signOut();
}

Task<> SessionFlow::signOut() {
    if (!co_await signOutSilently())
        TopNotification::error({}, ClientTexts::storedSignInNotRemoved());
}

Task<bool> SessionFlow::signOutSilently() {
    const bool isRemoved = co_await endSession();
    usernameController.clear();
    co_return isRemoved;
}

Task<bool> SessionFlow::endSession() {
    const bool isRemoved = co_await clearStoredCredentials();
    m_session->reset();
    // A reply that came while the keyring was at work may have stored something of the account again; from here on
    // the screens of the session drop theirs.
    AccountPreferences::removeAll();
    co_return isRemoved;
}

Task<bool> SessionFlow::clearStoredCredentials() {
    // A Google sign-in started in the session that ends does not outlive it.
    m_googleLinkAwaitedUntil.reset();
    co_await push->removeToken(); // It needs the bearer token.
    ApiService::clearToken();
    co_return co_await StoredSignIn::wipe();
}

Task<> SessionFlow::loadUserData() {
    const auto token = ApiService::getToken();
    if (!token)
        co_return;
    const auto isCurrent = [token] { return ApiService::getToken() == token; };
    bool isRefused = false;
    try {
        const auto reply = co_await ApiService::getUserProfile();
        if (!reply)
            co_return;
        if (!(*reply)["user"].isObject())
            throw Failure{texts().sessionExpired()};
        m_session->adoptProfile((*reply)["user"]);
        spawn(StoredSignIn::saveSecondFactor(m_session->has2FAEnabled, m_session->user2FACode));

        if (const auto methods = co_await ApiService::getUserPaymentMethods(); isCurrent())
            m_session->setState(m_session->paymentMethods, methods);
        if (const auto transactions = co_await ApiService::getTransactions(); isCurrent())
            m_session->setState(m_session->transactions, transactions);
    } catch (const Failure& failure) {
        isRefused = failure.kind() == Failure::Kind::SignedOut;
        if (isCurrent() && !isRefused)
            TopNotification::error({}, texts().errorLoadingUserData(failure.message()));
    }
    if (isRefused && isCurrent())
        co_await endRefusedSession();
}

/// As a sign-out ends it, so that whoever signs in next finds nothing of the account; the name typed into the form
/// stays for this run, for the user to sign in again.
Task<> SessionFlow::endRefusedSession() {
    const bool isRemoved = co_await endSession();
    const QString expired = texts().sessionExpired();
    TopNotification::error({}, isRemoved ? expired : expired + '\n' + ClientTexts::storedSignInNotRemoved());
}

Task<> SessionFlow::loadRealData() {
    co_await loadUserData();
    profileReloaded.send();
}
