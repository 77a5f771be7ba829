#include "components/order_sheet/order_sheet_parts.h"

void PerOrderParts::retire() const {
    for (OrderOwner* owner :
        std::initializer_list<OrderOwner*>{shipping.get(), waiting.get(), actions.get(), auction.get()}) {
        if (owner)
            owner->retire();
    }
}

std::vector<const Notifier*> PerOrderParts::notifiers() const {
    // The driver search is followed by its own panel.
    return {shipping.get(), waiting.get(), actions.get(), auction.get(), &auction->countdown()};
}

PerOrderParts makePerOrderParts(const std::shared_ptr<OrderSession>& session, PerOrderCallbacks callbacks,
    bool isRecordStale) {
    const Json& order = session->order();
    const qint64 id = session->shownId().value_or(0);
    PerOrderParts parts{.orderId = id};
    if (callbacks.driverSearches)
        parts.drivers = callbacks.driverSearches->forOrder(id);
    // A record read before the order's last request ended shows its money as it was before: what it would offer may
    // have been paid since. Until the sheet's own read lands, and for good when that fails, nothing of it is offered.
    const Json moneyOf = isRecordStale ? Json::object() : order;
    parts.shipping = std::make_shared<ShippingCharge>(session, id, moneyOf);
    parts.waiting = std::make_shared<WaitingCharges>(session, id, moneyOf);
    parts.actions = std::make_shared<OrderActions>(session, id,
        OrderActions::Options{
            .refresh = std::move(callbacks.refresh),
            .closeSheet = callbacks.closeSheet,
            .waitingCharges = parts.waiting,
        });
    parts.auction = std::make_shared<TransportAuction>(session, id,
        TransportAuction::Options{
            .shipping = parts.shipping,
            .family = std::move(callbacks.family),
            .closeSheet = std::move(callbacks.closeSheet),
            .switchTo = std::move(callbacks.switchTo),
            .businessForm = std::move(callbacks.shippingBusiness),
        });
    if (parts.drivers)
        parts.drivers->setAuctionSource([auction = std::weak_ptr(parts.auction)] {
            const auto owner = auction.lock();
            return owner ? owner->auction() : Json();
        });
    return parts;
}
