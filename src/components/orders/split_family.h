#pragma once

#include "components/orders/order_session.h"

#include <QSet>

/// The members of the shown order's split family, for as long as the sheet is open, and which of them is shown.
class SplitFamily : public Model {
public:
    /// `openerEntries` are the family as the orders list knew it; they may be empty.
    SplitFamily(std::shared_ptr<OrderSession> session, Json::Array openerEntries);

    /// The fetched members in display order; empty unless there are two or more.
    const Json::Array& members() const { return m_members; }
    /// The member that the selector marks.
    qint64 selectedId() const;
    QStringList memberLabels() const;
    /// Member ids in the order of `memberLabels()`.
    std::vector<qint64> memberIds() const;
    /// "42.1 & 42.2", or the shown order's number.
    QString headerLabel() const;
    QString displayNumberForOrderId(qint64 id) const;

    bool areLinksExpanded() const { return m_areLinksExpanded; }
    void setLinksExpanded(bool isExpanded) { setState(m_areLinksExpanded, isExpanded); }

    /// Fetches every member, one after the other. A newer load makes an older one's result void.
    Task<> load();
    /// Marks the member at once, while it loads.
    void select(qint64 id);
    /// Puts the mark back on the member shown, after a switch that did not happen.
    void selectShown();

    /// A direct request to a driver locks that order's transport for as long as the sheet is open. Each member has
    /// its own lock.
    bool isDirectRequestLocked(qint64 orderId) const { return m_directRequested.contains(orderId); }
    void lockDirectRequest(qint64 orderId);

private:
    const std::shared_ptr<OrderSession> m_session;
    const Json::Array m_openerEntries;
    Json::Array m_members;
    std::optional<qint64> m_selectedId;
    QSet<qint64> m_directRequested;
    bool m_areLinksExpanded = false;
    int m_loads = 0;
};
