#include "components/settings/settings_rules.h"

#include "services/localization/app_localizations.h"

namespace {

SettingsOption systemOption() {
    return {"system", texts().system(), Icon::Desktop};
}

/// "system", then one option for each of the values, whose labels have the key prefix in common.
std::vector<SettingsOption> keyedOptions(const QString& keyPrefix, const QString& values, Icon icon) {
    std::vector options{systemOption()};
    for (const QString& value : values.split(' '))
        options.push_back({value, texts().t(keyPrefix + value), icon});
    return options;
}

Setting theme() {
    const std::vector<SettingsOption> options{
        {"light", texts().themeLight(), Icon::Sun},
        {"dark", texts().themeDark(), Icon::Moon},
        {"system", texts().themeSystem(), Icon::Gear},
    };
    return {texts().theme(), Icon::PaintBrush, options, &DisplaySettings::theme, &SettingsChange::theme};
}

Setting textSize() {
    const std::vector<SettingsOption> options{
        systemOption(),
        {"small", texts().textSizeSmall(), Icon::TextAa},
        {"medium", texts().textSizeMedium(), Icon::TextT},
        {"large", texts().textSizeLarge(), Icon::TextAa},
    };
    return {texts().textSize(), Icon::TextAa, options, &DisplaySettings::textSize, &SettingsChange::textSize};
}

Setting language() {
    const auto options = keyedOptions("language_", "en de es fr ru it pt", Icon::Globe);
    return {texts().language(), Icon::Globe, options, &DisplaySettings::language, &SettingsChange::language};
}

Setting numberFormat() {
    const auto options = keyedOptions("number_format_", "en de", Icon::Hash);
    return {texts().numberFormat(), Icon::Hash, options, &DisplaySettings::numberFormat, &SettingsChange::numberFormat};
}

Setting currency() {
    auto options = keyedOptions("currency_", "usd eur rub mxn cad gbp pln czk huf sek dkk nok chf bgn ron",
        Icon::CurrencyCircleDollar);
    std::ranges::find(options, QString{"eur"}, &SettingsOption::value)->icon = Icon::CurrencyEur;
    return {
        texts().currency(), Icon::CurrencyCircleDollar, options, &DisplaySettings::currency, &SettingsChange::currency};
}

Setting distanceUnit() {
    return {
        .title = texts().distanceUnit(),
        .icon = Icon::MapPin,
        .options = {systemOption(), {"km", texts().kilometers(), Icon::MapPin},
            {"miles", texts().miles(), filled(Icon::MapPin)}},
        .field = &DisplaySettings::distanceUnit,
        .preferenceKey = "distance_unit",
    };
}

Setting weightUnit() {
    return {
        .title = texts().weightUnit(),
        .icon = Icon::ChartBar,
        .options = {systemOption(), {"kg", texts().kilogram(), Icon::ChartBar},
            {"lbs", texts().pound(), filled(Icon::ChartBar)}},
        .field = &DisplaySettings::weightUnit,
        .preferenceKey = "weight_unit",
        .displayNames = {{"kg", texts().kilogramsKg()}, {"lbs", texts().poundsLbs()}},
    };
}

SettingsOption dateOption(const QString& pattern, const std::function<QString(QString preview)>& label) {
    return {pattern, label(formatDateGlobally(Clock::now().date(), pattern)), Icon::Calendar};
}

Setting dateFormat() {
    return {
        .title = texts().dateFormat(),
        .icon = Icon::Calendar,
        .options =
            {
                systemOption(),
                dateOption("dd.MM.yyyy", [](QString preview) { return "German (dd.MM.yyyy) - " + preview; }),
                dateOption("MM/dd/yyyy", [](QString preview) { return "US Format (MM/dd/yyyy) - " + preview; }),
                dateOption("yyyy-MM-dd", [](QString preview) { return "ISO Format (yyyy-MM-dd) - " + preview; }),
                dateOption("dd-MM-yyyy", [](QString preview) { return texts().ukFormatDatePreview(preview); }),
                dateOption("dd/MM/yyyy", [](QString preview) { return texts().europeanFormatDatePreview(preview); }),
            },
        .field = &DisplaySettings::dateFormat,
        .preferenceKey = "date_format",
    };
}

} // namespace

QString Setting::displayName(const QString& value) const {
    const auto option = std::ranges::find(options, value, &SettingsOption::value);
    return option == options.end() ? displayName("system") : displayNames.value(value, option->label);
}

std::vector<DescribeSetting> allSettings() {
    return {theme, textSize, language, numberFormat, currency, distanceUnit, weightUnit, dateFormat};
}
