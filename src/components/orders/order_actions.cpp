#include "components/orders/order_actions.h"

#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "services/backend/api_service.h"
#include "services/design/choice_sheet.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/pdf_file.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"

OrderActions::OrderActions(std::shared_ptr<OrderSession> session, qint64 orderId, Options options)
    : OrderOwner(std::move(session), orderId), m_options(std::move(options)) {}

Task<> OrderActions::markAsReceived() {
    if (m_isMarkingReceived || !mayOffer(Control::ConfirmReceipt))
        co_return;
    const Context where = session().context();
    if (const WaitingCharges& waiting = *m_options.waitingCharges; waiting.isOwed()) {
        TopNotification::error(where,
            texts().waitingCharges() + " — " + session().money(waiting.amount()) + ' ' + texts().mustBePaidFirst());
        co_return;
    }
    if (orderId() == 0)
        co_return TopNotification::error(where, texts().errorGeneric("Invalid order ID"));
    // A receipt completes the order and releases what it owes: it holds what the order is, as a cancellation does,
    // from before the request until a read of the order shows what became of it, so that no sheet sends it twice.
    const auto claim = orderCharges()->claim(Money::Standing);
    if (!claim)
        co_return;
    const Busy busy{*this, m_isMarkingReceived};
    const Answer answer = co_await answerOf(*claim, ApiService::markOrderAsReceived(orderId()), RequestKind::Receipt);
    switch (answer.outcome) {
    case Outcome::Done:
        // The request has ended: every sheet of the order, whose read began before, offers nothing more of it until it
        // has read the order again, as this one does shortly; the list reads it now.
        if (!isShown() || !claim->isOfSignedInAccount())
            co_return;
        session().markReceived(Clock::now());
        tellDone(*claim, where, texts().orderReceivedSuccess());
        session().reportUpdate();
        spawn(refreshAfterReceipt());
        co_return;
    case Outcome::Refused:
        if (isShown())
            tellRefused(*claim, where,
                answer.reply.isObject() ? answer.reply.first({"error", "message"}).textOr("Could not complete order")
                                        : texts().errorGeneric(answer.reasonOr("Error marking order as received")));
        co_return;
    case Outcome::InDoubt:
        // Confirming again would be refused as completed: only the order, read again, tells whether it was.
        Log::failure("A receipt got no answer");
        leaveChargeInDoubt(*claim, OrderCharges::Record::Order, where, RequestKind::Receipt);
        co_return;
    }
}

Task<> OrderActions::refreshAfterReceipt() {
    co_await Clock::delay(2s);
    if (isShown() && m_options.refresh)
        m_options.refresh();
}

Task<> OrderActions::closeOrder() {
    if (m_isClosingOrder || !mayOffer(Control::CancelOrder))
        co_return;
    const bool isConfirmed = co_await askConfirmation([] {
        return Confirmation{
            .icon = filled(Icon::Warning),
            .title = texts().cancelOrder1(),
            .message = texts().thisActionCannotBeUndoneTheOrderWillBePer(),
            .confirmLabel = texts().t("cancel_order"),
            .cancelLabel = texts().keepOrder(),
            .iconColor = argb(0xFFEF5350),
        };
    });
    // The answer belongs to the order that it was asked about.
    if (!isConfirmed || !isShown())
        co_return;
    const Context where = session().context();
    if (orderId() == 0)
        co_return TopNotification::error(where, "Invalid order ID");
    // Nothing while any request on the order runs or may have been made, from this sheet or another, nor while the
    // order shown is older than one that ended while the buyer was asked.
    if (!mayOffer(Control::CancelOrder))
        co_return;
    const auto claim = orderCharges()->claim(Money::Standing);
    if (!claim)
        co_return;
    const Busy busy{*this, m_isClosingOrder};
    const Answer answer = co_await answerOf(*claim, ApiService::closeOrder(orderId()), RequestKind::Cancellation);
    switch (answer.outcome) {
    case Outcome::Done:
        // Every sheet of the order reads it again; this one closes.
        orderCharges()->awaitRead(Money::Standing, OrderCharges::Record::Order);
        if (!isShown() || !claim->isOfSignedInAccount())
            co_return;
        tellDone(*claim, where, texts().orderClosedSuccess());
        session().reportUpdate();
        if (m_options.closeSheet)
            m_options.closeSheet();
        co_return;
    case Outcome::Refused:
        // The backend's reason is in "error"; its "message" is no text for the buyer.
        if (isShown())
            tellRefused(*claim, where,
                answer.reply.isObject() ? answer.reply["error"].textOr(texts().failedToCloseOrder())
                                        : texts().errorClosingOrder());
        co_return;
    case Outcome::InDoubt:
        // Cancelling again would be told that the order can no longer be cancelled: only the order, read again, tells
        // whether it was.
        Log::failure("A cancellation got no answer");
        leaveChargeInDoubt(*claim, OrderCharges::Record::Order, where, RequestKind::Cancellation);
        co_return;
    }
}

Task<> OrderActions::chooseInvoice() {
    if (m_isDownloadingInvoice)
        co_return;
    const auto chosen = co_await askChoice([] {
        return Choices{
            .title = texts().t("download_invoice"),
            .subtitle = texts().chooseWhichInvoiceToDownload(),
            .choices =
                {
                    {.value = "product",
                        .label = texts().productInvoice(),
                        .icon = Icon::ShoppingBag,
                        .subtitle = texts().invoiceForProductPurchase()},
                    {.value = "driver",
                        .label = texts().driverInvoice(),
                        .icon = Icon::Package,
                        .subtitle = texts().invoiceForShippingdeliveryService()},
                },
            .selectedMark = std::nullopt,
        };
    });
    if (chosen && isShown())
        co_await downloadInvoice(*chosen == "product" ? InvoiceKind::Product : InvoiceKind::Driver);
}

QString OrderActions::invoiceFileStem(InvoiceKind kind, qint64 orderId) {
    return QString("%1_Invoice_%2").arg(kind == InvoiceKind::Product ? "Product" : "Driver").arg(orderId);
}

Task<> OrderActions::downloadInvoice(InvoiceKind kind) {
    if (m_isDownloadingInvoice)
        co_return;
    const Context where = session().context();
    const Busy busy{*this, m_isDownloadingInvoice};
    try {
        if (orderId() == 0)
            throw Failure{"Invalid order ID"};
        const QByteArray pdf = co_await ApiService::downloadInvoicePdf(orderId());
        if (!isShown())
            co_return;
        const PdfFile saved = co_await PdfFile::saveAndOpen(pdf, invoiceFileStem(kind, orderId()));
        if (!isShown())
            co_return;
        switch (saved.outcome) {
        case PdfFile::Outcome::Opened:
            TopNotification::success(where,
                QString(kind == InvoiceKind::Product ? "Product" : "Driver") + " invoice downloaded successfully");
            break;
        case PdfFile::Outcome::NoApplication:
            TopNotification::info(where, texts().invoiceSavedNoAppToOpenPdfFiles());
            break;
        case PdfFile::Outcome::NotOpened: TopNotification::info(where, texts().invoiceSavedTo(saved.path)); break;
        }
    } catch (const Failure& failure) {
        if (isShown())
            TopNotification::error(where, "Error downloading invoice: " + failure.message());
    }
}
