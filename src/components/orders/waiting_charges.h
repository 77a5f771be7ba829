#pragma once

#include "components/orders/order_owner.h"

/// What the buyer owes for the driver's waiting at delivery, for one order, and paying it.
class WaitingCharges : public OrderOwner {
public:
    WaitingCharges(std::shared_ptr<OrderSession> session, qint64 orderId, const Json& order);

    double amount() const { return m_amount; }
    qint64 waitedSeconds() const { return m_waitedSeconds; }
    qint64 freeMinutes() const { return m_freeMinutes; }
    std::optional<double> ratePerHour() const { return m_ratePerHour; }
    bool isPaid() const { return m_isPaid; }
    /// A payment of them runs, from this sheet or another.
    bool isPaying() const { return orderCharges()->isUnderWay(Money::WaitingCharges); }
    /// The last payment got no answer, and the order has not been read since.
    bool isPaymentInDoubt() const { return orderCharges()->isInDoubt(Money::WaitingCharges); }
    /// The waited time beyond the free minutes.
    qint64 chargeableSeconds() const;
    /// Owed and not yet paid.
    bool isOwed() const { return m_amount > 0 && !m_isPaid; }

    /// A refreshed record: any amount it carries is taken, also one of 0 or below.
    void applyRefresh(const Json& order);

    /// Nothing is sent while a payment of them runs or may have gone through.
    Task<> pay();

private:
    void applyTimes(const Json& order);

    double m_amount = 0;
    qint64 m_waitedSeconds = 0;
    qint64 m_freeMinutes = 15;
    std::optional<double> m_ratePerHour;
    bool m_isPaid = false;
};

/// 3725 seconds read "1h 2m", 125 read "2m 5s" and 42 read "42s".
QString fmtSecs(qint64 seconds);
