#pragma once

#include "platform/task.h"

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

/// What is left out stays as it is: `{.theme = "dark"}`.
struct SettingsChange {
    std::optional<QString> theme;
    std::optional<QString> textSize;
    std::optional<QString> language;
    std::optional<QString> numberFormat;
    std::optional<QString> currency;
};

/// The preferences store is the only copy of the settings.
namespace SettingsService {

AppSettings loadLocalSettings();
/// Fails when the store cannot be written.
void saveLocalSettings(const AppSettings& settings);

/// Stores the change at once, then mirrors it to the backend. Gives the merged settings, whatever the backend says,
/// or nothing when they could not be stored.
Task<std::optional<AppSettings>> updateAllSettings(SettingsChange change);
/// Sends the change while a user is signed in. A failure is only logged.
Task<> syncWithBackend(SettingsChange change);

/// "system" follows the desktop: its text scale reaches Qt as the screen's logical resolution, which the fonts of
/// this client otherwise leave out.
double getTextScaleFactor(const QString& textSize);
/// The desktop's text scale at that logical resolution.
double desktopTextScale(double logicalDotsPerInch);

} // namespace SettingsService
