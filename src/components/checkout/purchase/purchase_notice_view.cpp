#include "components/checkout/purchase/purchase_notice_view.h"

#include "services/design/notice.h"
#include "services/localization/app_localizations.h"

namespace {

View warning(const QString& title, const QString& text) {
    return OrvantaNotice{{.icon = filled(Icon::Warning), .title = title, .text = text, .tone = Tones::amber}};
}

View describe(const Purchase& purchase) {
    const QString progress =
        QString("Orders placed: %1 of %2. ").arg(purchase.createdCount()).arg(purchase.parameters.items.size());
    if (purchase.stage() == Purchase::Stage::Finished)
        return OrvantaNotice{
            {.icon = filled(Icon::CheckCircle), .title = texts().ordersPlacedSuccessfully(), .tone = Tones::green}};
    if (purchase.isPaidButIncomplete())
        return warning("Your payment was received",
            progress + "Trying again places the rest without charging you again.");
    if (purchase.lacksOnlyTheApprovalRequest())
        return warning("Your orders are saved", "The request for approval was not sent. Trying again sends only that.");
    if (purchase.isInterrupted())
        return warning("Your purchase is not complete", progress + "Trying again sends only what is missing.");
    return when(purchase.isPaymentInDoubt(),
        warning("Your payment may have gone through",
            "No answer came back. Please check your account before you pay again."));
}

} // namespace

PurchaseNotice::PurchaseNotice(const Purchase& purchase) : View(describe(purchase)) {}
