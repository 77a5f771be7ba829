#include "components/account/account_flow.h"

#include "components/account/change_password_modal.h"
#include "components/account/delete_account_modal.h"
#include "components/account/profile_edit_modal.h"
#include "components/account/two_factor_sheets.h"
#include "components/addresses/addresses_modal.h"
#include "components/groups/groups_modal.h"
#include "components/settings/settings_modal.h"
#include "components/wallet/add_payment_method_sheet.h"
#include "components/wallet/payment_methods_modal.h"
#include "components/wallet/transaction_history_modal.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "services/backend/device_storage.h"
#include "services/design/profile_photo.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"
#include "services/localization/client_texts.h"

namespace {

Task<> mirrorBiometricSetting(bool isEnabled) {
    try {
        co_await ApiService::updateUserSettings({{"biometric_enabled", isEnabled}});
    } catch (const Failure& failure) {
        Log::warning("The biometric setting could not be sent to the backend: " + failure.message());
    }
}

} // namespace

AccountFlow::AccountFlow(std::shared_ptr<Session> session, std::shared_ptr<SessionFlow> sessionFlow,
    std::shared_ptr<DisplaySettings> display, std::shared_ptr<Shell> shell, std::shared_ptr<ChargesUnderWay> charges)
    : m_session(std::move(session)),
      m_sessionFlow(std::move(sessionFlow)),
      m_display(std::move(display)),
      m_shell(std::move(shell)),
      m_charges(std::move(charges)) {}

void AccountFlow::showProfileEdit() {
    const auto onSaved = action(&AccountFlow::adoptProfileEdit, m_session->accessToken);
    OrvantaBottomSheet::open(std::make_shared<ProfileEditModal>(m_session->currentUser, m_display, m_shell, onSaved),
        upTo(0.8));
}

Task<> AccountFlow::adoptProfileEdit(QString accessToken, ProfileEditResult result) {
    if (m_session->accessToken != accessToken)
        co_return;
    mergeProfile(result);
    co_await m_sessionFlow->loadRealData();
}

void AccountFlow::mergeProfile(const ProfileEditResult& result) {
    Json& user = m_session->currentUser;
    if (user.isNull())
        return;
    for (const char* key : {"name", "email", "phone"})
        user.set(key, result[key]);
    if (!result["birthdate"].isNull())
        user.set("birthdate", result["birthdate"]);
    m_session->userName = result["name"].textOr(m_session->userName);
    m_session->userEmail = result["email"].textOr(m_session->userEmail);
    m_session->changed();
}

void AccountFlow::showAddresses() {
    OrvantaBottomSheet::open(std::make_shared<AddressesModal>(m_session->accessToken,
                                 action(&AccountFlow::reportAddressChange)),
        upTo(0.8));
}

void AccountFlow::showSettings() {
    OrvantaBottomSheet::open(std::make_shared<SettingsModal>(m_display), upTo(0.9));
}

Task<> AccountFlow::showGroups() {
    co_await showGroupsModal(m_shell, m_session->userName, m_charges);
}

Task<> AccountFlow::show2FACode() {
    if (m_isOpening2FA)
        co_return;
    const Busy busy{*this, m_isOpening2FA};
    co_await m_twoFactor->refresh2FAStateFromServer();
    if (m_session->isLoggedIn)
        OrvantaBottomSheet::open(std::make_shared<TwoFactorManagementSheet>(m_session, m_twoFactor, m_shell),
            upTo(0.82));
}

bool AccountFlow::requireAccessToken() const {
    if (m_session->accessToken.isEmpty())
        TopNotification::error({}, texts().pleaseLoginFirst());
    return !m_session->accessToken.isEmpty();
}

void AccountFlow::showChangePasswordModal() {
    if (requireAccessToken())
        OrvantaBottomSheet::open(std::make_shared<ChangePasswordModal>(m_session->accessToken), upTo(0.75));
}

void AccountFlow::showDeleteAccountModal() {
    if (requireAccessToken())
        OrvantaBottomSheet::open(std::make_shared<DeleteAccountModal>(action(&AccountFlow::forgetDeletedAccount)),
            upTo(0.7));
}

void AccountFlow::showPaymentMethods() {
    m_shell->openSheet(std::make_shared<PaymentMethodsModal>(m_display, m_charges,
                           action(&AccountFlow::showAddPaymentMethodSheet)),
        upTo(0.8, texts().paymentMethods()));
}

void AccountFlow::showAddPaymentMethodSheet() {
    // Nothing follows a save: whatever lists the methods reads them afresh when it opens, and a reload here could
    // only take the place of the sheet's success with an error of its own.
    m_shell->openSheet(std::make_shared<AddPaymentMethodSheet>([] {}), upTo(0.75, texts().addPaymentMethod()));
}

void AccountFlow::showTransactionHistory() {
    OrvantaBottomSheet::open(std::make_shared<TransactionHistoryModal>(m_display), upTo(0.75, texts().orderHistory()));
}

Task<> AccountFlow::forgetDeletedAccount() {
    // One banner shows at a time, so the deletion's would hide a banner of the sign-out's own.
    const bool isRemoved = co_await m_sessionFlow->signOutSilently();
    const QString deleted = texts().accountDeletedSuccess();
    TopNotification::success({}, isRemoved ? deleted : deleted + '\n' + ClientTexts::storedSignInNotRemoved());
}

Task<> AccountFlow::changeProfilePhoto() {
    const QString token = m_session->accessToken;
    std::optional<QString> photo;
    try {
        photo = co_await pickProfileImage();
        if (!photo)
            co_return;
        co_await ApiService::updateUserProfile({.profileImage = photo});
    } catch (const Failure& failure) {
        co_return TopNotification::error({}, (photo ? "Failed to update photo: " : "") + failure.message());
    }
    if (m_session->accessToken != token)
        co_return;
    if (m_session->currentUser.isObject())
        m_session->currentUser.set("profilePic", photo).set("profile_image", photo);
    m_session->setState(m_session->profileImage, photo);
    TopNotification::success({}, "Profile photo updated");
}

Task<> AccountFlow::toggleBiometricSetting(bool isEnabled) {
    if (!m_session->biometricAvailable)
        co_return TopNotification::error({}, texts().biometricAuthenticationIsNotAvailableOnThis());
    try {
        const QString reason = texts().verifyYourIdentityToEnableBiometricAuthentic();
        if (isEnabled && !co_await component<Biometrics>().authenticate(reason))
            co_return;
        DeviceStorage::setBool("biometric_enabled", isEnabled);
    } catch (const Failure&) {
        co_return TopNotification::error({}, texts().failedToVerifyBiometricAuthentication());
    }
    m_session->setState(m_session->biometricEnabled, isEnabled);
    // The switch is in force on this device already; the backend has no deadline to answer in.
    if (m_session->isLoggedIn)
        spawn(mirrorBiometricSetting(isEnabled));
    TopNotification::success({},
        isEnabled ? texts().biometricAuthenticationEnabled() : texts().biometricAuthenticationDisabled());
}
