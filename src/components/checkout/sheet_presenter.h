#pragma once

#include "components/checkout/purchase/purchase_presenter.h"
#include "toolkit/view/state.h"

/// Speaks to the buyer in sheets of their own and in banners.
class SheetPresenter : public PurchasePresenter {
public:
    /// Where the banners appear while that place is in view.
    explicit SheetPresenter(Context context) : m_context(std::move(context)) {}

    Task<bool> showApprovalRequiredDialog(Json group, Quote quote) override;
    Task<bool> confirmSendingAgain(QString amount) override;
    Task<bool> confirmOrderingDespitePayment(QString amount) override;
    Task<bool> confirmPlacingAgain(QString line, QString amount) override;
    Task<> showPaidOrders(Receipt receipt) override;
    Task<> showCardPayment(Receipt receipt, QString last4) override;
    Task<> showInvoice(Receipt receipt, Invoice invoice) override;
    void showTransferInstructions(const Receipt& receipt, const VirtualAccount& account) override;
    void showSuccess(const QString& message) override;
    void showObjection(const QString& message) override;
    void showWait(const QString& message) override;
    void showFailure(const QString& message, const Failure& cause, std::optional<QString> title) override;
    void reopenCheckout(const CheckoutParameters& checkout) override;

private:
    Context m_context;
};
