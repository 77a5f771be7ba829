#include "components/account/two_factor_sheets.h"

#include "components/account/account_rules.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"

using namespace OrvantaTheme;

namespace {

constexpr TextStyle headingStyle{.size = 22, .weight = 700, .letterSpacing = -0.4};

View statusCard(bool isEnabled) {
    return Panel{Row{
        {.spacing = 10},
        isEnabled ? IconView{filled(Icon::ShieldCheck), 24, Tones::green} : IconView{Icon::Shield, 24},
        Text{isEnabled ? "2FA aktiviert" : "2FA deaktiviert", titleMedium()},
    }};
}

View digitBox(QChar digit, bool isRevealed) {
    return Box{
        {.width = 36, .height = 46, .align = Qt::AlignCenter, .radius = 10, .border = {fillColor(0.18)}},
        isRevealed ? View{Text{digit, {.size = 20, .weight = 700}}}
                   : Box{{.width = 9, .height = 9, .color = textColor(), .radius = fill}},
    };
}

View textAction(Icon icon, const QString& label, Callback onTap) {
    const TextStyle style{.size = 14, .weight = 600, .color = hintColor(0.7)};
    return Center{OrvantaTap{
        std::move(onTap),
        Row{{.spacing = 8, .padding = {12, 8}}, IconView{icon, 18, style.color}, Text{label, style}},
    }};
}

View wideButton(const QString& label, Callback onPressed, bool isSecondary = false) {
    return OrvantaButton{
        {.label = label, .onPressed = std::move(onPressed), .isSecondary = isSecondary, .width = fill}};
}

Confirmation disableConfirmation() {
    return {
        .icon = Icon::ShieldSlash,
        .title = texts().disable2FA(),
        .message = texts().areYouSureYouWantToDisableTwofactorAuthent1(),
        .confirmLabel = texts().disable2FA(),
    };
}

} // namespace

TwoFactorManagementSheet::TwoFactorManagementSheet(std::shared_ptr<const Session> session,
    std::shared_ptr<TwoFactorFlow> flow, std::shared_ptr<const Shell> shell)
    : m_session(std::move(session)), m_flow(std::move(flow)), m_shell(std::move(shell)) {}

View TwoFactorManagementSheet::build() {
    watch(*m_session);
    const bool isEnabled = m_session->has2FAEnabled;
    return Scroll{Column{
        {.spacing = 12, .padding = 8},
        SheetHeader{{.icon = filled(Icon::LockKey), .title = texts().twoFactorAuth(), .titleStyle = headingStyle}},
        Gap{0},
        statusCard(isEnabled),
        isEnabled && m_session->user2FACode ? buildCodeCard(*m_session->user2FACode) : View{},
        Gap{0},
        wideButton(isEnabled ? texts().generateNewCode() : texts().setup2FA(),
            action(&TwoFactorManagementSheet::showSetup2FAModal, isEnabled)),
        when(isEnabled,
            wideButton(texts().disable2FA(), action(&TwoFactorManagementSheet::showDisable2FAConfirmation), true)),
    }};
}

View TwoFactorManagementSheet::buildCodeCard(const QString& code) {
    return Panel{Column{
        {.spacing = 12},
        Text{"Dein 2FA Code", bodySmall().withWeight(600)},
        Row{
            {.main = Main::SpaceBetween},
            each(code.left(twoFactorCodeLength), [this](QChar digit) { return digitBox(digit, m_isRevealed); }),
        },
        textAction(m_isRevealed ? Icon::EyeSlash : Icon::Eye, m_isRevealed ? "Ausblenden" : "Code anzeigen",
            action(&TwoFactorManagementSheet::toggleReveal)),
    }};
}

void TwoFactorManagementSheet::showSetup2FAModal(bool isUpdate) {
    if (!isOpen())
        return;
    close();
    OrvantaBottomSheet::open(std::make_shared<TwoFactorSetupSheet>(m_flow, isUpdate),
        {.maxHeight = m_shell->heightShare(0.78)});
}

Task<> TwoFactorManagementSheet::showDisable2FAConfirmation() {
    if (!isOpen())
        co_return;
    close();
    if (co_await askConfirmation(disableConfirmation))
        co_await m_flow->disable2FA();
}

TwoFactorSetupSheet::TwoFactorSetupSheet(std::shared_ptr<TwoFactorFlow> flow, bool isUpdate)
    : m_flow(std::move(flow)), m_isUpdate(isUpdate) {}

View TwoFactorSetupSheet::build() {
    watch(*m_flow);
    return Scroll{Column{
        {.spacing = 12, .padding = 8},
        SheetHeader{{
            .icon = m_isUpdate ? Icon::ArrowsClockwise : Icon::LockKey,
            .title = m_isUpdate ? texts().generateNew2faCode() : texts().setup2FA(),
            .subtitle = "8-stelliger numerischer Code",
            .titleStyle = headingStyle,
        }},
        Gap{0},
        OrvantaTextField::code({
            .controller = m_code,
            .hintText = texts().enterEightDigitCode(),
            .maxLength = twoFactorCodeLength,
        }),
        textAction(Icon::ArrowsClockwise, "Generate Random Code", action(&TwoFactorSetupSheet::generateRandom)),
        OrvantaNotice{{
            .icon = Icon::Info,
            .title = "Wichtige Hinweise",
            .text = "• Genau 8 Ziffern (0–9)\n• Diesen Code gut merken – du brauchst ihn bei jedem Login",
        }},
        Gap{0},
        buildButtons(),
    }};
}

View TwoFactorSetupSheet::buildButtons() {
    const bool isLoading = m_flow->isLoading();
    const QString saveLabel = m_isUpdate ? texts().updateCode() : texts().saveCode();
    return Column{
        {.spacing = 12},
        OrvantaButton{{
            .label = isLoading ? texts().saving() : saveLabel,
            .onPressed = action(&TwoFactorSetupSheet::save),
            .isLoading = isLoading,
            .width = fill,
        }},
        wideButton(texts().cancel(), enabledIf(!isLoading, action(&Sheet::close)), true),
    };
}

void TwoFactorSetupSheet::generateRandom() {
    m_code.setText(randomTwoFactorCode());
}

Task<> TwoFactorSetupSheet::save() {
    if (m_flow->isLoading())
        co_return;
    if (m_code.text().size() != twoFactorCodeLength)
        co_return TopNotification::error(context(), texts().enterEightDigitCode());
    if (co_await m_flow->save2FACodeToDatabase(m_code.text(), m_isUpdate))
        close();
}
