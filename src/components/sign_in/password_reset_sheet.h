#pragma once

#include "components/sign_in/request_sheet.h"

/// Has a code sent to the user's e-mail address, and then takes it with the new password.
class PasswordResetSheet : public RequestSheet {
public:
    PasswordResetSheet(QString email, std::function<void(QString email)> onReset);

    View build() override;

private:
    View buildRequestStep();
    View buildResetStep();
    void backToRequest();
    Task<> requestCode();
    Task<> resetPassword();

    const TextController m_email;
    const TextController m_code;
    const TextController m_password;
    const TextController m_repeatedPassword;
    const std::function<void(QString)> m_onReset;
    std::optional<QString> m_codeSentTo;
};
