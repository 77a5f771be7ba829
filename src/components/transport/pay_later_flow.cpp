#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
#include "components/orders/shipping_charge.h"
#include "components/transport/transport_sheets.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

constexpr QColor amountOrange = argb(0xFFFF9500);

/// Shows the default method for shipping and pays with it.
class PayLaterSheet final : public SheetWithResult<bool> {
public:
    PayLaterSheet(std::shared_ptr<ShippingCharge> charge, ShippingDefault method)
        : m_charge(std::move(charge)), m_method(std::move(method)) {}

    View build() override {
        const auto amount = shippingAmountText(m_charge->cost());
        const ShippingDefaultLabel label = labelOf(m_method);
        return Column{
            {.spacing = 14, .padding = {20, 20, 20, 24}},
            Text{"Pay Driver Now", titleLarge().withSize(26).withWeight(800)},
            when(amount.has_value(),
                Text{amount.value_or(QString{}), {.size = 20, .weight = 800, .color = amountOrange}}),
            OrvantaSectionHeader{{.title = texts().defaultPaymentMethod()}},
            OrvantaCard{{.color = withAlpha(textColor(), 0.07)},
                OrvantaListTile{{
                    .title = label.title,
                    .subtitle = texts().savedTapBelowToPay(),
                    .leading = Box{{.width = 40,
                                       .height = 40,
                                       .align = Qt::AlignCenter,
                                       .color = fillColor(0.08),
                                       .radius = 12},
                        IconView{label.icon, 20}},
                    .trailing = StatusPill{texts().defaultLabel(), textColor()},
                }}},
            OrvantaButton{{
                .label = amount ? "Pay Driver Now · " + *amount : QString("Pay Driver Now"),
                .onPressed = action(&PayLaterSheet::pay),
                .width = fill,
            }},
        };
    }

private:
    void pay() { closeWith(true); }

    const std::shared_ptr<ShippingCharge> m_charge;
    const ShippingDefault m_method;
};

bool isSettled(const ShippingCharge& charge) {
    const QString status = charge.status().value_or(QString{});
    return status == "paid" || status == "deferred";
}

} // namespace

Task<> payShippingLater(std::shared_ptr<ShippingCharge> charge) {
    if (isSettled(*charge) || !charge->isCurrent())
        co_return;
    // One charge of the order's shipping at a time in the whole program, by whatever road: the claim holds from the
    // tap to the outcome.
    // None while any request on the order holds it, or ended since the order shown was read.
    if (!charge->mayOffer(Control::PayShipping))
        co_return;
    const std::shared_ptr<OrderCharges> charges = charge->orderCharges();
    const auto claim = charges->claim(Money::Shipping);
    if (!claim)
        co_return;
    // The charge is for the order that was shown at the tap, whatever the sheet shows by the time it is sent.
    const Json seller = charge->order()["seller_username"];
    const qint64 orderId = charge->orderId();
    ShippingDefault method;
    // Both are under way before either is awaited, and each is awaited, so that none runs on when the other fails.
    Task<Json> defaultsReply = ApiService::getPaymentDefaults();
    Task<Json::Array> methodsReply = ApiService::getPaymentMethods();
    std::optional<Json> defaults;
    try {
        defaults = co_await std::move(defaultsReply);
    } catch (const Failure& failure) {
        Log::warning("Default shipping method not loaded: " + failure.message());
    }
    try {
        const Json::Array methods = co_await std::move(methodsReply);
        if (defaults)
            method = shippingDefaultOf(*defaults, methods);
    } catch (const Failure& failure) {
        Log::warning("Saved payment methods not loaded: " + failure.message());
    }
    if (!charge->isCurrent())
        co_return;
    // It belongs to the order that it was opened for, so that nothing charges a member the buyer did not choose.
    const auto isConfirmed =
        co_await showForOrder(charge, std::make_shared<PayLaterSheet>(charge, method), {.maxHeightShare = 0.6});
    if (!isConfirmed.value_or(false) || !charge->isCurrent() || isSettled(*charge))
        co_return;
    const Context where = charge->context();
    const Answer answer = co_await answerOf(*claim,
        ApiService::chargeShippingPayment(orderId, method.type, seller.text()), RequestKind::Payment);
    // The buyer hears of the outcome also when the order's sheet has closed meanwhile, but only the account that paid.
    const std::shared_ptr<OrderCharges>& record = claim->charges();
    switch (answer.outcome) {
    case Outcome::Done: {
        const ShippingChargeOutcome outcome = chargeOutcome(answer.reply, method.type);
        if (claim->isOfSignedInAccount()) {
            if (charge->isCurrent())
                charge->applyPayment(outcome.status, outcome.paymentType, outcome.dueDate);
            tellDone(*claim, where, outcome.message);
        }
        // The order, read afresh, shows the payment to every sheet of it.
        record->awaitRead(Money::Shipping, OrderCharges::Record::Order);
        break;
    }
    case Outcome::Refused: {
        const ShippingChargeOutcome outcome = answer.reply.isObject()
            ? chargeOutcome(answer.reply, method.type)
            : ShippingChargeOutcome{.title = "Payment failed", .message = answer.reasonOr("Unknown error")};
        tellRefused(*claim, where, outcome.message, outcome.title);
        break;
    }
    case Outcome::InDoubt: leaveChargeInDoubt(*claim, OrderCharges::Record::Order, where, RequestKind::Payment); break;
    }
}
