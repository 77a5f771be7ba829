#pragma once

#include "components/settings/settings_rules.h"

/// The display settings with their present values, and the links to the legal and help pages.
class SettingsModal final : public Sheet {
public:
    explicit SettingsModal(std::shared_ptr<DisplaySettings> display) : m_display(std::move(display)) {}

    View build() override;

private:
    View buildSettingRow(DescribeSetting describe);
    View buildLegalRows();

    void showSelector(DescribeSetting describe);
    Task<> openLegalPage(QString anchor);
    void openHelpPage();

    const std::shared_ptr<DisplaySettings> m_display;
};
