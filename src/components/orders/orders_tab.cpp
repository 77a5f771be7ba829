#include "components/orders/orders_tab.h"

#include "components/orders/orders_sync_sheets.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"

#include <QScopeGuard>

void OrdersTab::followCharges(std::shared_ptr<ChargesUnderWay> charges) {
    m_charges = std::move(charges);
    // What a request did to an order is shown by the list also when its sheet closed while it ran.
    m_requestsEnded = m_charges->onOrderRequestEnded(action(&OrdersTab::invalidate));
}

void OrdersTab::setMonth(const QString& monthKey) {
    m_filter.month = monthKey;
    recompute();
}

void OrdersTab::setSort(OrderSort sort) {
    m_filter.sort = sort;
    recompute();
}

void OrdersTab::toggleAwaitingOnly() {
    m_filter.awaitingOnly = !m_filter.awaitingOnly;
    recompute();
}

void OrdersTab::attachPage() {
    if (++m_pages == 1 && m_isStale)
        spawn(load());
}

void OrdersTab::detachPage() {
    --m_pages;
}

void OrdersTab::invalidate() {
    // Every change of an order ends a request on the record: a read under way that began after the last of them ended
    // shows them all, also when a sheet reports its change after the request has ended.
    if (m_isLoading && m_charges && m_readBegan == m_charges->beginRead())
        return;
    m_isStale = true;
    // A burst of requests that end is one read under way and one after it, not a read started over for each of them.
    if (m_pages > 0 && !m_isLoading)
        spawn(load());
}

void OrdersTab::clear() {
    ++m_loads;
    m_isLoading = false;
    m_isStale = true;
    m_phase = Phase::Idle;
    m_hasOrders = false;
    m_orders.clear();
    m_index = OrdersIndex{{}};
    recompute();
}

namespace {

Task<> syncInBackground() {
    try {
        co_await ApiService::syncOrderStatusesWithStripe();
    } catch (const Failure& failure) {
        Log::warning("Background sync failed: " + failure.message());
    }
}

Task<Json> fetchOrders() {
    try {
        co_return co_await ApiService::getUserOrders();
    } catch (const Failure&) {
        // Once more at once: the first answer after a sign-in is often "Session changed".
    }
    co_return co_await ApiService::getUserOrders();
}

} // namespace

Task<> OrdersTab::load() {
    const int load = ++m_loads;
    m_isLoading = true;
    const auto ended = qScopeGuard([this, load] {
        if (load == m_loads)
            m_isLoading = false;
    });
    setState(m_phase, Phase::Loading);
    spawn(syncInBackground());
    try {
        Json reply;
        OrderCharges::ReadMark began = 0;
        // A request on an order that ended while the list was read leaves its entry as it was before, and the orders
        // may have changed otherwise meanwhile: the list is read again, so that it shows what was done.
        for (bool isStale = true; isStale;) {
            m_isStale = false;
            began = m_charges ? m_charges->beginRead() : 0;
            m_readBegan = began;
            reply = co_await fetchOrders();
            if (load != m_loads)
                co_return;
            isStale = (m_isStale && m_pages > 0)
                || (m_charges && std::ranges::any_of(reply["orders"].items(), [&](const Json& order) {
                       return m_charges->isStale(order["id"].toInteger().value_or(0), began);
                   }));
        }
        m_readMark = began;
        if (!reply["success"].isTrue()) {
            m_failureText = reply["message"].textOr(texts().unknownError());
            m_hasOrders = false;
            setState(m_phase, Phase::Failed);
            co_return;
        }
        m_orders = reply["orders"].items();
        m_index = OrdersIndex{m_orders};
        m_hasOrders = true;
        m_phase = Phase::Loaded;
        recompute();
    } catch (const Failure& failure) {
        if (load != m_loads)
            co_return;
        // What changed while it was read is read again, as a read that came in would be.
        if (m_isStale && m_pages > 0) {
            spawn(this->load());
            co_return;
        }
        m_failureText = failure.text();
        setState(m_phase, Phase::Failed);
    }
}

Task<> OrdersTab::manualSync() {
    const auto progress = openSyncProgressSheet();
    try {
        const Json reply = co_await ApiService::syncOrderStatusesWithStripe();
        progress->close();
        // A refused sync, such as "Rate limited", is no completed one.
        if (reply["success"].boolean() == false)
            co_return showSyncFailureSheet(reply["message"].textOr(texts().syncFailed()));
        showSyncResultSheet(reply);
    } catch (const Failure& failure) {
        progress->close();
        showSyncFailureSheet(failure.message());
    }
}

void OrdersTab::recompute() {
    OrdersIndex::Listing listing = m_index.list(m_filter, Clock::now());
    m_listedFacts = std::move(listing.facts);
    m_chart = std::move(listing.chart);
    m_stats = listing.stats;
    changed();
}
