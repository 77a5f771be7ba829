#include "components/orders/order_rules.h"

#include "services/localization/app_localizations.h"

#include <QRegularExpression>

#include <cmath>

std::optional<qint64> toOrderInt(const Json& value) {
    if (value.isNumber())
        return value.toInteger();
    return Json{value.textOr().trimmed()}.toInteger();
}

QString statusOf(const Json& order) {
    return order["status"].textOr().toLower();
}

QString shownStatusOf(const Json& order) {
    return order["status"].isNull() ? QString{"pending"} : statusOf(order);
}

int statusRank(const QString& status) {
    static const std::map<QString, int> ranks{
        {"confirmed", 1},
        {"succeeded", 1},
        {"approval_approved", 1},
        {"accepted", 2},
        {"ready_for_pickup", 3},
        {"ready", 3},
        {"picked_up", 4},
        {"shipped", 4},
        {"buyer_check_in", 5},
        {"delivered", 6},
        {"completed", 6},
    };
    const auto found = ranks.find(status.toLower());
    return found == ranks.end() ? 0 : found->second;
}

bool isEndStatus(const QString& status) {
    static const QStringList ends{
        "rejected", "cancelled", "canceled", "refunded", "closed", "failed", "payment_failed"};
    return ends.contains(status.toLower());
}

QString refreshedStatus(const QString& serverStatus, const QString& localStatus) {
    const QString server = serverStatus.toLower();
    const QString local = localStatus.toLower();
    if (isEndStatus(server))
        return server;
    return statusRank(server) < statusRank(local) ? local : server;
}

namespace {

bool isSwitchedOff(const Json& flag) {
    return flag.number() == 0.0 || flag.string() == "0" || flag.boolean() == false;
}

} // namespace

bool isDeliveryServiceOrder(const Json& order, DeliveryServiceReading reading) {
    const Json flag = order["kordano"];
    switch (reading) {
    case DeliveryServiceReading::TransportLoad: return !flag.isNull() && !isSwitchedOff(flag) && flag.string() != "";
    case DeliveryServiceReading::Sections: return !flag.isNull() && !isSwitchedOff(flag);
    case DeliveryServiceReading::Progress: return !isSwitchedOff(flag);
    }
    return false;
}

bool hasAssignedDriver(const Json& order) {
    const QString driver = order["driver_id"].textOr();
    return !driver.isEmpty() && driver != "null";
}

bool hasPaymentTerms(const Json& order) {
    const QString type = order["payment_method_type"].textOr();
    return type == "payment_30_days" || type == "payment_60_days" || !order["payment_terms_details"].isNull();
}

bool isPaidInSheet(const Json& order) {
    return order["payment_received"].isTrue() || statusOf(order) == "completed";
}

std::vector<ProgressStep> progressSteps(const Json& order) {
    if (!isDeliveryServiceOrder(order, DeliveryServiceReading::Progress))
        return {{texts().t("paid"), Icon::CreditCard}, {texts().t("delivered"), filled(Icon::SealCheck)}};
    return {
        {texts().t("pending"), Icon::Hourglass},
        {texts().t("paid"), Icon::CreditCard},
        {texts().t("processing"), Icon::Package},
        {texts().ready(), Icon::CheckCircle},
        {texts().transit(), Icon::Package},
        {texts().driverArrived(), filled(Icon::MapPin)},
        {texts().t("delivered"), Icon::House},
    };
}

int currentStepIndex(const QString& status, size_t stepCount) {
    if (stepCount == 0)
        return 0;
    const QString lower = status.toLower();
    if (stepCount == 2)
        return QStringList{"delivered", "completed", "buyer_check_in"}.contains(lower) ? 1 : 0;
    return std::min(statusRank(lower), static_cast<int>(stepCount) - 1);
}

QString formatStatusText(const QString& status) {
    const QString lower = status.toLower();
    if (lower == "ready_for_pickup")
        return texts().readyForPickup();
    if (lower == "picked_up")
        return texts().t("picked_up");
    QStringList words;
    for (const QString& part : lower.split('_', Qt::SkipEmptyParts))
        words << part.left(1).toUpper() + part.mid(1);
    return words.join(' ');
}

double parseSheetPrice(const Json& value) {
    if (value.isNumber())
        return *value.number();
    if (!value.isString())
        return 0;
    static const QRegularExpression others{"[^0-9.,]"};
    QString digits = value.string()->remove(others).replace(',', '.');
    bool ok = false;
    const double parsed = digits.toDouble(&ok);
    return ok && std::isfinite(parsed) ? parsed : 0;
}

double parseListPrice(const Json& value) {
    if (value.isNumber())
        return *value.number();
    return value.isString() ? Json{value.string()->trimmed()}.toNumber().value_or(0) : 0;
}

std::optional<QDateTime> writtenDateTime(const Json& value) {
    if (!value.isString())
        return std::nullopt;
    return value.toDateTime();
}

namespace {

QString twoDigits(int value) {
    return QString::number(value).rightJustified(2, '0');
}

QString dayMonthYear(const QDateTime& time) {
    const QDate date = time.date();
    return twoDigits(date.day()) + '.' + twoDigits(date.month()) + '.' + QString::number(date.year());
}

QString hoursMinutes(const QDateTime& time) {
    return twoDigits(time.time().hour()) + ':' + twoDigits(time.time().minute());
}

} // namespace

QString formatSheetDate(const Json& value) {
    if (value.isNull())
        return "N/A";
    const auto time = writtenDateTime(value);
    return time ? dayMonthYear(*time) + ' ' + hoursMinutes(*time) : texts().invalidDate();
}

QString formatOrderDate(const Json& order) {
    const auto time = writtenDateTime(order["order_date"]);
    return time ? dayMonthYear(*time) + " at " + hoursMinutes(*time) : texts().unknownDate();
}

QString deliveryCountdown(const Json& order, const QDateTime& now) {
    if (QStringList{"delivered", "completed"}.contains(statusOf(order))) {
        const QString delivered = texts().t("delivered");
        if (!hasReceivedTimestamp(order))
            return delivered;
        return delivered + " · " + formatSheetDate(order["received_date"].orElse(order["receivedAt"]));
    }
    const auto ordered = writtenDateTime(order["order_date"]);
    if (!ordered)
        return texts().deliveryTimeUnknown();
    const qint64 remaining = now.secsTo(ordered->addSecs(72 * 3600));
    if (remaining < 0)
        return texts().deliveryOverdue();
    if (const qint64 days = remaining / 86400; days > 0)
        return QString::number(days) + " days remaining";
    if (const qint64 hours = remaining / 3600; hours > 0)
        return QString::number(hours) + " hours remaining";
    return texts().deliveryToday();
}

bool hasReceivedTimestamp(const Json& order) {
    const Json value = order["received_date"].orElse(order["receivedAt"]);
    const QString text = value.textOr().trimmed();
    if (text.isEmpty() || text.compare("null", Qt::CaseInsensitive) == 0 || text.startsWith("0000-00-00"))
        return false;
    return Json{text}.toDateTime().has_value();
}
