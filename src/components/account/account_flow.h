#pragma once

#include "components/account/profile_rules.h"
#include "components/account/two_factor_flow.h"
#include "components/display/display_settings.h"
#include "components/money/order_charges.h"
#include "components/shell/shell.h"
#include "components/sign_in/session_flow.h"

/// What the signed-in user can do from the account page.
class AccountFlow : public Model {
public:
    AccountFlow(std::shared_ptr<Session> session, std::shared_ptr<SessionFlow> sessionFlow,
        std::shared_ptr<DisplaySettings> display, std::shared_ptr<Shell> shell,
        std::shared_ptr<ChargesUnderWay> charges);

    void showProfileEdit();
    void showAddresses();
    void showSettings();
    /// The company group; the quick actions stay hidden while it is open.
    Task<> showGroups();
    Task<> show2FACode();
    void showChangePasswordModal();
    void showDeleteAccountModal();
    void showPaymentMethods();
    void showAddPaymentMethodSheet();
    void showTransactionHistory();

    Task<> changeProfilePhoto();
    Task<> toggleBiometricSetting(bool isEnabled);

    /// The address book has changed, and perhaps the main address with it.
    Stream<> addressesChanged;

private:
    SheetOptions upTo(double heightShare, QString title = {}) const {
        return {.sheetTitle = std::move(title), .maxHeight = m_shell->heightShare(heightShare)};
    }
    bool requireAccessToken() const;
    /// A profile saved for a user who has left since is not merged into the next one's.
    Task<> adoptProfileEdit(QString accessToken, ProfileEditResult result);
    void mergeProfile(const ProfileEditResult& result);
    void reportAddressChange() { addressesChanged.send(); }
    Task<> forgetDeletedAccount();

    const std::shared_ptr<Session> m_session;
    const std::shared_ptr<SessionFlow> m_sessionFlow;
    const std::shared_ptr<DisplaySettings> m_display;
    const std::shared_ptr<Shell> m_shell;
    /// The program's one record of money in flight: the wallet's top-ups are held in it.
    const std::shared_ptr<ChargesUnderWay> m_charges;
    const std::shared_ptr<TwoFactorFlow> m_twoFactor = std::make_shared<TwoFactorFlow>(m_session);
    bool m_isOpening2FA = false;
};
