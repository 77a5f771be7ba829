#pragma once

#include "components/money/order_charges.h"
#include "components/orders/orders_list_rules.h"
#include "toolkit/view/state.h"

/// The signed-in user's orders as the orders tab shows them: one cached reply, renewed on demand, and the month,
/// sort and awaiting filter that the user chose.
class OrdersTab : public Model {
public:
    enum class Phase { Idle, Loading, Loaded, Failed };

    Phase phase() const { return m_phase; }
    /// Of the failed load, or of a reply that said no.
    const QString& failureText() const { return m_failureText; }
    /// The last reply that said yes; it stays in place while a new load runs.
    bool hasOrders() const { return m_hasOrders; }
    const Json::Array& orders() const { return m_orders; }
    const OrdersFilter& filter() const { return m_filter; }
    /// The filtered and sorted orders, as the index read them, worked out once per change of the reply or the filter;
    /// they last until the next change.
    const std::vector<const OrdersIndex::Facts*>& listedFacts() const { return m_listedFacts; }
    const MonthlyStats& stats() const { return m_stats; }
    const std::vector<double>& chart() const { return m_chart; }

    /// The record of what is under way of every order, against which the list's entries are judged.
    void followCharges(std::shared_ptr<ChargesUnderWay> charges);
    /// When the read of the orders shown began: an entry older than its order's last request shows the order as it
    /// was before it.
    OrderCharges::ReadMark readMark() const { return m_readMark; }

    void setMonth(const QString& monthKey);
    void setSort(OrderSort sort);
    void toggleAwaitingOnly();

    /// While a page shows the orders, a stale reply is loaded again at once; otherwise when a page next appears.
    void attachPage();
    void detachPage();
    /// The orders have changed: after a purchase, a change in an order sheet, a request on an order that ended, a
    /// sign-in, or Retry. A load under way reads them once more when its read is in.
    void invalidate();
    /// Loads now, with a background status sync.
    Task<> load();
    /// Syncs the payment statuses in a sheet that shows the outcome.
    Task<> manualSync();
    /// Forgets the user's orders.
    void clear();

private:
    void recompute();

    Phase m_phase = Phase::Idle;
    QString m_failureText;
    bool m_hasOrders = false;
    Json::Array m_orders;
    OrdersIndex m_index{{}};
    OrdersFilter m_filter;
    std::vector<const OrdersIndex::Facts*> m_listedFacts;
    MonthlyStats m_stats;
    std::vector<double> m_chart;
    std::shared_ptr<ChargesUnderWay> m_charges;
    Subscription m_requestsEnded;
    OrderCharges::ReadMark m_readMark = 0;
    bool m_isStale = true;
    /// A load reads the orders: what changes meanwhile has it read them once more.
    bool m_isLoading = false;
    /// When the read under way began.
    OrderCharges::ReadMark m_readBegan = 0;
    int m_pages = 0;
    int m_loads = 0;
};
