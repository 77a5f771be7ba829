#include "components/orders/split_family.h"

#include "components/orders/order_rules.h"
#include "components/orders/split_family_rules.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"

SplitFamily::SplitFamily(std::shared_ptr<OrderSession> session, Json::Array openerEntries)
    : m_session(std::move(session)), m_openerEntries(std::move(openerEntries)) {}

qint64 SplitFamily::selectedId() const {
    if (m_selectedId)
        return *m_selectedId;
    if (const auto shown = m_session->shownId())
        return *shown;
    const auto ids = memberIds();
    return ids.empty() ? 0 : ids.front();
}

std::vector<qint64> SplitFamily::memberIds() const {
    std::vector<qint64> ids;
    for (const Json& member : m_members) {
        if (const auto id = toOrderInt(member["id"]))
            ids.push_back(*id);
    }
    return ids;
}

QStringList SplitFamily::memberLabels() const {
    QStringList labels;
    for (const Json& member : m_members) {
        if (toOrderInt(member["id"]))
            labels << displayOrderNumberFor(member);
    }
    return labels;
}

QString SplitFamily::displayNumberForOrderId(qint64 id) const {
    return ::displayNumberForOrderId(m_members, id);
}

QString SplitFamily::headerLabel() const {
    const auto linked = linkedSplitOrders(m_session->order(), m_openerEntries);
    if (linked.size() >= 2) {
        QStringList numbers;
        for (const FamilyMember& member : linked)
            numbers << displayNumberForOrderId(member.id);
        return numbers.join(" & ");
    }
    const QString own = displayOrderNumberFor(m_session->order());
    return own.isEmpty() ? texts().orders() : own;
}

Task<> SplitFamily::load() {
    const int load = ++m_loads;
    const auto linked = linkedSplitOrders(m_session->order(), m_openerEntries);
    if (linked.size() < 2) {
        if (!m_members.empty())
            setState(m_members, {});
        co_return;
    }
    Json::Array members;
    for (const FamilyMember& member : linked) {
        Json fetched;
        try {
            const Json reply = co_await ApiService::getOrder(member.id);
            if (reply["success"].isTrue() && !reply["order"].isNull())
                fetched = reply["order"];
        } catch (const Failure&) {
            // A member that cannot be fetched stays in the family with what is known of it.
        }
        members.push_back(fetched.isNull()
                ? Json{{"id", member.id}, {"status", member.status.isEmpty() ? QString{"pending"} : member.status}}
                : fetched);
    }
    if (load != m_loads || !m_session->isAttached())
        co_return;
    sortFamily(members);
    m_members = std::move(members);
    const auto shown = m_session->shownId();
    const auto ids = memberIds();
    if (!m_selectedId || std::ranges::find(ids, *m_selectedId) == ids.end())
        m_selectedId = shown;
    changed();
}

void SplitFamily::select(qint64 id) {
    setState(m_selectedId, id);
}

void SplitFamily::selectShown() {
    setState(m_selectedId, m_session->shownId());
}

void SplitFamily::lockDirectRequest(qint64 orderId) {
    m_directRequested.insert(orderId);
    changed();
}
