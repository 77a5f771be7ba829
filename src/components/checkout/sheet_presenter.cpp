#include "components/checkout/sheet_presenter.h"

#include "components/checkout/approval/approval_sheet.h"
#include "components/checkout/checkout_modal.h"
#include "components/checkout/paying/paid_result_view.h"
#include "components/checkout/terms/invoice_view.h"
#include "components/checkout/transfer/transfer_view.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"
#include "services/localization/client_texts.h"

namespace {

const SheetOptions onlyByItsButton{.isDismissible = false};

Task<> showResult(std::function<View(Callback)> describe, SheetOptions options = {}) {
    return OrvantaBottomSheet::show(std::make_shared<ResultSheet>(std::move(describe)), std::move(options));
}

} // namespace

Task<bool> SheetPresenter::showApprovalRequiredDialog(Json group, Quote quote) {
    const auto sheet = std::make_shared<ApprovalSheet>(group["name"].textOr(), quote);
    co_return (co_await OrvantaBottomSheet::show(sheet, onlyByItsButton)).value_or(false);
}

Task<bool> SheetPresenter::confirmSendingAgain(QString amount) {
    return askConfirmation([amount] {
        return Confirmation{
            .icon = filled(Icon::Warning),
            .title = ClientTexts::sendAgainQuestion(),
            .message = ClientTexts::nothingTellsAmount().replace("{amount}", amount),
            .confirmLabel = ClientTexts::sendAgain(),
            .iconColor = Tones::amber,
        };
    });
}

Task<bool> SheetPresenter::confirmOrderingDespitePayment(QString amount) {
    return askConfirmation([amount] {
        return Confirmation{
            .icon = filled(Icon::Warning),
            .title = ClientTexts::paymentMayHaveGoneThrough(),
            .message = ClientTexts::paymentOfAmountMayHaveBeenTaken().replace("{amount}", amount),
            .confirmLabel = texts().proceedAnyway(),
            .iconColor = Tones::amber,
        };
    });
}

Task<bool> SheetPresenter::confirmPlacingAgain(QString line, QString amount) {
    return askConfirmation([line, amount] {
        return Confirmation{
            .icon = filled(Icon::Warning),
            .title = ClientTexts::orderMayHaveBeenPlacedTitle(),
            .message = ClientTexts::orderOfLineMayHaveBeenPlaced().replace("{line}", line).replace("{amount}", amount),
            .confirmLabel = ClientTexts::sendAgain(),
            .iconColor = Tones::amber,
        };
    });
}

Task<> SheetPresenter::showPaidOrders(Receipt receipt) {
    return showResult([=](Callback close) { return paidOrdersView(receipt, close); });
}

Task<> SheetPresenter::showCardPayment(Receipt receipt, QString last4) {
    return showResult([=](Callback close) { return cardPaymentView(receipt, last4, close); });
}

Task<> SheetPresenter::showInvoice(Receipt receipt, Invoice invoice) {
    return showResult([=](Callback close) { return invoiceView(receipt, invoice, close); }, onlyByItsButton);
}

void SheetPresenter::showTransferInstructions(const Receipt& receipt, const VirtualAccount& account) {
    spawn(showResult([=](Callback close) { return transferInstructionsView(receipt, account, close); },
        onlyByItsButton));
}

void SheetPresenter::showSuccess(const QString& message) {
    TopNotification::success(m_context, message);
}

void SheetPresenter::showObjection(const QString& message) {
    TopNotification::error(m_context, message);
}

void SheetPresenter::showWait(const QString& message) {
    TopNotification::show(m_context, message, NotificationType::Warning);
}

void SheetPresenter::showFailure(const QString& message, const Failure&, std::optional<QString> title) {
    if (title)
        return TopNotification::show(m_context, message, NotificationType::Warning, title);
    TopNotification::error(m_context, message);
}

void SheetPresenter::reopenCheckout(const CheckoutParameters& checkout) {
    OrvantaBottomSheet::open(std::make_shared<CheckoutModal>(checkout), {.sheetTitle = texts().checkout()});
}
