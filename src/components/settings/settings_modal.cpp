#include "components/settings/settings_modal.h"

#include "components/settings/settings_flow.h"
#include "config/app_config.h"
#include "platform/desktop.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

constexpr TextStyle heading{.size = 20, .weight = 700, .family = FontFamily::Poppins};

View buildSettingsItem(Icon icon, const QString& title, const QString& subtitle, Callback onTap) {
    return OrvantaListTile::navigation({.title = title,
        .subtitle = subtitle,
        .leading = IconView{icon},
        .onTap = std::move(onTap)});
}

Choices choicesOf(const Setting& setting, const DisplaySettings& display) {
    watch(display);
    return {
        .title = setting.title,
        .choices = setting.options,
        .selectedValue = display.*setting.field,
        .titleStyle = heading.withSize(24),
    };
}

} // namespace

View SettingsModal::build() {
    watch(*m_display);
    const TextStyle caption = heading.withSize(14).withWeight(600).withColor(hintColor(0.7));
    return Column{
        Padding{{14, 8, 14, 16}, Text{texts().settings(), heading}},
        Scroll{Column{
            {.spacing = 2},
            each(allSettings(), std::bind_front(&SettingsModal::buildSettingRow, this)),
            Padding{{14, 24, 14, 8}, Text{texts().legalHelp(), caption}},
            buildLegalRows(),
        }},
    };
}

View SettingsModal::buildSettingRow(DescribeSetting describe) {
    const Setting setting = describe();
    return buildSettingsItem(setting.icon, setting.title, setting.displayName((*m_display).*setting.field),
        action(&SettingsModal::showSelector, describe));
}

View SettingsModal::buildLegalRows() {
    return Column{
        {.spacing = 2},
        buildSettingsItem(Icon::FileText, texts().termsAndConditions(), texts().viewTermsOfService(),
            action(&SettingsModal::openLegalPage, "tilvana_terms")),
        buildSettingsItem(Icon::Shield, texts().privacyPolicy(), texts().howWeHandleData(),
            action(&SettingsModal::openLegalPage, "tilvana_privacy")),
        buildSettingsItem(Icon::Question, texts().generalHelp(), texts().faqAndSupport(),
            action(&SettingsModal::openHelpPage)),
    };
}

void SettingsModal::showSelector(DescribeSetting describe) {
    closeIfSideRoute();
    // The selector can outlive this sheet.
    offerChoices([display = m_display, describe] { return choicesOf(describe(), *display); },
        [display = m_display, describe](const QString& value) { ::spawn(updateSetting(display, describe(), value)); },
        {.maxHeight = 450});
}

Task<> SettingsModal::openLegalPage(QString anchor) {
    closeIfSideRoute();
    const QUrl url{buildSettings().websiteUrl + "/us/us_legal_app#" + anchor};
    UrlOpener& opener = component<UrlOpener>();
    if (!opener.canOpen(url) || !co_await opener.openAndConfirm(url))
        TopNotification::error({}, "Could not open legal page");
}

void SettingsModal::openHelpPage() {
    closeIfSideRoute();
    component<UrlOpener>().open(buildSettings().websiteUrl + "/us/us_help");
}
