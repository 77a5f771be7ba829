#include "components/account/two_factor_flow.h"

#include "components/sign_in/reply_rules.h"
#include "components/sign_in/stored_sign_in.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"

Task<> TwoFactorFlow::refresh2FAStateFromServer() {
    try {
        const Json user = (co_await ApiService::getUserProfile()).value_or(Json{})["user"];
        if (user.isObject())
            co_await adopt(flagIsEnabled(user["has_2fa_enabled"]), user["twofa"].text());
    } catch (const Failure& failure) {
        Log::warning("The two-factor state could not be refreshed: " + failure.message());
    }
}

Task<bool> TwoFactorFlow::save2FACodeToDatabase(QString code, bool isUpdate) {
    const Busy busy{*this, m_isLoading};
    const QString token = m_session->accessToken;
    try {
        requireAccepted(co_await ApiService::save2FACode(code), texts().errorSaving2FACode());
        if (m_session->accessToken == token)
            co_await adopt(true, code);
        TopNotification::success({}, isUpdate ? texts().tfaCodeUpdatedSuccess() : texts().tfaCodeSavedSuccess());
        co_return true;
    } catch (const Failure& failure) {
        TopNotification::error({}, "Failed to save 2FA code to database: " + failure.text());
        co_return false;
    }
}

Task<> TwoFactorFlow::disable2FA() {
    const Busy busy{*this, m_isLoading};
    const QString token = m_session->accessToken;
    try {
        requireAccepted(co_await ApiService::disable2FA(), texts().errorDisabling2FA());
        if (m_session->accessToken == token)
            co_await adopt(false, std::nullopt);
        TopNotification::success({}, texts().t("2fa_disabled"));
    } catch (const Failure& failure) {
        TopNotification::error({}, texts().errorDisabling2FA() + ": " + failure.message());
    }
}

Task<> TwoFactorFlow::adopt(bool isEnabled, std::optional<QString> code) {
    m_session->has2FAEnabled = isEnabled;
    m_session->setState(m_session->user2FACode, isEnabled ? code : std::nullopt);
    // What the backend holds is in force even where the device cannot store it: a user told otherwise is locked out.
    co_await StoredSignIn::saveSecondFactor(isEnabled, code == "" ? std::nullopt : m_session->user2FACode);
}
