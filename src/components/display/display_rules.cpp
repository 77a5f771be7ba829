#include "components/display/display_rules.h"

#include "services/localization/app_localizations.h"

namespace {

struct Currency {
    const char* code;
    const char* pattern;
    const char* countries;
};

constexpr Currency dollar{"usd", "$%1", ""};
constexpr Currency currencies[]{
    {"eur", "€%1", "DE AT FR ES IT PT NL BE FI IE GR LU SK SI EE LV LT CY MT HR"},
    {"gbp", "£%1", "GB"},
    {"pln", "%1 zł", "PL"},
    {"czk", "%1 Kč", "CZ"},
    {"huf", "%1 Ft", "HU"},
    {"sek", "%1kr", "SE"},
    {"dkk", "%1kr", "DK"},
    {"nok", "%1kr", "NO"},
    {"chf", "Fr.%1", "CH LI"},
    {"bgn", "%1 лв", "BG"},
    {"ron", "%1 lei", "RO"},
    {"cad", "CA$%1", "CA"},
    {"mxn", "MX$%1", "MX"},
    {"rub", "₽%1", "RU"},
};

/// The locales that the program offers, in the order in which they are preferred.
constexpr std::pair<const char*, const char*> offeredLocales[]{{"en", "US"}, {"en", "CA"}, {"de", "DE"}, {"de", "AT"},
    {"de", "CH"}, {"fr", "FR"}, {"fr", "CA"}, {"es", "ES"}, {"es", "MX"}, {"ru", "RU"}, {"it", "IT"}, {"pt", "PT"},
    {"pl", "PL"}, {"nl", "NL"}, {"nl", "BE"}, {"sv", "SE"}, {"nb", "NO"}, {"da", "DK"}, {"fi", "FI"}, {"el", "GR"},
    {"el", "CY"}, {"cs", "CZ"}, {"hu", "HU"}, {"ro", "RO"}, {"bg", "BG"}, {"hr", "HR"}, {"sk", "SK"}, {"sl", "SI"},
    {"et", "EE"}, {"lv", "LV"}, {"lt", "LT"}};

const Currency& currencyWhere(auto condition) {
    const auto found = std::ranges::find_if(currencies, condition);
    return found != std::end(currencies) ? *found : dollar;
}

/// Asked for every price shown, so it reads the words in place.
bool isOneOf(const QString& code, const QString& codes) {
    for (const QStringView word : QStringView{codes}.tokenize(u' ')) {
        if (word == code)
            return true;
    }
    return false;
}

QString clockTime(const QDateTime& time) {
    return QLocale::c().toString(time.time(), "HH:mm");
}

/// Whole units of elapsed time. A time ahead of this computer's clock counts as now.
template <typename Unit>
qint64 elapsed(const QDateTime& time, const QDateTime& now) {
    return std::chrono::duration_cast<Unit>(std::chrono::seconds{std::max<qint64>(0, time.secsTo(now))}).count();
}

} // namespace

DeviceLocale DeviceLocale::current() {
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return {"en", ""};
    const QString name = locale.name();
    return {name.section('_', 0, 0), name.section('_', 1)};
}

QString ownTextLanguageOf(const DeviceLocale& device) {
    return isOneOf(device.language, "en de es fr ru it pt") ? device.language : "en";
}

QString currencyOf(const DeviceLocale& device) {
    return currencyWhere([&](const Currency& currency) { return isOneOf(device.country, currency.countries); }).code;
}

QString numberFormatOf(const DeviceLocale& device) {
    return isOneOf(device.language, "de fr es it pt ru") ? "de" : "en";
}

bool usesMilesSystem(const QString& country) {
    return isOneOf(country, "US GB MM LR");
}

QString distanceUnitOf(const DeviceLocale& device) {
    return usesMilesSystem(device.country) ? "miles" : "km";
}

