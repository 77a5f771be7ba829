#include "components/display/display_settings.h"

#include "platform/storage.h"
#include "services/design/tilvana_desktop_layout.h"
#include "services/localization/app_localizations.h"
#include "services/localization/settings_service.h"
#include "toolkit/view/appearance.h"
#include "utils/number_formatters.h"

namespace {

constexpr double euroExchangeRate = 0.85;

QString resolve(const QString& setting, QString (*ofDevice)(const DeviceLocale&)) {
    return setting == "system" ? ofDevice(DeviceLocale::current()) : setting;
}

} // namespace

void DisplaySettings::loadAppearanceSettings() {
    const AppSettings stored = SettingsService::loadLocalSettings();
    theme = stored.theme;
    textSize = stored.textSize;
    language = stored.language;
    numberFormat = stored.numberFormat;
    currency = stored.currency;

    const Preferences& preferences = component<Preferences>();
    distanceUnit = preferences.getString("distance_unit").value_or("system");
    weightUnit = preferences.getString("weight_unit").value_or("system");
    dateFormat = preferences.getString("date_format").value_or("system");
    apply();
}

void DisplaySettings::apply() {
    exchangeRate = resolveCurrency() == "eur" ? euroExchangeRate : 1;
    setNumberFormatStyleIndex(resolveNumberFormat() == "de" ? 1 : 0);
    setTextLocale(appLocaleOf(normalizeLanguageCode(language), DeviceLocale::current()));
    Appearance::apply({
        .isDark = resolvesToDark(),
        .textScale = TilvanaDesktopLayout::desktopUiTextScaler(SettingsService::getTextScaleFactor(textSize)),
    });
    changed();
}

QString DisplaySettings::resolveLanguage() const {
    return resolve(normalizeLanguageCode(language), ownTextLanguageOf);
}

QString DisplaySettings::resolveCurrency() const {
    return resolve(currency, currencyOf);
}

QString DisplaySettings::resolveNumberFormat() const {
    return resolve(numberFormat, numberFormatOf);
}

QString DisplaySettings::resolveDistanceUnit() const {
    return resolve(distanceUnit, distanceUnitOf);
}

QString DisplaySettings::resolveDateFormat() const {
    return resolve(dateFormat, dateFormatOf);
}

bool DisplaySettings::resolvesToDark() const {
    return theme == "dark" || (theme != "light" && Appearance::isSystemDark());
}

QString DisplaySettings::formatNumber(double value, int fractionDigits) const {
    // A sheet that was opened under another setting may have changed the separators.
    setNumberFormatStyleIndex(resolveNumberFormat() == "de" ? 1 : 0);
    return formatNumberUS(value, fractionDigits);
}

QString DisplaySettings::formatDollars(double dollars) const {
    return '$' + formatNumber(dollars);
}

QString DisplaySettings::formatPrice(double dollars) const {
    return convertsPrices() ? formatCurrency(dollars * exchangeRate) : formatDollars(dollars);
}

QString DisplaySettings::formatCurrency(double amount) const {
    return withCurrencySymbol(formatNumber(amount), resolveCurrency());
}

QString DisplaySettings::formatDate(const std::optional<QDateTime>& time) const {
    if (!time)
        return texts().noDate();
    return time->isValid() ? formatRelativeDate(*time, Clock::now(), resolveDateFormat()) : texts().invalidDateFormat();
}
