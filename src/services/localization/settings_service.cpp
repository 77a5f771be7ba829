#include "services/localization/settings_service.h"

#include "platform/storage.h"

namespace {

void forEachPreference(auto& settings, auto visit) {
    visit("theme_mode", settings.theme);
    visit("text_size", settings.textSize);
    visit("language", settings.language);
    visit("numberFormat", settings.numberFormat);
    visit("currency", settings.currency);
    visit("accentColor", settings.accentColor);
    visit("syncWithBackend", settings.syncWithBackend);
    visit("dockEnabled", settings.dockEnabled);
}

} // namespace

AppSettings SettingsService::loadLocalSettings() {
    AppSettings settings;
    forEachPreference(settings, []<typename T>(const char* key, T& setting) {
        const auto stored = component<Preferences>().value(key);
        if (stored && std::holds_alternative<T>(*stored))
            setting = std::get<T>(*stored);
    });
    return settings;
}

void SettingsService::saveLocalSettings(const AppSettings& settings) {
    forEachPreference(
        settings, [](const char* key, const auto& setting) { component<Preferences>().set(key, setting); });
}

double SettingsService::getTextScaleFactor(const QString& textSize) {
    if (textSize == "small")
        return 0.85;
    if (textSize == "large")
        return 1.15;
    // Also for "system": Qt has applied the desktop's own scale already.
    return 1.0;
}
