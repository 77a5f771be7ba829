#include "components/wallet/order_history_rules.h"

#include "components/display/display_rules.h"
#include "services/localization/app_localizations.h"
#include "toolkit/view/paint.h"

namespace {

constexpr QColor green = argb(0xFF34C759), blue = argb(0xFF007AFF), indigo = argb(0xFF5856D6),
                 orange = argb(0xFFFF9500), red = argb(0xFFFF3B30), grey = argb(0xFF8E8E93);

QString capitalizedWords(const QString& status) {
    QStringList parts = status.split('_');
    for (QString& part : parts) {
        if (!part.isEmpty())
            part[0] = part[0].toUpper();
    }
    return parts.join(' ');
}

QString textOf(const Json& value) {
    return value.isString() ? value.textOr() : QString{};
}

} // namespace

HistoryItem HistoryItem::read(const Json& item) {
    return {
        .name = item.first({"name", "title", "productName"}).text().value_or(texts().unknownItem()),
        .quantity = quantityText(item.first({"quantity", "qty"}).toNumber().value_or(1)),
        .picture = pictureSourceOf(item),
    };
}

HistoryOrder HistoryOrder::read(const Json& order) {
    const Json items = order["items"].decoded();
    HistoryOrder read{
        .number = order.first({"order_number", "id"}).text().value_or("N/A"),
        .total = order["total_amount"].toNumber().value_or(0),
        .status = order["status"].text().value_or("pending"),
        .createdAt = order.first({"created_at", "order_date"}).textOr(),
        .itemCount = items.isArray() ? items.size() : 0,
    };
    for (qsizetype i = 0; i < std::min<qsizetype>(read.itemCount, 2); ++i)
        read.firstItems.push_back(HistoryItem::read(items.at(i)));
    return read;
}

StatusLook statusLook(const QString& status) {
    const QString key = status.toLower();
    struct Entry {
        QStringList statuses;
        QString (AppLocalizations::*label)() const;
        QColor color;
    };
    static const Entry entries[] = {
        {{"delivered", "completed"}, &AppLocalizations::delivered, green},
        {{"accepted"}, &AppLocalizations::accepted, green},
        {{"succeeded"}, &AppLocalizations::paymentSuccessful, green},
        {{"shipped"}, &AppLocalizations::shipped, blue},
        {{"picked_up"}, &AppLocalizations::pickedUp, blue},
        {{"confirmed"}, &AppLocalizations::confirmed, indigo},
        {{"processing"}, &AppLocalizations::processing, orange},
        {{"pending"}, &AppLocalizations::pending, orange},
        {{"awaiting"}, &AppLocalizations::awaitingPayment, orange},
        {{"cancelled", "canceled"}, &AppLocalizations::cancelled, red},
        {{"failed"}, &AppLocalizations::failed, red},
        {{"requires_payment_method"}, &AppLocalizations::paymentRequired, orange},
        {{"requires_confirmation"}, &AppLocalizations::confirmationRequired, orange},
        {{"requires_action"}, &AppLocalizations::actionRequired, orange},
        {{"requires_capture"}, &AppLocalizations::captureRequired, orange},
    };
    for (const Entry& entry : entries) {
        if (entry.statuses.contains(key))
            return {(texts().*entry.label)(), entry.color};
    }
    return {capitalizedWords(status), grey};
}

QString formatHistoryDate(const QString& text, const QDateTime& now, const QString& datePattern) {
    const QDateTime written = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!written.isValid())
        return text;
    const QString time = written.time().toString("HH:mm");
    const qint64 days = calendarDaysBetween(written, now);
    if (days == 0)
        return texts().todayAtTime(time);
    if (days == 1)
        return texts().yesterdayAtTime(time);
    return formatDateGlobally(written.date(), datePattern) + ", " + time;
}

QString quantityText(double quantity) {
    return QLocale::c().toString(quantity, 'f', QLocale::FloatingPointShortest);
}

QString pictureSourceOf(const Json& item) {
    QString source = textOf(item["image_url"]);
    if (source.isEmpty())
        source = textOf(item["primary_image"]);
    if (source.isEmpty() && item["images"].isArray() && !item["images"].isEmpty()) {
        const Json first = item["images"].at(0);
        source = first.isObject() ? textOf(first.first({"url", "image_url"})) : textOf(first);
    }
    return source.startsWith("/9j/") ? "data:image/jpeg;base64," + source : source;
}
