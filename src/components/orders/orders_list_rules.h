#pragma once

#include "toolkit/json.h"
#include "toolkit/view/graphics.h"

#include <QColor>

// What the orders tab computes from the reply: the month filter, the sort, the statistics and each card's texts.

enum class OrderSort { Newest, HighestPrice, Status };

struct OrdersFilter {
    /// "all", or a month key such as "2025-03".
    QString month = "all";
    bool awaitingOnly = false;
    OrderSort sort = OrderSort::Newest;

    bool operator==(const OrdersFilter&) const = default;
};

/// "order_date" as it is written.
std::optional<QDateTime> orderDateOf(const Json& order);

/// "2025-03" for March 2025.
QString monthKeyOf(QDate date);
/// "March 2025"; "All Months" for "all" and anything that is no month key.
QString monthDisplayName(const QString& monthKey);

struct MonthlyStats {
    double totalSpent = 0;
    qint64 totalOrders = 0;
};

/// What the filters and the sort read of each order, read once for a reply of thousands.
class OrdersIndex {
public:
    struct Facts {
        Json order;
        /// Of the date as written; none without a readable one.
        std::optional<qint64> time;
        /// 202503 for March 2025; -1 without a date.
        int month = -1;
        double price = 0;
        /// Lower-cased.
        QString status;
        /// As it is written, for the sort.
        QString storedStatus;
        std::optional<qint64> id;
        /// The parent's id, or its own.
        std::optional<qint64> family;
        qsizetype itemCount = 0;
    };

    struct Listing {
        /// The orders, as the index read them; they live as long as the index.
        std::vector<const Facts*> facts;
        /// The amounts above 0 of those orders that count, in their order.
        std::vector<double> chart;
        /// Of the month, whatever the other filters.
        MonthlyStats stats;
    };

    explicit OrdersIndex(const Json::Array& orders);

    /// The month filter, then the awaiting one, then the sort. With the awaiting filter a split family shows whole as
    /// soon as one member awaits.
    Listing list(const OrdersFilter& filter, const QDateTime& now) const;
    /// Over the orders of the month, closed and cancelled ones left out.
    MonthlyStats stats(const QString& monthKey) const;
    std::vector<const Facts*> inMonth(const QString& monthKey) const;

private:
    static MonthlyStats statsOf(const std::vector<const Facts*>& orders);
    std::vector<Facts> m_facts;
};

/// Those dated in the month, as the date is written.
Json::Array filterOrdersByMonth(const Json::Array& orders, const QString& monthKey);
/// The month filter, then the awaiting one, then the sort; the reply itself keeps its order. With the awaiting filter
/// a split family shows whole as soon as one member awaits.
Json::Array filterAndSortOrders(const Json::Array& orders, const OrdersFilter& filter, const QDateTime& now);

/// Over the orders of the month, closed and cancelled ones left out.
MonthlyStats monthlyStats(const Json::Array& orders, const QString& monthKey);
/// "Order #118.2"; "Order #—" without an id.
QString orderHeadline(const Json& order);
/// "Today, 14:07", "Yesterday, 23:00", "3 days ago", else the date in the user's pattern and the time. The days are
/// those of this computer's calendar; the date and time shown are those written.
QString orderDateLabel(const QDateTime& date, const QDateTime& now, const QString& datePattern);

struct StatusChip {
    QString label;
    Glyph icon;
    QColor color;
};
StatusChip statusChipOf(const Json& order);
