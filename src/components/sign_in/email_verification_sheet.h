#pragma once

#include "components/session/session.h"
#include "components/sign_in/request_sheet.h"

/// Takes the code that confirms a new account's e-mail address. It signs nobody in.
class EmailVerificationSheet : public RequestSheet {
public:
    EmailVerificationSheet(std::shared_ptr<Session> session, QString email, Callback onVerified);

    View build() override;

private:
    Task<> verify();
    Task<> resend();

    const std::shared_ptr<Session> m_session;
    const QString m_email;
    const Callback m_onVerified;
    const TextController m_code;
};
