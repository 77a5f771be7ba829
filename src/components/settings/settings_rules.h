#pragma once

#include "components/display/display_settings.h"
#include "services/design/choice_sheet.h"
#include "services/localization/settings_service.h"

using SettingsOption = Choice;

/// One row of the settings sheet, in the language in force.
struct Setting {
    QString title;
    Icon icon;
    std::vector<SettingsOption> options;
    QString DisplaySettings::* field;
    /// An appearance setting is stored through SettingsService, which mirrors it to the backend.
    std::optional<QString> SettingsChange::* change = nullptr;
    /// Any other stays on this device.
    const char* preferenceKey = nullptr;
    /// By value, where the row says something else than the option.
    QMap<QString, QString> displayNames;

    /// A value that is none of the options reads as "system".
    QString displayName(const QString& value) const;
};

using DescribeSetting = Setting (*)();

/// In the order of the sheet.
std::vector<DescribeSetting> allSettings();