QString dateFormatOf(const DeviceLocale& device) {
    if (device.country == "US")
        return "MM/dd/yyyy";
    if (device.country == "GB")
        return "dd-MM-yyyy";
    return isOneOf(device.country, "DE AT CH") ? "dd.MM.yyyy" : "dd/MM/yyyy";
}

QString normalizeLanguageCode(const QString& code) {
    const QString language = code.trimmed().toLower().replace('-', '_').section('_', 0, 0);
    return language.isEmpty() ? "system" : language;
}

QString appLocaleOf(const QString& language, const DeviceLocale& device) {
    if (language != "system")
        return language;
    const auto isDevices = [&](const auto& locale) {
        return device.language == locale.first && device.country == locale.second;
    };
    const auto speaksDevicesLanguage = [&](const auto& locale) { return device.language == locale.first; };
    const auto isInDevicesCountry = [&](const auto& locale) {
        return !device.country.isEmpty() && device.country == locale.second;
    };
    auto best = std::ranges::find_if(offeredLocales, isDevices);
    if (best == std::end(offeredLocales))
        best = std::ranges::find_if(offeredLocales, speaksDevicesLanguage);
    if (best == std::end(offeredLocales))
        best = std::ranges::find_if(offeredLocales, isInDevicesCountry);
    if (best == std::end(offeredLocales))
        best = std::begin(offeredLocales);
    return QString{"%1_%2"}.arg(best->first, best->second);
}

QString withCurrencySymbol(const QString& number, const QString& currency) {
    return QString{currencyWhere([&](const Currency& known) { return currency == known.code; }).pattern}.arg(number);
}

QString formatDateGlobally(QDate date, const QString& pattern) {
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, '0'); };
    QString text = isOneOf(pattern, "MM/dd/yyyy yyyy-MM-dd dd-MM-yyyy dd/MM/yyyy") ? pattern : "dd.MM.yyyy";
    return text.replace("dd", twoDigits(date.day()))
        .replace("MM", twoDigits(date.month()))
        .replace("yyyy", QString::number(date.year()));
}

qint64 calendarDaysBetween(const QDateTime& earlier, const QDateTime& later) {
    return earlier.toLocalTime().date().daysTo(later.toLocalTime().date());
}

QString formatRelativeDate(const QDateTime& time, const QDateTime& now, const QString& pattern) {
    const auto fullDate = [&] { return formatDateGlobally(time.date(), pattern) + ' ' + clockTime(time); };
    // A day or more ahead of this computer's clock is no "days ago": it reads as the date it is.
    if (now.secsTo(time) >= std::chrono::seconds{std::chrono::days{1}}.count())
        return fullDate();
    const qint64 days = elapsed<std::chrono::days>(time, now);
    if (days <= 1)
        return (days == 0 ? "Today " : "Yesterday ") + clockTime(time);
    if (days < 7)
        return QString::number(days) + " days ago";
    if (days < 30)
        return QString::number(days / 7) + " weeks ago";
    if (days < 365)
        return QString::number(days / 30) + " months ago";
    return fullDate();
}

QString formatLastLoginDate(const QDateTime& time, const QDateTime& now) {
    const QString clock = clockTime(time);
    if (const qint64 minutes = elapsed<std::chrono::minutes>(time, now); minutes < 60)
        return QString{"%1 (%2 min ago)"}.arg(clock).arg(minutes);
    if (const qint64 hours = elapsed<std::chrono::hours>(time, now); hours < 24)
        return QString{"%1 (%2h ago)"}.arg(clock).arg(hours);
    const qint64 days = elapsed<std::chrono::days>(time, now);
    if (days == 1)
        return texts().yesterdayAtTimeMain(clock);
    if (days >= 7)
        return formatDateGlobally(time.date(), "dd.MM.yyyy") + ' ' + clock;
    return QLocale::c().dayName(time.date().dayOfWeek(), QLocale::ShortFormat) + " at " + clock;
}
