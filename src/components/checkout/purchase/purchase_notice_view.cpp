#include "components/checkout/purchase/purchase_notice_view.h"

#include "components/money/charge_doubt_view.h"
#include "services/design/notice.h"
#include "services/localization/app_localizations.h"
#include "services/localization/client_texts.h"

namespace {

View warning(const QString& title, const QString& text) {
    return OrvantaNotice{{.icon = filled(Icon::Warning), .title = title, .text = text, .tone = Tones::amber}};
}

View describe(const Purchase& purchase) {
    const QString progress =
        ClientTexts::ordersPlaced(purchase.createdCount(), std::ssize(purchase.parameters.items)) + ' ';
    if (purchase.stage() == Purchase::Stage::Finished)
        return OrvantaNotice{
            {.icon = filled(Icon::CheckCircle), .title = texts().ordersPlacedSuccessfully(), .tone = Tones::green}};
    if (purchase.isPaidButIncomplete()) {
        const QString retry = purchase.isOrderListUnreadable() ? ClientTexts::paymentOrderUnreadable()
            : purchase.isOrderInDoubt()                        ? ClientTexts::orderMayHaveBeenPlaced()
                                                               : ClientTexts::retryPlacesTheRest();
        return warning(ClientTexts::paymentReceived(), progress + retry);
    }
    if (purchase.isApprovalRequestInDoubt()) {
        const DoubtWords words = doubtWordsOf(RequestKind::ApprovalRequest);
        return warning(words.title, progress + words.text);
    }
    if (purchase.lacksOnlyTheApprovalRequest())
        return warning(ClientTexts::ordersSaved(), ClientTexts::approvalRequestNotSent());
    if (purchase.isInterrupted()) {
        const QString retry = purchase.isUnfoundOrderInDoubt() ? ClientTexts::orderMayHaveBeenPlacedUnfound()
                                                               : ClientTexts::retrySendsWhatIsMissing();
        return warning(ClientTexts::purchaseIncomplete(), progress + retry);
    }
    // A payment from the wallet is told, and settled, by the wallet's movements, in the words of the request on the
    // wallet that left the doubt; one that the wallet lists pays for the orders.
    if (purchase.isPaymentInDoubt() && purchase.wallet()->isInDoubt(Money::Balance))
        return chargeInDoubtNotice(purchase.wallet(), Money::Balance, RequestKind::WalletPayment);
    if (purchase.isPaymentInDoubt()
        && purchase.wallet()->hasFoundPayment(purchase.basket->quote().total(), purchase.parameters.payer))
        return warning(ClientTexts::paymentReceived(), ClientTexts::walletPaymentMade());
    // Nothing the client can read tells of a card's payment; the wallet, read again, tells of one from it.
    if (purchase.paymentDoubt().ofCard)
        return warning(ClientTexts::paymentMayHaveGoneThrough(), ClientTexts::noAnswerCheckYourAccount());
    return when(purchase.isPaymentInDoubt(),
        chargeInDoubtNotice(purchase.wallet(), Money::Balance, RequestKind::WalletPayment));
}

} // namespace

PurchaseNotice::PurchaseNotice(const Purchase& purchase) : View(describe(purchase)) {}
