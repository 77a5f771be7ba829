#include "components/order_sheet/order_details_modal.h"

#include "components/money/charge_doubt_view.h"
#include "components/order_sheet/order_sections.h"
#include "components/order_sheet/order_sheet_slots.h"
#include "components/orders/settled_doubts.h"
#include "services/backend/api_service.h"
#include "services/design/orvanta.h"

namespace {

/// A new order that a split left opens in a sheet of its own, which reports to the same place.
std::function<void(Json)> openerOf(const OrderSheetParameters& parameters, std::shared_ptr<OpenOrderSheets> sheets,
    std::shared_ptr<ChargesUnderWay> charges) {
    return [onOrderUpdated = parameters.onOrderUpdated, numberFormat = parameters.numberFormat, sheets,
               charges](Json order) {
        spawn(showOrderSheet(sheets,
            std::make_shared<OrderDetailsModal>(OrderSheetParameters{
                .order = std::move(order),
                .onOrderUpdated = onOrderUpdated,
                .numberFormat = numberFormat,
                .openSheets = sheets,
                .charges = charges,
            }),
            {.maxHeightShare = 0.85}));
    };
}

} // namespace

OrderDetailsModal::OrderDetailsModal(OrderSheetParameters parameters)
    : m_openSheets(parameters.openSheets ? parameters.openSheets : std::make_shared<OpenOrderSheets>()),
      m_charges(parameters.charges ? parameters.charges : std::make_shared<ChargesUnderWay>()),
      m_session(std::make_shared<OrderSession>(OrderSession::Options{
          .order = parameters.order,
          .numberFormat = parameters.numberFormat,
          .onOrderUpdated = parameters.onOrderUpdated,
          .openOrder = openerOf(parameters, m_openSheets, m_charges),
          .charges = m_charges,
          .readAt = parameters.listReadMark.value_or(0),
      })),
      m_family(std::make_shared<SplitFamily>(m_session, std::move(parameters.splitFamilyEntries))),
      m_driverSearches(std::make_shared<DriverSearches>(m_session, m_family)),
      m_listReadMark(parameters.listReadMark) {}

void OrderDetailsModal::initState() {
    m_session->attach(context());
    const qint64 id = m_session->shownId().value_or(0);
    makeParts(m_charges->isStale(id, m_listReadMark.value_or(0)));
    spawn(refreshOrderData());
}

void OrderDetailsModal::dispose() {
    m_session->detach();
    m_readsAsked.reset();
    // The sheets opened for the order close with it.
    m_parts.retire();
}

void OrderDetailsModal::makeParts(bool isRecordStale) {
    m_parts = makePerOrderParts(m_session,
        {
            .refresh = action(&OrderDetailsModal::refreshOrderData),
            .closeSheet = action(&Sheet::close),
            .family = m_family,
            .switchTo = action(&OrderDetailsModal::switchToSplitOrder),
            .driverSearches = m_driverSearches,
            .shippingBusiness = m_shippingBusiness,
        },
        isRecordStale);
    m_readsAsked = m_session->chargesOf(m_parts.orderId)->onReadAsked(action(&OrderDetailsModal::refreshOrderData));
}

Task<> OrderDetailsModal::refreshOrderData() {
    const std::shared_ptr<OrderCharges> charges = m_session->chargesOf(m_session->shownId().value_or(0));
    const Json before = m_session->order();
    // The session takes no read that began before a request on the order ended, so the owners take it whole; what a
    // request left to the read is settled once they have.
    if (const auto read = co_await m_session->read()) {
        m_parts.shipping->applyRefresh(read->order);
        m_parts.waiting->applyRefresh(read->order);
        settleWith(charges, read->began, read->order, before);
    }
    if (!m_session->isAttached())
        co_return;
    loadTransport(m_parts);
    co_await m_family->load();
}

void OrderDetailsModal::settleWith(const std::shared_ptr<OrderCharges>& charges, OrderCharges::ReadMark began,
    const Json& read, const Json& before) const {
    const bool wasAwaited = charges->awaitsOrderRead();
    // A doubt that the read settles is told as what the read found, as the answer that did not come would have.
    tellSettled(charges->takeOrderRead(began), charges, read, before, *m_session, m_parts.auction->auctionAsRead());
    // The read shows what a request did that had no finished answer, or was refused after the work: the list, read
    // before, is read again, so that its card says what the sheet says.
    if (wasAwaited && !charges->awaitsOrderRead())
        m_session->reportUpdate();
}

Task<> OrderDetailsModal::switchToSplitOrder(qint64 orderId) {
    // Choosing the member shown again withdraws a choice still on its way.
    if (m_session->shownId() == orderId) {
        m_family->selectShown();
        co_return;
    }
    // A member that another sheet shows is seen there: that sheet comes to the front instead.
    if (const auto other = m_openSheets->showing(orderId, this)) {
        m_family->selectShown();
        co_return other->bringToFront();
    }
    m_family->select(orderId);
    const std::shared_ptr<OrderCharges> charges = m_session->chargesOf(orderId);
    try {
        const FreshRead fresh = co_await readFresh(charges, [orderId] { return ApiService::getOrder(orderId); });
        const Json& reply = fresh.reply;
        // A later choice, or a closed sheet, makes this reply void.
        if (!m_session->isAttached() || m_family->selectedId() != orderId)
            co_return;
        const Json order = reply["order"];
        if (!reply["success"].isTrue() || !order.isObject()) {
            m_family->selectShown();
            co_return;
        }
        m_parts.retire();
        m_session->show(order, fresh.began);
        makeParts();
        m_parts.shipping->applyRefresh(order);
        m_parts.waiting->applyRefresh(order);
        // Nothing of this member was shown before: what it has become since is all that the read tells.
        settleWith(charges, fresh.began, order, Json::object());
        // A charge of this order that ended while the order was on its way here asked for a read when no sheet
        // showed the order: this one reads it again.
        if (charges->awaitsOrderRead())
            co_return co_await refreshOrderData();
        loadTransport(m_parts);
        co_await m_family->load();
    } catch (const Failure& failure) {
        if (!m_session->isAttached() || m_family->selectedId() != orderId)
            co_return;
        m_family->selectShown();
        TopNotification::error(context(), "Failed to load order", failure.message());
    }
}

View OrderDetailsModal::build() {
    watch(*m_session);
    watch(*m_family);
    for (const Notifier* owner : m_parts.notifiers())
        watch(*owner);
    const OrderSheetView sheet{
        .session = m_session,
        .family = *m_family,
        .parts = m_parts,
        .now = Clock::now(),
        .onSwitch = action(&OrderDetailsModal::switchToSplitOrder),
        .onClose = action(&Sheet::close),
        .onRefresh = action(&OrderDetailsModal::refreshOrderData),
    };
    return Box{
        {.color = OrvantaTheme::backgroundColor()},
        Column{
            buildOrderHeader(sheet),
            Expanded{Scroll{{.padding = {16, 8, 16, 36}}, buildOrderBody(sheet)}},
        },
    };
}
