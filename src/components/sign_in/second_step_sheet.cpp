#include "components/sign_in/second_step_sheet.h"

#include "components/sign_in/form_parts_view.h"
#include "components/sign_in/reply_rules.h"
#include "services/backend/api_service.h"
#include "services/design/orvanta.h"

namespace {
constexpr int twoFactorCodeLength = 8;
/// The backend decides how long the e-mailed code is; its others have six or eight digits.
constexpr int shortestEmailCode = 6;
constexpr int longestEmailCode = 8;
} // namespace

SecondStepSheet::SecondStepSheet(std::shared_ptr<Session> session, Json pendingLoginResult,
    std::function<void(Json)> onPassed)
    : m_session(std::move(session)),
      m_pendingLoginResult(std::move(pendingLoginResult)),
      m_onPassed(std::move(onPassed)) {}

View SecondStepSheet::build() {
    return m_method == Method::TwoFactorCode ? buildTwoFactorStep().keyed("two-factor")
                                             : buildEmailStep().keyed("e-mail");
}

View SecondStepSheet::buildTwoFactorStep() {
    const Callback verify = request(&SecondStepSheet::verifyTwoFactorCode);
    return buildFormSheet(Icon::ShieldCheck, texts().twoFactorAuth(), texts().enterYour2faCodeToContinue(),
        {
            buildSecretCodeField(m_code, twoFactorCodeLength, verify),
            buildSubmitButton(texts().verify(), verify),
            buildOrDivider(),
            buildOtherButton(texts().email() + " · " + texts().verificationCode(),
                request(&SecondStepSheet::sendEmailCode), Icon::EnvelopeSimple),
        });
}

View SecondStepSheet::buildEmailStep() {
    const Callback verify = request(&SecondStepSheet::verifyEmailCode);
    return buildFormSheet(Icon::EnvelopeSimple, texts().securityVerification(), texts().verificationCodeSent(),
        {
            buildCodeField(m_code, longestEmailCode, verify),
            buildSubmitButton(texts().verify(), verify),
            buildOtherButton(texts().resendCode(), request(&SecondStepSheet::sendEmailCode)),
            buildOrDivider(),
            buildOtherButton(texts().use2FACode(), action(&SecondStepSheet::use, Method::TwoFactorCode),
                Icon::ShieldCheck),
        });
}

QString SecondStepSheet::username() const {
    return m_pendingLoginResult["username"].orElse(m_pendingLoginResult["user"]["email"]).textOr();
}

void SecondStepSheet::use(Method method) {
    m_code.clear();
    setState(m_method, method);
}

Task<> SecondStepSheet::sendEmailCode() {
    const Json reply = co_await ApiService::sendLoginEmailCode(username());
    if (reply["success"] == false)
        throw Failure{reply["message"].textOr()};
    if (m_method == Method::EmailCode)
        TopNotification::success(context(), texts().verificationCodeResent());
    use(Method::EmailCode);
}

Task<> SecondStepSheet::verifyTwoFactorCode() {
    if (m_code.text().size() != twoFactorCodeLength)
        throw Failure{texts().enterEightDigitCode()};
    finish(co_await ApiService::verify2FA(username(), m_code.text()));
}

Task<> SecondStepSheet::verifyEmailCode() {
    if (m_code.text().size() < shortestEmailCode)
        throw Failure{texts().enterAuthCode()};
    finish(co_await ApiService::verifyLoginEmailCode(username(), m_code.text()));
}

void SecondStepSheet::finish(const Json& reply) {
    m_session->restoreToken();
    requireAccepted(reply, texts().invalid2FACode());
    if (isOpen())
        m_onPassed(m_pendingLoginResult.merged(reply));
}
