#pragma once

#include <QString>

#include <optional>

/// The user's choices of appearance. "system" follows the device.
struct AppSettings {
    QString theme = "system";        ///< Or "light", "dark".
    QString textSize = "system";     ///< Or "small", "medium", "large".
    QString language = "system";     ///< Or a language code.
    QString numberFormat = "system"; ///< Or "en", "de".
    QString currency = "system";     ///< Or a currency code in lower case.
    qint64 accentColor = 0xFF8E8E93;
    bool syncWithBackend = true;
    bool dockEnabled = true;

    bool operator==(const AppSettings&) const = default;
};

/// The preferences store is the only copy of the settings.
namespace SettingsService {

AppSettings loadLocalSettings();
/// Fails when the store cannot be written.
void saveLocalSettings(const AppSettings& settings);

double getTextScaleFactor(const QString& textSize);

} // namespace SettingsService
