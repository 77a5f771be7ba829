#pragma once

#include "components/orders/order_session.h"

/// The state of one order in the sheet. Made anew for each member of the family that the sheet shows, so that nothing
/// of one member carries over to the next; its requests are bound to its order, and a reply that arrives once another
/// is shown is dropped.
class OrderOwner : public Model {
public:
    qint64 orderId() const { return m_orderId; }
    /// The sheet has moved on to another member, or to the same one again with new owners.
    void retire() { m_isRetired = true; }
    /// Whether the sheet still shows this order with this owner.
    bool isCurrent() const { return isShown(); }
    /// The order as the sheet holds it, and where banners about it appear.
    const Json& order() const { return m_session->order(); }
    const Context& context() const { return m_session->context(); }

protected:
    OrderOwner(std::shared_ptr<OrderSession> session, qint64 orderId)
        : m_session(std::move(session)), m_orderId(orderId) {}

    /// Whether a reply may still change what the sheet shows. An order without an id is 0.
    bool isShown() const {
        return !m_isRetired && m_session->isAttached() && m_session->shownId().value_or(0) == m_orderId;
    }
    OrderSession& session() const { return *m_session; }
    const std::shared_ptr<OrderSession>& sharedSession() const { return m_session; }

private:
    const std::shared_ptr<OrderSession> m_session;
    const qint64 m_orderId;
    bool m_isRetired = false;
};
