#include "components/sign_in/email_verification_sheet.h"

#include "components/sign_in/form_parts_view.h"
#include "components/sign_in/reply_rules.h"
#include "services/backend/api_service.h"
#include "services/design/orvanta.h"

namespace {
constexpr int codeLength = 8;
}

EmailVerificationSheet::EmailVerificationSheet(std::shared_ptr<Session> session, QString email, Callback onVerified)
    : m_session(std::move(session)), m_email(std::move(email)), m_onVerified(std::move(onVerified)) {}

View EmailVerificationSheet::build() {
    const Callback submit = request(&EmailVerificationSheet::verify);
    return buildFormSheet(Icon::EnvelopeSimple, texts().verifyEmail(), texts().verificationSentTo() + '\n' + m_email,
        {
            buildCodeField(m_code, codeLength, submit),
            buildSubmitButton(texts().verify(), submit),
            buildOtherButton(texts().resendCode(), request(&EmailVerificationSheet::resend)),
            buildOtherButton(texts().cancel(), action(&Sheet::close)),
        });
}

Task<> EmailVerificationSheet::verify() {
    if (m_code.text().size() != codeLength)
        throw Failure{texts().enterEightDigitCode()};
    const Json reply = co_await ApiService::verifyEmail(m_code.text(), m_email);
    m_session->restoreToken();
    requireAccepted(reply, texts().verificationFailed());
    close();
    TopNotification::success({}, texts().accountCreatedCanSignIn());
    m_onVerified();
}

Task<> EmailVerificationSheet::resend() {
    requireAccepted(co_await ApiService::resendVerificationCode(m_email), texts().anErrorOccurredPleaseTryAgain());
    TopNotification::success(context(), texts().verificationCodeResent());
}
