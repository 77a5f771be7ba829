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

std::optional<QDateTime> orderDate(const Json& order) {
    return orderDateOf(order);
}

bool isAwaiting(const Json& order) {
    return QStringList{"awaiting", "confirmed", "pending"}.contains(statusOf(order));
}

bool isCounted(const Json& order) {
    const QString status = statusOf(order);
    return status != "closed" && status != "cancelled";
}

Json::Array awaitingFamilies(const Json::Array& orders) {
    Json::Array awaiting;
    QSet<qint64> families;
    for (const Json& order : orders) {
        if (!isAwaiting(order))
            continue;
        awaiting.push_back(order);
        if (const auto id = order.isObject() ? toOrderInt(order["id"]) : std::nullopt)
            families.insert(toOrderInt(order["parent_order_id"]).value_or(*id));
    }
    if (families.isEmpty())
        return awaiting;
    Json::Array members;
    for (const Json& order : orders) {
        const auto id = order.isObject() ? toOrderInt(order["id"]) : std::nullopt;
        if (id && families.contains(toOrderInt(order["parent_order_id"]).value_or(*id)))
            members.push_back(order);
    }
    return members;
}

void sortOrders(Json::Array& orders, OrderSort sort, const QDateTime& now) {
    switch (sort) {
    case OrderSort::Newest: {
        // Each date is read once; a list of thousands is sorted on every change of the filter.
        std::vector<std::pair<qint64, Json>> dated;
        dated.reserve(orders.size());
        for (Json& order : orders)
            dated.emplace_back(-orderDate(order).value_or(now).toMSecsSinceEpoch(), std::move(order));
        std::ranges::stable_sort(dated, {}, [](const auto& entry) { return entry.first; });
        for (size_t index = 0; index < dated.size(); ++index)
            orders[index] = std::move(dated[index].second);
        return;
    }
    case OrderSort::HighestPrice:
        std::ranges::stable_sort(orders, std::greater{},
            [](const Json& order) { return parseListPrice(order["total_amount"]); });
        return;
    case OrderSort::Status:
        std::ranges::stable_sort(orders, {}, [](const Json& order) { return order["status"].textOr(); });
        return;
    }
}

} // namespace

Json::Array filterOrdersByMonth(const Json::Array& orders, const QString& monthKey) {
    if (monthKey == "all")
        return orders;
    Json::Array inMonth;
    for (const Json& order : orders) {
        if (const auto date = orderDate(order); date && monthKeyOf(date->date()) == monthKey)
            inMonth.push_back(order);
    }
    return inMonth;
}

Json::Array filterAndSortOrders(const Json::Array& orders, const OrdersFilter& filter, const QDateTime& now) {
    Json::Array listed = filterOrdersByMonth(orders, filter.month);
    if (filter.awaitingOnly)
        listed = awaitingFamilies(listed);
    sortOrders(listed, filter.sort, now);
    return listed;
}

MonthlyStats monthlyStats(const Json::Array& orders, const QString& monthKey) {
    MonthlyStats stats;
    for (const Json& order : filterOrdersByMonth(orders, monthKey)) {
        if (!isCounted(order))
            continue;
        ++stats.totalOrders;
        stats.totalSpent += parseListPrice(order["total_amount"]);
    }
    return stats;
}

std::vector<double> chartValues(const Json::Array& listed) {
    std::vector<double> values;
    for (const Json& order : listed) {
        if (const double amount = parseListPrice(order["total_amount"]); isCounted(order) && amount > 0)
            values.push_back(amount);
    }
    return values;
}

QString orderHeadline(const Json& order) {
    const QString number = toOrderInt(order["id"]) ? displayOrderNumberFor(order) : QString{"—"};
    return "Order #" + number;
}

QString orderDateLabel(const QDateTime& date, const QDateTime& now, const QString& datePattern) {
    const QString time = date.time().toString("HH:mm");
    const qint64 days = date.date().daysTo(now.date());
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
