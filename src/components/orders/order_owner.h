#pragma once

#include "components/orders/order_session.h"
#include "services/design/orvanta_bottom_sheet.h"

/// The state of one order in the sheet. Made anew for each member of the family that the sheet shows, so that nothing
/// of one member carries over to the next; its requests are bound to its order, and a reply that arrives once another
/// is shown is dropped.
class OrderOwner : public Model {
public:
    qint64 orderId() const { return m_orderId; }
    /// The sheet has moved on to another member, or to the same one again with new owners, or has closed. What
    /// follows the owner learns of it.
    void retire() {
        m_isRetired = true;
        changed();
    }
    /// Whether the sheet still shows this order with this owner.
    bool isCurrent() const { return isShown(); }
    /// The order as the sheet holds it, and where banners about it appear.
    const Json& order() const { return m_session->order(); }
    const Context& context() const { return m_session->context(); }
    /// What is being paid of the order, in this sheet or any other. The owner changes with it, so that whatever
    /// follows the owner shows a charge under way wherever it was started.
    const std::shared_ptr<OrderCharges>& orderCharges() const { return m_charges; }
    /// Whether the control of this order may be offered now: the sheet shows the order with this owner, and no request
    /// on the order holds the control, nor ended since the order was read (`OrderSession::mayOffer`). Asked before the
    /// control is shown live and again before it sends.
    bool mayOffer(Control control) const { return isShown() && m_session->mayOffer(m_orderId, control); }
    /// Not offered while a request or a read is under way: the control shows busy. Held by a doubt or by a read that
    /// failed, which only the buyer's Refresh settles, it shows only held.
    bool showsBusy(Control control) const { return !mayOffer(control) && !m_charges->isHeldUntilRead(control); }

protected:
    OrderOwner(std::shared_ptr<OrderSession> session, qint64 orderId)
        : m_session(std::move(session)),
          m_orderId(orderId),
          m_charges(m_session->chargesOf(orderId)),
          m_followingCharges(m_charges->listen([this] { changed(); })) {}

    /// Whether a reply may still change what the sheet shows. An order without an id is 0.
    bool isShown() const {
        return !m_isRetired && m_session->isAttached() && m_session->shownId().value_or(0) == m_orderId;
    }
    OrderSession& session() const { return *m_session; }
    const std::shared_ptr<OrderSession>& sharedSession() const { return m_session; }

private:
    const std::shared_ptr<OrderSession> m_session;
    const qint64 m_orderId;
    const std::shared_ptr<OrderCharges> m_charges;
    const Subscription m_followingCharges;
    bool m_isRetired = false;
};

/// Closes a sheet that was opened for the owner's order as soon as the order sheet no longer shows that order: it
/// belongs to that order, and nothing on it may act on another member of the family, nor wait behind a closed sheet.
/// Hold the subscription while the sheet is open.
[[nodiscard]] Subscription closeWhenNotShown(const OrderOwner& owner, const std::shared_ptr<Sheet>& sheet);

/// Shows a sheet for the owner's order, which closes without a result once the order sheet no longer shows it.
template <std::derived_from<Sheet> S>
Task<std::optional<typename S::Result>> showForOrder(std::shared_ptr<const OrderOwner> owner, std::shared_ptr<S> sheet,
    SheetOptions options = {}) {
    const Subscription following = closeWhenNotShown(*owner, sheet);
    co_return co_await OrvantaBottomSheet::show(std::move(sheet), std::move(options));
}
