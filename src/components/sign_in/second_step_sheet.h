#pragma once

#include "components/session/session.h"
#include "components/sign_in/request_sheet.h"

/// Asks for the two-factor code or, at the user's wish, for a code sent by e-mail.
class SecondStepSheet : public RequestSheet {
public:
    /// `onPassed` gets the completed sign-in result, unless the sheet was closed first.
    SecondStepSheet(std::shared_ptr<Session> session, Json pendingLoginResult, std::function<void(Json)> onPassed);

    View build() override;

private:
    enum class Method { TwoFactorCode, EmailCode };

    View buildTwoFactorStep();
    View buildEmailStep();
    QString username() const;
    void use(Method method);
    Task<> sendEmailCode();
    Task<> verifyTwoFactorCode();
    Task<> verifyEmailCode();
    void finish(const Json& reply);

    const std::shared_ptr<Session> m_session;
    const Json m_pendingLoginResult;
    const std::function<void(Json)> m_onPassed;
    const TextController m_code;
    Method m_method = Method::TwoFactorCode;
};
