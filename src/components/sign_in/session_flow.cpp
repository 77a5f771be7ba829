#include "components/sign_in/session_flow.h"

#include "components/sign_in/credential_rules.h"
#include "components/sign_in/email_verification_sheet.h"
#include "components/sign_in/password_reset_sheet.h"
#include "components/sign_in/registration_sheet.h"
#include "components/sign_in/reply_rules.h"
#include "components/sign_in/second_step_sheet.h"
#include "config/app_config.h"
#include "platform/desktop.h"
#include "services/backend/api_service.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/orvanta.h"

namespace {

/// While the handle's sheet is open, it stays with what was typed into it.
void showOnce(std::weak_ptr<Sheet>& handle, std::shared_ptr<Sheet> sheet, const QString& title) {
    if (const auto shown = handle.lock(); shown && shown->isOpen())
        return;
    handle = sheet;
    OrvantaBottomSheet::open(std::move(sheet), {.sheetTitle = title});
}

constexpr Duration browserStartTime = 1s;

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
    if (m_session->isLoggedIn && !isSameUser(m_session->currentUser, signIn.user))
        co_await signOut();
    TopNotification::success({}, signIn.isGoogle ? texts().signedInWithGoogle() : texts().signedInSuccess());
    beginSession(signIn);
    co_await StoredSignIn::save(signIn);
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
    co_await clearStoredCredentials();
    usernameController.clear();
    m_session->reset();
}

Task<> SessionFlow::clearStoredCredentials() {
    co_await push->removeToken(); // It needs the bearer token.
    ApiService::clearToken();
    co_await StoredSignIn::wipe();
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

/// As at start: the token goes, and what else was stored for the next sign-in stays.
Task<> SessionFlow::endRefusedSession() {
    TopNotification::error({}, texts().sessionExpired());
    m_session->reset();
    co_await StoredSignIn::forgetToken();
}

Task<> SessionFlow::loadRealData() {
    co_await loadUserData();
    profileReloaded.send();
}
