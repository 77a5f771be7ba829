#include "components/account/change_password_modal.h"

#include "services/backend/api_service.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/password_field.h"
#include "services/design/sheet_header.h"

namespace {

View buildPasswordField(const TextController& controller, const QString& hint, const QString& error) {
    return PasswordField{{.controller = controller, .hintText = hint, .errorText = error}};
}

} // namespace

View ChangePasswordModal::build() {
    return Column{
        {.spacing = 20, .padding = 8},
        SheetHeader{{.icon = Icon::Lock, .title = texts().changePassword()}},
        Scroll{buildForm()},
    };
}

View ChangePasswordModal::buildForm() {
    const PasswordErrors errors = m_submitted ? m_submitted->validate() : PasswordErrors{};
    return Column{
        {.spacing = 12},
        OrvantaNotice{{.icon = Icon::Info, .text = texts().chooseAStrongPasswordWithAtLeast6Character()}},
        Gap{0},
        buildPasswordField(m_currentPassword, texts().currentPassword(), errors.current),
        buildPasswordField(m_newPassword, texts().newPassword(), errors.wanted),
        buildPasswordField(m_confirmPassword, texts().confirmNewPassword(), errors.repeated),
        Gap{0},
        OrvantaButton{{
            .label = texts().changePassword(),
            .onPressed = action(&ChangePasswordModal::changePassword),
            .isLoading = m_isLoading,
            .width = fill,
            .height = 52,
        }},
        OrvantaButton{{
            .label = texts().cancel(),
            .onPressed = enabledIf(!m_isLoading, action(&Sheet::close)),
            .isSecondary = true,
            .width = fill,
            .height = 52,
        }},
    };
}

Task<> ChangePasswordModal::changePassword() {
    if (m_isLoading)
        co_return;
    const PasswordChange change{m_currentPassword.text(), m_newPassword.text(), m_confirmPassword.text()};
    setState(m_submitted, change);
    if (change.validate() != PasswordErrors{})
        co_return;

    const Busy busy{*this, m_isLoading};
    try {
        const Json reply = co_await ApiService::changePassword(m_accessToken, change.current, change.wanted);
        if (!reply["success"].isTrue())
            co_return showError(reply["message"].textOr(texts().errorChangingPassword()));
        close();
        // Also when the sheet was closed during the request: the next sign-in needs the new password.
        TopNotification::success({}, texts().passwordChangedSuccessfully());
    } catch (const Failure& failure) {
        showError(passwordFailureText(failure));
    }
}

void ChangePasswordModal::showError(const QString& message) {
    if (mounted())
        TopNotification::error(context(), message);
}
