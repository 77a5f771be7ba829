#include "components/sign_in/password_reset_sheet.h"

#include "components/sign_in/credential_rules.h"
#include "components/sign_in/form_parts_view.h"
#include "components/sign_in/reply_rules.h"
#include "services/backend/api_service.h"
#include "services/design/orvanta.h"
#include "services/design/password_field.h"

namespace {

constexpr int codeLength = 6;

void reject(const QString& problem) {
    if (!problem.isEmpty())
        throw Failure{problem};
}

} // namespace

PasswordResetSheet::PasswordResetSheet(QString email, std::function<void(QString)> onReset)
    : m_email(std::move(email)), m_onReset(std::move(onReset)) {}

View PasswordResetSheet::build() {
    return m_codeSentTo ? buildResetStep().keyed("reset") : buildRequestStep().keyed("request");
}

View PasswordResetSheet::buildRequestStep() {
    const Callback send = request(&PasswordResetSheet::requestCode);
    const OrvantaTextField email{{
        .controller = m_email,
        .hintText = texts().emailAddress(),
        .prefixIcon = Icon::EnvelopeSimple,
        .keyboardType = Qt::ImhEmailCharactersOnly,
        .autofocus = true,
        .onSubmitted = [send](const QString&) { send(); },
    }};
    return buildFormSheet(Icon::Key, texts().forgotPassword(), texts().forgotPasswordSubtitle(),
        {email, buildSubmitButton(texts().sendResetLink(), send)});
}

View PasswordResetSheet::buildResetStep() {
    return buildFormSheet(Icon::Key, texts().resetPassword(), texts().resetPasswordSubtitle(),
        {
            buildCodeField(m_code, codeLength),
            PasswordField{{.controller = m_password, .label = texts().newPassword()}},
            PasswordField{{.controller = m_repeatedPassword, .label = texts().confirmNewPassword()}},
            buildSubmitButton(texts().resetPassword(), request(&PasswordResetSheet::resetPassword)),
            buildOtherButton(texts().back(), action(&PasswordResetSheet::backToRequest)),
        });
}

void PasswordResetSheet::backToRequest() {
    m_code.clear();
    setState(m_codeSentTo, std::nullopt);
}

Task<> PasswordResetSheet::requestCode() {
    const QString email = m_email.trimmed();
    reject(emailProblem(email));
    if (const Json reply = co_await ApiService::requestPasswordReset(email); !reply["success"].isTrue())
        throw Failure{texts().failedToSendResetLink()};
    setState(m_codeSentTo, email);
}

Task<> PasswordResetSheet::resetPassword() {
    // Trimmed as the sign-in trims it; else a password with a blank at its end could never be entered again.
    const QString password = m_password.trimmed();
    if (m_code.text().size() != codeLength)
        throw Failure{texts().enterSixDigitCode()};
    reject(passwordProblem(password));
    reject(repeatedPasswordProblem(password, m_repeatedPassword.trimmed()));

    const QString email = m_codeSentTo.value_or("");
    requireAccepted(co_await ApiService::resetPassword(m_code.text(), email, password),
        texts().failedToResetPassword());
    close();
    TopNotification::success({}, texts().passwordResetSuccess());
    m_onReset(email);
}
