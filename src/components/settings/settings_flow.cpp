#include "components/settings/settings_flow.h"

#include "platform/log.h"
#include "platform/storage.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"
#include "services/localization/client_texts.h"

namespace {

void savePreference(const QString& key, const QString& value) {
    try {
        component<Preferences>().set(key, value);
    } catch (const Failure& failure) {
        Log::warning(key + " could not be stored: " + failure.message());
        // It holds for this run: the buyer hears that the next one will not have it.
        TopNotification::show({}, ClientTexts::settingNotRemembered(), NotificationType::Warning);
    }
}

} // namespace

Task<> updateSetting(std::shared_ptr<DisplaySettings> display, Setting setting, QString value) {
    QString& field = (*display).*setting.field;
    const QString previous = std::exchange(field, value);
    display->apply();
    if (setting.preferenceKey)
        co_return savePreference(setting.preferenceKey, value);

    SettingsChange change;
    change.*setting.change = value;
    if (co_await SettingsService::updateAllSettings(change))
        co_return TopNotification::success({}, texts().settingsUpdated());
    field = previous;
    display->apply();
    TopNotification::error({}, texts().failedToUpdateSettings());
}
