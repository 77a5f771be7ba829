#pragma once

#include <QDateTime>
#include <QLocale>

/// The language and country that "system" settings follow.
struct DeviceLocale {
    QString language; ///< In lower case.
    QString country;  ///< In upper case; empty when there is none.

    static DeviceLocale current();
};

// What a setting of "system" means on a device.
QString ownTextLanguageOf(const DeviceLocale& device);
QString currencyOf(const DeviceLocale& device);
QString numberFormatOf(const DeviceLocale& device);
QString distanceUnitOf(const DeviceLocale& device);
/// Whether a country reads distances and rates in miles.
bool usesMilesSystem(const QString& country);
QString dateFormatOf(const DeviceLocale& device);

/// "pt-BR" gives "pt", and an empty code "system".
QString normalizeLanguageCode(const QString& code);
/// The locale that the program runs in, as "de_AT": a language that the user chose has no country, and "system" gives
/// the offered locale that suits the device best: its own, else the first of its language, else the first of its
/// country, else the first of all.
QString appLocaleOf(const QString& language, const DeviceLocale& device);

/// The formatted number with the symbol of the currency, or with "$" for one that is not known.
QString withCurrencySymbol(const QString& number, const QString& currency);

/// The date in one of the five patterns of the date setting; any other pattern gives day.month.year.
QString formatDateGlobally(QDate date, const QString& pattern);
/// How many days of this computer's calendar lie from the day of `earlier` to that of `later`: 0 for the same day, 1
/// when `earlier` fell yesterday. Both moments count in the local zone, whatever zone their texts were written in.
qint64 calendarDaysBetween(const QDateTime& earlier, const QDateTime& later);
/// "Today 14:07", "3 days ago", and after a year the date in the pattern.
QString formatRelativeDate(const QDateTime& time, const QDateTime& now, const QString& pattern);
QString formatLastLoginDate(const QDateTime& time, const QDateTime& now);
