#include "components/checkout/transfer/transfer_view.h"

#include "components/checkout/purchase/receipt_view.h"
#include "services/design/detail_rows.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"

using enum PaymentMethod;

namespace {

View accountPanel(const Views& rows) {
    return Panel{DividedColumn{rows}, Tones::green};
}

Views numberRows(const VirtualAccount& account, const QString& routingCopied, const QString& accountCopied) {
    return {
        CopyRow{texts().routingNumber(), account.routingNumber, routingCopied},
        CopyRow{texts().accountNumber(), account.accountNumber, accountCopied},
    };
}

Views withAmount(Views rows, const QString& caption, const QString& amount) {
    rows.push_back(CaptionedValue{caption, amount});
    return rows;
}

Views validatedSepa(const VirtualAccount& account, View holderRow, const QString& amount) {
    return {
        accountPanel(withAmount({CopyRow{"IBAN", account.accountNumber, texts().ibanCopied1()}},
            texts().amountToTransfer(), amount)),
        Panel{DividedColumn{{holderRow, DetailRow{texts().yourIban(), ""}}}},
    };
}

Views validatedAch(const VirtualAccount& account, View holderRow, const QString& amount) {
    const View card = Column{
        {.spacing = 12},
        Row{
            {.spacing = 8},
            IconView{filled(Icon::Bank), 20, Tones::green},
            Text{texts().virtualAchAccount(), OrvantaTheme::titleSmall()},
        },
        numberRows(account, texts().routingNumberCopied(), texts().accountNumberCopied()),
        Text{texts().tilvanaPaymentsLlc(), OrvantaTheme::bodySmall()},
    };
    return {
        Panel{card, Tones::green},
        Panel{DividedColumn{
            {holderRow, DetailRow{texts().yourAccount(), texts().notAvailable()}, DetailRow{"Amount", amount}}}},
        OrvantaNotice{{
            .icon = Icon::Lightbulb,
            .text = texts().transferTheExactAmountViaAchToTheVirtualA(),
            .tone = Tones::amber,
        }},
    };
}

Views validatedWire(const VirtualAccount& account, View holderRow, const QString& amount) {
    const Views numbers = numberRows(account, texts().routingNumberCopied1(), texts().accountNumberCopied1());
    return {
        accountPanel(withAmount(numbers, texts().amountToTransfer(), amount)),
        Panel{DividedColumn{
            {holderRow, DetailRow{texts().yourRoutingNumber(), ""}, DetailRow{texts().yourAccountNumber(), ""}}}},
        OrvantaNotice{
            {.icon = Icon::Info, .title = "Important", .text = texts().sendTheExactAmountViaWireTransferToTheAcc()}},
    };
}

} // namespace

TransferTexts transferTexts(PaymentMethod method) {
    if (method == Sepa) {
        return {
            .icon = Icon::ArrowsLeftRight,
            .title = texts().sepaDirectDebit(),
            .subtitle = texts().businessDaysProcessing(),
            .holderHeading = texts().accountHolderName(),
            .processingTime = texts().sepaDirectDebitTransfersAreProcessedWithin1(),
            .validatedSubtitle = texts().transferFundsToCompletePayment(),
            .confirmLabel = texts().confirmSepaTransfer(),
            .waiting = texts().waitingForSepaPayment(),
            .instructionsTitle = texts().paymentInstructions(),
            .instructions = texts().pleaseTransferTheExactAmountToTheIbanBelow(),
        };
    }
    if (method == Ach) {
        return {
            .icon = Icon::Bank,
            .title = texts().achDirectDebit(),
            .subtitle = texts().businessDaysProcessing(),
            .holderHeading = texts().accountHolder(),
            .processingTime = texts().businessDaysProcessing(),
            .validatedSubtitle = texts().transferFundsViaAchToCompleteYourPayment(),
            .confirmLabel = texts().confirmTransfer(),
            .waiting = texts().waitingForAchPayment(),
            .instructionsTitle = texts().achPaymentInstructions(),
            .instructions = texts().pleaseTransferTheExactAmountViaAchToTheAc(),
        };
    }
    return {
        .icon = Icon::PaperPlaneTilt,
        .title = texts().wireTransfer(),
        .subtitle = texts().sameOrNextBusinessDay(),
        .holderHeading = texts().accountHolderName(),
        .processingTime = texts().wireTransfersAreProcessedTheSameOrNextBusi(),
        .validatedSubtitle = texts().sendWireTransferToCompletePayment(),
        .confirmLabel = texts().confirmWireTransfer(),
        .waiting = texts().waitingForWireTransfer(),
        .instructionsTitle = texts().wireTransferInstructions(),
        .instructions = texts().pleaseSendAWireTransferForTheExactAmountT(),
    };
}

View validatedAccountView(const VirtualAccount& account, const QString& holderAsTyped, const QString& amount) {
    const auto details = account.method == Sepa ? validatedSepa : account.method == Ach ? validatedAch : validatedWire;
    const View header = ResultHeader{{
        .icon = filled(Icon::CheckCircle),
        .tone = Tones::green,
        .title = texts().accountVerified(),
        .text = transferTexts(account.method).validatedSubtitle,
    }};
    return Column{{.spacing = 14}, header, details(account, DetailRow{texts().yourName(), holderAsTyped}, amount)};
}

View transferInstructionsView(const Receipt& receipt, const VirtualAccount& account, Callback onDone) {
    const TransferTexts transfer = transferTexts(account.method);
    const Views numbers = account.method == Sepa
        ? Views{CopyRow{texts().transferToThisIban(), account.accountNumber, texts().ibanCopied()}}
        : numberRows(account, texts().routingNumberCopied1(), texts().accountNumberCopied1());
    return ResultView{
        ResultHeader{{
            .icon = filled(Icon::Clock),
            .tone = Tones::amber,
            .title = texts().ordersCreated(),
            .text = transfer.waiting,
            .textColor = Tones::amber,
        }},
        Column{
            {.spacing = 12},
            OrvantaNotice{{
                .icon = Icon::Info,
                .title = transfer.instructionsTitle,
                .text = transfer.instructions,
                .tone = account.method == Ach ? Tones::green : QColor{},
            }},
            accountPanel(withAmount(numbers, texts().amountToTransfer1(),
                receipt.quote.formatCurrency(receipt.quote.total()))),
            orderIdList(texts().orderIdsCount(receipt.orderIds.size()), receipt.orderIds),
        },
        doneButton(std::move(onDone)),
    };
}
