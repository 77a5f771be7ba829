#pragma once

#include "components/account/two_factor_flow.h"
#include "components/shell/shell.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/view/text_input.h"

/// Whether the second factor is on, its code, and the ways to change both.
class TwoFactorManagementSheet final : public Sheet {
public:
    TwoFactorManagementSheet(std::shared_ptr<const Session> session, std::shared_ptr<TwoFactorFlow> flow,
        std::shared_ptr<const Shell> shell);

    View build() override;

private:
    View buildCodeCard(const QString& code);

    void toggleReveal() { setState(m_isRevealed, !m_isRevealed); }
    void showSetup2FAModal(bool isUpdate);
    Task<> showDisable2FAConfirmation();

    const std::shared_ptr<const Session> m_session;
    const std::shared_ptr<TwoFactorFlow> m_flow;
    const std::shared_ptr<const Shell> m_shell;
    bool m_isRevealed = false;
};

/// Takes a code that the user types or has drawn at random.
class TwoFactorSetupSheet final : public Sheet {
public:
    TwoFactorSetupSheet(std::shared_ptr<TwoFactorFlow> flow, bool isUpdate);

    View build() override;

private:
    View buildButtons();

    void generateRandom();
    Task<> save();

    const std::shared_ptr<TwoFactorFlow> m_flow;
    const bool m_isUpdate;
    TextController m_code;
};
