#pragma once

#include "components/checkout/checkout_parameters.h"
#include "components/checkout/items/price_rules.h"

struct Invoice;
struct VirtualAccount;

/// What was bought, and the orders that exist for it so far: one for each line, in the cart's order.
struct Receipt {
    Quote quote;
    QStringList orderIds;

    /// The first that has no order yet.
    const PricedLine& nextLine() const { return quote.lines[orderIds.size()]; }
};

/// How a purchase speaks to the buyer. All of it also works once the checkout has closed.
class PurchasePresenter {
public:
    virtual ~PurchasePresenter() = default;

    /// Whether the buyer wants to ask the group's owner.
    virtual Task<bool> showApprovalRequiredDialog(Json group, Quote quote) = 0;
    /// Whether the buyer wants a request sent again whose outcome nothing here can tell.
    virtual Task<bool> confirmSendingAgain(QString amount) = 0;
    /// Whether the buyer wants to order, by a road that charges nothing now, lines whose payment of that amount may
    /// have been taken.
    virtual Task<bool> confirmOrderingDespitePayment(QString amount) = 0;
    /// Whether the buyer wants an order of that line sent again that may exist, and that nothing here can look for.
    virtual Task<bool> confirmPlacingAgain(QString line, QString amount) = 0;

    // Each task ends when the buyer closes the result.
    virtual Task<> showPaidOrders(Receipt receipt) = 0;
    virtual Task<> showCardPayment(Receipt receipt, QString last4) = 0;
    virtual Task<> showInvoice(Receipt receipt, Invoice invoice) = 0;
    virtual void showTransferInstructions(const Receipt& receipt, const VirtualAccount& account) = 0;

    virtual void showSuccess(const QString& message) = 0;
    /// Why nothing was started.
    virtual void showObjection(const QString& message) = 0;
    /// Why nothing was started yet: something else moves the same money, or may have.
    virtual void showWait(const QString& message) = 0;
    /// A failure with a title is no refusal: the payment was taken, or may have been.
    virtual void showFailure(const QString& message, const Failure& cause, std::optional<QString> title) = 0;
    /// Gives the buyer a place from which to try again.
    virtual void reopenCheckout(const CheckoutParameters& checkout) = 0;
};
