#pragma once

#include "components/account/account_rules.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/view/text_input.h"

class ChangePasswordModal final : public Sheet {
public:
    explicit ChangePasswordModal(QString accessToken) : m_accessToken(std::move(accessToken)) {}

    View build() override;

private:
    View buildForm();
    Task<> changePassword();
    void showError(const QString& message);

    const QString m_accessToken;
    TextController m_currentPassword;
    TextController m_newPassword;
    TextController m_confirmPassword;
    /// The errors under the fields are those of the last submission, not of what is being typed.
    std::optional<PasswordChange> m_submitted;
    bool m_isLoading = false;
};
