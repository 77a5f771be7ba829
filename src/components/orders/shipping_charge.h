#pragma once

#include "components/orders/order_owner.h"

/// Who pays the shipping of one order, what it costs and how far its payment has come. Several writers keep it, each
/// with its own rule of what it takes over.
class ShippingCharge : public OrderOwner {
public:
    /// Takes what the order says as the sheet shows it.
    ShippingCharge(std::shared_ptr<OrderSession> session, qint64 orderId, const Json& order);

    bool buyerPaysShipping() const { return m_buyerPaysShipping; }
    double cost() const { return m_cost; }
    const std::optional<QString>& incoterm() const { return m_incoterm; }
    /// "pending", "deferred", "paid" or "seller_pays".
    const std::optional<QString>& status() const { return m_status; }
    const std::optional<QString>& paymentType() const { return m_paymentType; }
    const std::optional<QString>& dueDate() const { return m_dueDate; }
    /// A charge of the shipping runs, by any road and from any sheet.
    bool isCharging() const { return orderCharges()->isUnderWay(Money::Shipping); }
    /// The last charge got no answer, and the order has not been read since.
    bool isChargeInDoubt() const { return orderCharges()->isInDoubt(Money::Shipping); }

    /// A refreshed record: the incoterm decides who pays only when it comes along.
    void applyRefresh(const Json& order);
    /// What a charge reports: its status and payment type, and for a deferral its due date; what it leaves out is not
    /// known any more.
    void applyPayment(const QString& status, std::optional<QString> paymentType, std::optional<QString> dueDate);
    void setCost(double cost);
    /// An auction reply: each value that it carries replaces the one held, and the incoterm decides who pays only
    /// when it comes along.
    void applyAuction(const QString& incoterm, bool buyerPaysShipping, const QString& status,
        const QString& paymentType, const QString& dueDate);
    /// The shipping information of a bid, taken as it comes.
    void applyShippingInfo(bool buyerPaysShipping, double cost, const QString& incoterm);
    /// An accepted bid: its status, and what the backend charged at once.
    void applyAcceptance(const QString& status, const Json& autoCharge);

private:
    bool m_buyerPaysShipping = false;
    double m_cost = 0;
    std::optional<QString> m_incoterm;
    std::optional<QString> m_status;
    std::optional<QString> m_paymentType;
    std::optional<QString> m_dueDate;
};
