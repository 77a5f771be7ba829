#include "components/orders/order_charges.h"

#include "services/backend/api_service.h"

ChargeClaim::ChargeClaim(std::shared_ptr<OrderCharges> charges, OrderMoney money)
    : m_charges(std::move(charges)), m_money(money) {}

ChargeClaim::ChargeClaim(ChargeClaim&& other) noexcept
    : m_charges(std::exchange(other.m_charges, nullptr)), m_money(other.m_money) {}

ChargeClaim::~ChargeClaim() {
    if (m_charges)
        m_charges->release(m_money);
}

bool OrderCharges::isUnderWay(OrderMoney money) const {
    const Money& held = this->money(money);
    return held.isClaimed || (held.unsettled && !held.unsettled->isDoubt);
}

bool OrderCharges::isInDoubt(OrderMoney money) const {
    const Money& held = this->money(money);
    return held.unsettled && held.unsettled->isDoubt;
}

bool OrderCharges::awaitsOrderRead() const {
    return std::ranges::any_of(m_money,
        [](const Money& held) { return held.unsettled && held.unsettled->awaitsOrder; });
}

std::optional<ChargeClaim> OrderCharges::claim(OrderMoney money) {
    if (!isFree(money))
        return std::nullopt;
    setState(this->money(money).isClaimed, true);
    return ChargeClaim{std::static_pointer_cast<OrderCharges>(shared_from_this()), money};
}

void OrderCharges::release(OrderMoney money) {
    Money& held = this->money(money);
    // A charge that left the money to a read ended when it did so, and the read it asked for shows what it did.
    held.endedAt = held.unsettled ? held.unsettled->since : ++*m_events;
    setState(held.isClaimed, false);
}

void OrderCharges::awaitRead(OrderMoney money, Record record) {
    leaveToRead(money, record, false);
}

void OrderCharges::leaveInDoubt(OrderMoney money, Record record) {
    leaveToRead(money, record, true);
}

void OrderCharges::leaveToRead(OrderMoney money, Record record, bool isDoubt) {
    auto& unsettled = this->money(money).unsettled;
    // A doubt stays one until a read settles it.
    const bool wasDoubt = unsettled && unsettled->isDoubt;
    unsettled = Unsettled{
        .since = ++*m_events,
        .isDoubt = isDoubt || wasDoubt,
        .awaitsAuction = record == Record::OrderAndAuction,
    };
    changed();
    askForRead();
}

void OrderCharges::takeOrderRead(ReadMark began) {
    takeRead(began, &Unsettled::awaitsOrder);
}

void OrderCharges::takeAuctionRead(ReadMark began) {
    takeRead(began, &Unsettled::awaitsAuction);
}

void OrderCharges::takeRead(ReadMark began, bool Unsettled::* awaits) {
    bool isSettled = false;
    for (Money& held : m_money) {
        // A read that began before the charge ended may show the order as it was before the charge.
        if (!held.unsettled || began < held.unsettled->since)
            continue;
        held.unsettled.value().*awaits = false;
        if (!held.unsettled->awaitsOrder && !held.unsettled->awaitsAuction) {
            held.unsettled.reset();
            isSettled = true;
        }
    }
    if (isSettled)
        changed();
}

const std::shared_ptr<OrderCharges>& ChargesUnderWay::of(qint64 orderId) {
    auto& charges = m_orders[ApiService::currentUsername().value_or(QString{})][orderId];
    if (!charges)
        charges = std::make_shared<OrderCharges>(m_events);
    return charges;
}
