#include "components/messaging/age_texts.h"

#include "components/display/display_rules.h"
#include "services/localization/app_localizations.h"
#include "toolkit/json.h"

namespace {

struct Age {
    qint64 days = 0, hours = 0, minutes = 0;
};

std::optional<Age> ageOf(const QString& time, const QDateTime& now) {
    const auto then = Json(time).toDateTime();
    if (!then)
        return std::nullopt;
    const qint64 seconds = std::max<qint64>(0, then->secsTo(now));
    return Age{seconds / 86'400, seconds / 3'600, seconds / 60};
}

QString counted(qint64 count, const char* unit) {
    return QString("%1 %2%3 ago").arg(count).arg(unit, count >= 2 ? "s" : "");
}

} // namespace

QString formatMessageAge(const QString& time, const QDateTime& now) {
    const auto age = ageOf(time, now);
    if (!age)
        return {};
    if (age->days > 0)
        return QString::number(age->days) + 'd';
    if (age->hours > 0)
        return QString::number(age->hours) + 'h';
    if (age->minutes > 0)
        return QString::number(age->minutes) + 'm';
    return texts().now();
}

QString formatLastMessageTime(const QString& time, const QDateTime& now, const QString& datePattern) {
    const auto age = ageOf(time, now);
    if (age && age->days > 7)
        return formatDateGlobally(Json(time).toDateTime()->date(), datePattern);
    return formatMessageAge(time, now);
}

QString formatBlockedTime(const QString& time, const QDateTime& now) {
    const auto age = ageOf(time, now);
    if (!age)
        return {};
    if (age->days > 30)
        return counted(age->days / 30, "month");
    if (age->days >= 1)
        return counted(age->days, "day");
    return age->hours < 1 ? texts().justNow() : counted(age->hours, "hour");
}
