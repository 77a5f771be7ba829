#include "components/orders/shipping_charge.h"

namespace {

double decimalOf(const Json& value) {
    return value.toNumber().value_or(0);
}

std::optional<QString> nonEmptyText(const Json& value) {
    const QString text = value.textOr();
    return text.isEmpty() ? std::nullopt : std::optional{text};
}

} // namespace

ShippingCharge::ShippingCharge(std::shared_ptr<OrderSession> session, qint64 orderId, const Json& order)
    : OrderOwner(std::move(session), orderId) {
    if ((m_status = nonEmptyText(order["shipping_payment_status"])))
        m_buyerPaysShipping = *m_status == "pending" || *m_status == "paid";
    if (const double cost = decimalOf(order["shipping_cost"]); cost > 0)
        m_cost = cost;
}

void ShippingCharge::applyRefresh(const Json& order) {
    if (const auto incoterm = nonEmptyText(order["incoterm"])) {
        m_incoterm = incoterm;
        m_buyerPaysShipping = order["buyer_pays_shipping"].isTrue();
    }
    if (const auto status = nonEmptyText(order["shipping_payment_status"]))
        m_status = status;
    if (const double cost = decimalOf(order["shipping_cost"]); cost > 0)
        m_cost = cost;
    // Paid or on terms: what became of an earlier charge without an answer is known.
    if (m_status == "paid" || m_status == "deferred")
        orderCharges()->forgetDoubt(Money::Shipping);
    changed();
}

void ShippingCharge::applyPayment(const QString& status, std::optional<QString> paymentType,
    std::optional<QString> dueDate) {
    m_status = status;
    m_paymentType = std::move(paymentType);
    // A payment that was taken leaves the due date of an earlier deferral as it was.
    if (status == "deferred")
        m_dueDate = std::move(dueDate);
    changed();
}

void ShippingCharge::setCost(double cost) {
    setState(m_cost, cost);
}

void ShippingCharge::applyAuction(const QString& incoterm, bool buyerPaysShipping, const QString& status,
    const QString& paymentType, const QString& dueDate) {
    if (!incoterm.isEmpty()) {
        m_incoterm = incoterm;
        m_buyerPaysShipping = buyerPaysShipping;
    }
    if (!status.isEmpty())
        m_status = status;
    if (!paymentType.isEmpty())
        m_paymentType = paymentType;
    if (!dueDate.isEmpty())
        m_dueDate = dueDate;
    changed();
}

void ShippingCharge::applyShippingInfo(bool buyerPaysShipping, double cost, const QString& incoterm) {
    m_buyerPaysShipping = buyerPaysShipping;
    m_cost = cost;
    m_incoterm = incoterm;
    changed();
}

void ShippingCharge::applyAcceptance(const QString& status, const Json& autoCharge) {
    if (status.isEmpty())
        return;
    m_status = status;
    m_buyerPaysShipping = status == "pending" || status == "paid";
    if (const auto amount = autoCharge["amount"].toNumber())
        m_cost = *amount;
    if (status == "paid" && autoCharge.isObject())
        m_paymentType = autoCharge["method"].text();
    changed();
}
