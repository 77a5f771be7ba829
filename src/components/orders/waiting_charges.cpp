#include "components/orders/waiting_charges.h"

#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"

namespace {

constexpr qint64 defaultFreeMinutes = 15;

double decimalOf(const Json& value) {
    return value.toNumber().value_or(0);
}

} // namespace

WaitingCharges::WaitingCharges(std::shared_ptr<OrderSession> session, qint64 orderId, const Json& order)
    : OrderOwner(std::move(session), orderId) {
    if (const double amount = decimalOf(order["buyer_waiting_charges"]); amount > 0)
        m_amount = amount;
    applyTimes(order);
}

void WaitingCharges::applyRefresh(const Json& order) {
    if (!order["buyer_waiting_charges"].isNull())
        m_amount = decimalOf(order["buyer_waiting_charges"]);
    applyTimes(order);
    // Paid: what became of an earlier payment without an answer is known.
    if (m_isPaid)
        orderCharges()->forgetDoubt(Money::WaitingCharges);
    changed();
}

void WaitingCharges::applyTimes(const Json& order) {
    if (const Json seconds = order["buyer_waiting_seconds"]; !seconds.isNull())
        m_waitedSeconds = seconds.isNumber() ? *seconds.toInteger() : Json{seconds.textOr()}.toInteger().value_or(0);
    m_freeMinutes =
        order["waiting_free_minutes"].isNumber() ? *order["waiting_free_minutes"].toInteger() : defaultFreeMinutes;
    if (const Json rate = order["waiting_rate_per_hour"]; !rate.isNull())
        m_ratePerHour = rate.toNumber();
    m_isPaid = order["waiting_charges_paid"].isTrueOrOne();
}

qint64 WaitingCharges::chargeableSeconds() const {
    return std::clamp(m_waitedSeconds - m_freeMinutes * 60, qint64{0}, std::max(m_waitedSeconds, qint64{0}));
}

Task<> WaitingCharges::pay() {
    // One payment of the order's waiting charges at a time in the whole program, held until its request has ended; none
    // while any request on the order holds it, or ended since the order shown was read.
    if (!mayOffer(Control::PayWaitingCharges))
        co_return;
    const auto claim = orderCharges()->claim(Money::WaitingCharges);
    if (!claim)
        co_return;
    const QString amount = session().money(m_amount);
    const Context where = session().context();
    const Answer answer =
        co_await answerOf(*claim, ApiService::payBuyerWaitingCharges(orderId()), RequestKind::Payment);
    // Only the account that paid hears of it, and only in a sheet that still shows the order.
    const bool isSeen = claim->isOfSignedInAccount() && isShown();
    const std::shared_ptr<OrderCharges>& charges = claim->charges();
    switch (answer.outcome) {
    case Outcome::Done:
        if (isSeen) {
            m_isPaid = true;
            changed();
            tellDone(*claim, where, "✅ " + texts().t("waiting_charges") + ' ' + texts().t("paid") + " · " + amount);
        }
        // The order, read afresh, shows the payment to every sheet of it.
        charges->awaitRead(Money::WaitingCharges, OrderCharges::Record::Order);
        break;
    case Outcome::Refused:
        if (isSeen)
            tellRefused(*claim, where, answer.reasonOr("Payment failed"), texts().error());
        break;
    case Outcome::InDoubt: leaveChargeInDoubt(*claim, OrderCharges::Record::Order, where, RequestKind::Payment); break;
    }
}

QString fmtSecs(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    const qint64 minutes = ((seconds % 3600 + 3600) % 3600) / 60;
    const qint64 rest = (seconds % 60 + 60) % 60;
    if (hours > 0)
        return QString("%1h %2m").arg(hours).arg(minutes);
    if (minutes > 0)
        return QString("%1m %2s").arg(minutes).arg(rest);
    return QString("%1s").arg(rest);
}
