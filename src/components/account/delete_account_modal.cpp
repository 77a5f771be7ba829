#include "components/account/delete_account_modal.h"

#include "services/backend/api_service.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"

using namespace OrvantaTheme;

View DeleteAccountModal::build() {
    return Scroll{Column{
        {.spacing = 12, .padding = 8},
        SheetHeader{{
            .icon = filled(Icon::Warning),
            .title = texts().deleteAccount(),
            .iconColor = pick(Tones::red, Tones::red.lighter(125)),
        }},
        Padding{12, Text{texts().deleteAccountWarning(), {.size = 17, .color = hintColor(0.7)}, centered}},
        OrvantaTextField{{
            .controller = m_password,
            .hintText = texts().enterPasswordToConfirm(),
            .prefixIcon = Icon::Lock,
            .obscureText = true,
            .enabled = !m_isDeleting,
        }},
        Gap{0},
        buildButton(m_isDeleting ? texts().deleting() : texts().deleteMyAccount(),
            action(&DeleteAccountModal::deleteAccount)),
        buildButton(texts().cancel(), action(&Sheet::close)),
    }};
}

View DeleteAccountModal::buildButton(const QString& label, Callback onPressed) const {
    return OrvantaButton{{
        .label = label,
        .onPressed = enabledIf(!m_isDeleting, std::move(onPressed)),
        .isSecondary = true,
        .width = fill,
        .height = 56,
    }};
}

Task<> DeleteAccountModal::deleteAccount() {
    if (m_isDeleting)
        co_return;
    if (m_password.text().isEmpty())
        co_return TopNotification::error(context(), texts().enterYourPassword());

    const Busy busy{*this, m_isDeleting};
    const Json reply = co_await ApiService::deleteAccount(m_password.text());
    if (!reply["success"].isTrue())
        co_return TopNotification::error(context(), reply["message"].textOr(texts().failedToDeleteAccount()));
    close();
    m_onDeleted();
}
