#include "services/localization/settings_service.h"

#include "platform/failure.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "services/backend/api_service.h"

#include <QGuiApplication>
#include <QScreen>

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

AppSettings merged(AppSettings settings, const SettingsChange& change) {
    settings.theme = change.theme.value_or(settings.theme);
    settings.textSize = change.textSize.value_or(settings.textSize);
    settings.language = change.language.value_or(settings.language);
    settings.numberFormat = change.numberFormat.value_or(settings.numberFormat);
    settings.currency = change.currency.value_or(settings.currency);
    return settings;
}

Json requestBody(const SettingsChange& change) {
    Json::Object members{{"theme", change.theme}, {"textSize", change.textSize}, {"language", change.language},
        {"numberFormat", change.numberFormat}, {"currency", change.currency}};
    std::erase_if(members, [](const Json::Member& member) { return member.value.isNull(); });
    return members;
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
    forEachPreference(settings,
        [](const char* key, const auto& setting) { component<Preferences>().set(key, setting); });
}

Task<std::optional<AppSettings>> SettingsService::updateAllSettings(SettingsChange change) {
    const AppSettings settings = merged(loadLocalSettings(), change);
    try {
        saveLocalSettings(settings);
    } catch (const Failure& failure) {
        Log::failure("The settings could not be stored: " + failure.message());
        co_return std::nullopt;
    }
    if (settings.syncWithBackend)
        co_await syncWithBackend(change);
    co_return settings;
}

// Nothing is stored after the reply: by then the user may have chosen again.
Task<> SettingsService::syncWithBackend(SettingsChange change) {
    const Json body = requestBody(change);
    if (!ApiService::getToken() || body.isEmpty())
        co_return;
    try {
        co_await ApiService::updateUserSettings(body);
    } catch (const Failure&) {
        Log::warning("The settings could not be sent to the backend");
    }
}

double SettingsService::getTextScaleFactor(const QString& textSize) {
    if (textSize == "small")
        return 0.85;
    if (textSize == "large")
        return 1.15;
    if (textSize == "system") {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? desktopTextScale(screen->logicalDotsPerInchY()) : 1.0;
    }
    return 1.0;
}

double SettingsService::desktopTextScale(double logicalDotsPerInch) {
#ifdef Q_OS_MACOS
    constexpr double unscaled = 72;
#else
    constexpr double unscaled = 96;
#endif
    return logicalDotsPerInch > 0 ? logicalDotsPerInch / unscaled : 1.0;
}
