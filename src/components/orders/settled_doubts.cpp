#include "components/orders/settled_doubts.h"

#include "components/orders/order_rules.h"
#include "components/orders/quantity_rules.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"
#include "services/localization/client_texts.h"

namespace {

bool isSplitSince(const Json& read, const Json& before) {
    const auto parts = [](const Json& order) {
        return order["split_orders"].isArray() ? order["split_orders"].size() : 0;
    };
    return parts(read) > parts(before) || orderTotalQuantity(read).quantity < orderTotalQuantity(before).quantity;
}

SettledFinding shippingFinding(RequestKind kind, const Json& read, const Json& before, const OrderSession& session) {
    using namespace ClientTexts;
    const QString status = read["shipping_payment_status"].textOr();
    switch (kind) {
    case RequestKind::Acceptance:
        if (hasAssignedDriver(read))
            return {true, driverAcceptedText(read["driver_username"].textOr())};
        return {false, driverWasNotAccepted()};
    case RequestKind::Terms:
        if (status == "deferred")
            return {true, "📅 Shipping deferred"};
        return {false, termsWereNotGranted()};
    case RequestKind::DriverRequest:
        if (hasAssignedDriver(read))
            return {true, "⏳ Processing · Driver confirming shortly"};
        return {false, driverWasNotAsked()};
    case RequestKind::Split:
        if (isSplitSince(read, before))
            return {true, "Split successful!"};
        return {false, orderWasNotSplit()};
    default:
        if (status == "paid")
            return {true, texts().t("shipping_payment_paid") + " · " + session.money(read["shipping_cost"])};
        return {false, paymentWasNotMade()};
    }
}

/// What the auction, read after the request, shows of its start or its end. The start form is offered only while the
/// order has no auction, and "Cancel driver request" only while one runs: an auction that the read shows was started,
/// and none was ended.
SettledFinding auctionFinding(RequestKind kind, const std::optional<Json>& auction) {
    if (!auction)
        return {};
    const bool hasAuction = auction->isObject();
    if (kind == RequestKind::AuctionStart)
        return hasAuction ? SettledFinding{true, texts().auctionStartedDriversCanNowSubmitBids()}
                          : SettledFinding{false, ClientTexts::auctionWasNotStarted()};
    if (hasAuction)
        return {false, ClientTexts::driverRequestWasNotCancelled()};
    return {true,
        kind == RequestKind::AuctionReset ? texts().auctionResetYouCanStartANewAuction()
                                          : driverRequestCancelledText()};
}

} // namespace

QString driverAcceptedText(const QString& driverName) {
    return "Driver " + driverName + " accepted! Order confirmed.";
}

QString driverRequestCancelledText() {
    return "Driver request cancelled";
}

SettledFinding findingOf(const OrderCharges::Settled& settled, const Json& read, const Json& before,
    const OrderSession& session, const std::optional<Json>& auction) {
    // A receipt and a cancellation both hold what the order is: the kind of the request tells which one it was.
    switch (const RequestKind kind = settled.kind.value_or(RequestKind::Payment)) {
    case RequestKind::AuctionStart:
    case RequestKind::CancelDriverRequest:
    case RequestKind::AuctionReset: return auctionFinding(kind, auction);
    case RequestKind::OwnShipping:
        if (!isDeliveryServiceOrder(read, DeliveryServiceReading::Sections))
            return {true, texts().arrangeOwnShippingSuccess()};
        return {false, ClientTexts::deliveryServiceWasNotTurnedOff()};
    case RequestKind::Receipt:
        if (statusOf(read) == "completed" || hasReceivedTimestamp(read))
            return {true, texts().orderReceivedSuccess()};
        return {false, ClientTexts::receiptWasNotConfirmed()};
    default: break;
    }
    switch (settled.money) {
    case Money::WaitingCharges:
        if (read["waiting_charges_paid"].isTrueOrOne())
            return {true,
                "✅ " + texts().t("waiting_charges") + ' ' + texts().t("paid") + " · "
                    + session.money(read["buyer_waiting_charges"])};
        return {false, ClientTexts::paymentWasNotMade()};
    case Money::Standing:
        if (statusOf(read) == "cancelled")
            return {true, texts().orderClosedSuccess()};
        return {false, ClientTexts::orderWasNotCancelled()};
    case Money::Shipping: return shippingFinding(settled.kind.value_or(RequestKind::Payment), read, before, session);
    case Money::Balance: break;
    }
    return {};
}

void tellSettled(const std::vector<OrderCharges::Settled>& settled, const std::shared_ptr<OrderCharges>& charges,
    const Json& read, const Json& before, const OrderSession& session, const std::optional<Json>& auction) {
    if (settled.empty())
        return;
    // What the read shows replaces the banners that told of the doubts.
    withdrawDoubtBanners(*charges);
    for (const OrderCharges::Settled& each : settled) {
        const SettledFinding finding = findingOf(each, read, before, session, auction);
        if (finding.text.isEmpty())
            continue;
        if (finding.isDone) {
            // Nothing is left to say of a doubt whose work the order shows done: its notice goes with it.
            charges->forgetDoubt(each.money);
            TopNotification::success(session.context(), finding.text);
        } else {
            TopNotification::info(session.context(), finding.text);
        }
    }
}
