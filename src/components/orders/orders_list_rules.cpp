#include "components/orders/orders_list_rules.h"

#include "components/display/display_rules.h"
#include "components/orders/order_rules.h"
#include "components/orders/split_family_rules.h"
#include "services/localization/app_localizations.h"

#include <QHash>
#include <QSet>

#include <algorithm>

QString monthKeyOf(QDate date) {
    return QString("%1-%2").arg(date.year()).arg(date.month(), 2, 10, QChar{'0'});
}

QString monthDisplayName(const QString& monthKey) {
    static const QStringList names{"January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December"};
    const QStringList parts = monthKey.split('-');
    if (monthKey == "all" || parts.size() != 2)
        return texts().t("all_months");
    const int month = parts[1].toInt();
    return names.value(std::clamp(month, 1, 12) - 1) + ' ' + parts[0];
}

/// Every change of the filter reads the dates of all orders again, so each date text is read once.
std::optional<QDateTime> orderDateOf(const Json& order) {
    static QHash<QString, std::optional<QDateTime>> known;
    const Json date = order["order_date"];
    if (!date.isString())
        return std::nullopt;
    if (const auto found = known.constFind(*date.string()); found != known.cend())
        return *found;
    if (known.size() > 50'000)
        known.clear();
    return *known.insert(*date.string(), writtenDateTime(date));
}

namespace {

/// 202503 for "2025-03", 0 for "all" and -1 for anything else.
int monthNumberOf(const QString& monthKey) {
    if (monthKey == "all")
        return 0;
    const QStringList parts = monthKey.split('-');
    bool isYear = false, isMonth = false;
    const int year = parts.value(0).toInt(&isYear), month = parts.value(1).toInt(&isMonth);
    return parts.size() == 2 && isYear && isMonth ? year * 100 + month : -1;
}

// Asked of every order at each change of the filter: compared as UTF-16, without decoding the words each time.
bool isAwaitingStatus(const QString& status) {
    return status == u"awaiting" || status == u"confirmed" || status == u"pending";
}

bool isCountedStatus(const QString& status) {
    return status != u"closed" && status != u"cancelled";
}

} // namespace

OrdersIndex::OrdersIndex(const Json::Array& orders) {
    m_facts.reserve(orders.size());
    for (const Json& order : orders) {
        const auto date = orderDateOf(order);
        const auto id = order.isObject() ? toOrderInt(order["id"]) : std::nullopt;
        m_facts.push_back({
            .order = order,
            .time = date ? std::optional{date->toMSecsSinceEpoch()} : std::nullopt,
            .month = date ? date->date().year() * 100 + date->date().month() : -1,
            .price = parseListPrice(order["total_amount"]),
            .status = statusOf(order),
            .storedStatus = order["status"].textOr(),
            .id = id,
            .family = id ? std::optional{toOrderInt(order["parent_order_id"]).value_or(*id)} : std::nullopt,
            .itemCount = order["items"].isArray() ? order["items"].size() : 0,
        });
    }
}

std::vector<const OrdersIndex::Facts*> OrdersIndex::inMonth(const QString& monthKey) const {
    const int month = monthNumberOf(monthKey);
    std::vector<const Facts*> kept;
    if (month < 0)
        return kept;
    kept.reserve(m_facts.size());
    for (const Facts& facts : m_facts) {
        if (month == 0 || facts.month == month)
            kept.push_back(&facts);
    }
    return kept;
}

OrdersIndex::Listing OrdersIndex::list(const OrdersFilter& filter, const QDateTime& now) const {
    std::vector<const Facts*> kept = inMonth(filter.month);
    const MonthlyStats stats = statsOf(kept);
    if (filter.awaitingOnly) {
        std::vector<const Facts*> awaiting;
        QSet<qint64> families;
        for (const Facts* facts : kept) {
            if (!isAwaitingStatus(facts->status))
                continue;
            awaiting.push_back(facts);
            if (facts->family)
                families.insert(*facts->family);
        }
        if (families.isEmpty()) {
            kept = std::move(awaiting);
        } else {
            std::erase_if(kept,
                [&](const Facts* facts) { return !facts->family || !families.contains(*facts->family); });
        }
    }
    const qint64 nowTime = now.toMSecsSinceEpoch();
    switch (filter.sort) {
    case OrderSort::Newest:
        std::ranges::stable_sort(kept, std::greater{},
            [nowTime](const Facts* facts) { return facts->time.value_or(nowTime); });
        break;
    case OrderSort::HighestPrice: std::ranges::stable_sort(kept, std::greater{}, &Facts::price); break;
    case OrderSort::Status: std::ranges::stable_sort(kept, {}, &Facts::storedStatus); break;
    }
    Listing listing{.facts = kept, .stats = stats};
    for (const Facts* facts : kept) {
        if (isCountedStatus(facts->status) && facts->price > 0)
            listing.chart.push_back(facts->price);
    }
    return listing;
}

MonthlyStats OrdersIndex::stats(const QString& monthKey) const {
    return statsOf(inMonth(monthKey));
}

MonthlyStats OrdersIndex::statsOf(const std::vector<const Facts*>& orders) {
    MonthlyStats stats;
    for (const Facts* facts : orders) {
        if (!isCountedStatus(facts->status))
            continue;
        ++stats.totalOrders;
        stats.totalSpent += facts->price;
    }
    return stats;
}

Json::Array filterOrdersByMonth(const Json::Array& orders, const QString& monthKey) {
    const OrdersIndex index{orders};
    Json::Array kept;
    for (const OrdersIndex::Facts* facts : index.inMonth(monthKey))
        kept.push_back(facts->order);
    return kept;
}

Json::Array filterAndSortOrders(const Json::Array& orders, const OrdersFilter& filter, const QDateTime& now) {
    const OrdersIndex index{orders};
    Json::Array listed;
    for (const OrdersIndex::Facts* facts : index.list(filter, now).facts)
        listed.push_back(facts->order);
    return listed;
}

MonthlyStats monthlyStats(const Json::Array& orders, const QString& monthKey) {
    return OrdersIndex{orders}.stats(monthKey);
}

QString orderHeadline(const Json& order) {
    const QString number = toOrderInt(order["id"]) ? displayOrderNumberFor(order) : QString{"—"};
    return "Order #" + number;
}

QString orderDateLabel(const QDateTime& date, const QDateTime& now, const QString& datePattern) {
    const QString time = date.time().toString("HH:mm");
    const qint64 days = calendarDaysBetween(date, now);
    if (days == 0)
        return "Today, " + time;
    if (days == 1)
        return "Yesterday, " + time;
    if (days > 1 && days < 7)
        return QString::number(days) + " days ago";
    return formatDateGlobally(date.date(), datePattern) + ' ' + time;
}

StatusChip statusChipOf(const Json& order) {
    constexpr QColor green = argb(0xFF4CAF50), orange = argb(0xFFFF9800), blue = argb(0xFF2196F3),
                     red = argb(0xFFF44336);
    const QString status = shownStatusOf(order);
    const QString payment = order["payment_status"].textOr("pending");
    const bool isPaid = payment == "paid" || payment == "completed";
    if (status == "completed" || status == "delivered")
        return {"DELIVERED", Icon::CheckCircle, green};
    if (status == "succeeded")
        return {texts().statusPaymentSuccessful(), filled(Icon::CreditCard), green};
    if (status == "confirmed")
        return isPaid ? StatusChip{"CONFIRMED", filled(Icon::SealCheck), green}
                      : StatusChip{texts().statusAwaitingPayment(), Icon::Clock, orange};
    if (status == "accepted")
        return {"ACCEPTED", filled(Icon::ThumbsUp), blue};
    if (status == "ready_for_pickup")
        return {texts().statusReadyForPickup(), Icon::Package, argb(0xFF009688)};
    if (status == "in_transit" || status == "shipped")
        return {"SHIPPED", Icon::Package, blue};
    if (status == "pending")
        return {"PROCESSING", Icon::ClockAfternoon, orange};
    if (status == "awaiting" || status == "approval_requested")
        return {texts().statusAwaitingApproval(), Icon::Clock, orange};
    if (status == "payment_failed")
        return {texts().statusPaymentFailed(), Icon::WarningCircle, red};
    if (status == "cancelled" || status == "canceled")
        return {"CANCELLED", Icon::XCircle, red};
    if (status == "refunded")
        return {"REFUNDED", Icon::ArrowCounterClockwise, argb(0xFF9C27B0)};
    return {status.toUpper().replace('_', ' '), Icon::Question, argb(0xFF9E9E9E)};
}
