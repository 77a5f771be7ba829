#pragma once

#include "components/orders/order_owner.h"
#include "components/payment/business_form_rules.h"
#include "components/transport/shipping_rules.h"

class TransportAuction;
class ShippingCharge;

// The sheets that the transport section opens. Each is bound to the order it was opened for, and closes without an
// answer once the order sheet shows another order or closes.

/// The bids of the order's auction, sorted as the buyer likes; "Accept Driver" starts the acceptance of one.
void openBidsSheet(std::shared_ptr<TransportAuction> auction);

enum class AiPickChoice { Accept, ViewAll };
/// The assistant's choice; nothing when the buyer dismissed it.
Task<std::optional<AiPickChoice>> showAiPick(std::shared_ptr<const OrderOwner> owner, Json bid);

/// Asks to accept a driver whose shipping the buyer does not pay.
Task<bool> confirmDriver(std::shared_ptr<const OrderOwner> owner, Json bid, QString incoterm);

struct ShippingPaymentInput {
    Json bid;
    QString incoterm;
    double cost = 0;
    SavedShippingMethods methods;
    std::shared_ptr<OrderSession> session;
};
/// How the buyer means to pay the shipping; nothing when the sheet was closed without a choice.
Task<std::optional<ShippingPaymentChoice>> choosePayment(std::shared_ptr<const OrderOwner> owner,
    ShippingPaymentInput input);
/// The form of a new card or bank account. True when the buyer pressed Pay with every field in order.
Task<bool> showNewMethodForm(std::shared_ptr<const OrderOwner> owner, ShippingPaymentChoice method, QString amount);
/// The terms, then the business's details. Submit runs `submit` with the sheet open and busy; the sheet closes once it
/// reports that there is nothing to try again: the payment went through, or may have. Ends when the sheet has closed
/// and a submission under way has ended. While `isDoubtTold` holds, the notice of terms that may have been granted
/// stands beside Submit.
Task<> showShippingTerms(std::shared_ptr<const OrderOwner> owner, ShippingTerms terms, BusinessForm form,
    std::shared_ptr<OrderSession> session, std::function<Task<bool>()> submit, std::function<bool()> isDoubtTold = {});

/// "Pay Driver Now": the default method for shipping, then one charge. Nothing is charged while a charge of the
/// shipping runs or may have gone through, or once it is paid or deferred, and the sheet closes when the order sheet
/// shows another order.
Task<> payShippingLater(std::shared_ptr<ShippingCharge> charge);
