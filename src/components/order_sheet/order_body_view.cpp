#include "components/money/charge_doubt_view.h"
#include "components/order_sheet/order_sections.h"
#include "components/order_sheet/order_sheet_slots.h"
#include "components/order_sheet/order_sub_sheets.h"
#include "components/orders/order_rules.h"
#include "components/orders/order_sheet_style.h"
#include "services/design/detail_rows.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

bool isOneOf(const QString& status, const QStringList& statuses) {
    return statuses.contains(status);
}

View closingCard(const OrderSheetView& sheet, bool isRejected) {
    return OrvantaCard{Column{
        {.spacing = 12, .cross = Cross::Center, .padding = {8, 16}},
        Box{{.width = 72, .height = 72, .align = Qt::AlignCenter, .color = Style::surfaceMuted(), .radius = fill},
            IconView{filled(Icon::XCircle), 44, textColor()}},
        Text{isRejected ? texts().orderRejected() : texts().orderCancelled(), {.size = 22, .weight = 700}, centered},
        Text{isRejected ? texts().thisOrderHasBeenRejectedAndWillNotBeProce() : texts().thisOrderHasBeenCancelled(),
            {.size = 15, .color = hintColor(0.55)}, centered},
        OrvantaButton{{.label = texts().t("close"), .onPressed = sheet.onClose, .isSecondary = true, .width = fill}},
    }};
}

/// Offered only while no request on the order is in flight, in doubt or unread; a doubt that holds it is told above it,
/// unless the cancel button beside it tells that doubt already.
View confirmReceiptButton(OrderActions& actions, bool isCancelShown) {
    const std::shared_ptr<OrderCharges>& charges = actions.orderCharges();
    const bool mayOffer = actions.mayOffer(Control::ConfirmReceipt);
    // Every request that holds the receipt holds the cancellation too, whose place tells its doubt. Without it, this
    // is the place of the receipt's own doubt.
    auto holding = isCancelShown ? std::nullopt
        : charges->isInDoubt(Money::Standing)
        ? std::optional{chargeInDoubtNotice(charges, Money::Standing, RequestKind::Receipt)}
        : doubtHoldingNotice(charges, Control::ConfirmReceipt, Money::Standing);
    const View button = OrvantaButton{{
        .label = texts().confirm(),
        .onPressed = enabledIf(mayOffer, actions.action(&OrderActions::markAsReceived)),
        .icon = filled(Icon::CheckCircle),
        .isLoading = actions.isMarkingReceived(),
        .width = fill,
    }};
    if (!holding)
        return button;
    return Column{{.spacing = 12}, std::move(*holding), button};
}

View invoiceRow(OrderActions& actions) {
    const bool isBusy = actions.isDownloadingInvoice();
    return OrvantaCard{OrvantaListTile{{
        .title = texts().t("download_invoice"),
        .subtitle = "PDF",
        .leading = Style::leadingIcon(Icon::FileText),
        .trailing = isBusy ? View{TilvanaLoadingIndicator{18}} : View{IconView{Icon::ArrowCircleDown, 18}},
        .onTap = enabledIf(!isBusy, actions.action(&OrderActions::chooseInvoice)),
    }}};
}

View cancelButton(OrderActions& actions) {
    // A cancellation whose outcome is open stands in the button's place until the order, read again, tells.
    const std::shared_ptr<OrderCharges>& charges = actions.orderCharges();
    if (charges->isInDoubt(Money::Standing))
        return chargeInDoubtNotice(charges, Money::Standing, RequestKind::Cancellation);
    // So does any other request on the order whose outcome is open, in its own words: cancelling could undo what it
    // did. One under way shows the button busy.
    if (auto held = doubtHoldingNotice(charges, Control::CancelOrder, Money::Standing))
        return std::move(*held);
    const View button = OrvantaButton{{
        .label = texts().cancelOrder(),
        .onPressed = enabledIf(actions.mayOffer(Control::CancelOrder), actions.action(&OrderActions::closeOrder)),
        .isLoading = actions.isClosingOrder() || actions.showsBusy(Control::CancelOrder),
        .isDestructive = true,
        .width = fill,
    }};
    // The order, read again, is still open: a cancellation accepted for processing may yet be made, which the notice
    // beside the button says until the buyer acts.
    if (!charges->doubtOf(Money::Standing))
        return button;
    return Column{{.spacing = 12}, chargeInDoubtNotice(charges, RequestKind::Cancellation), button};
}

View awaitedTransfer(const OrderSheetView& sheet) {
    return Column{
        {.spacing = 12},
        buildPaymentDeadlineCountdown(sheet.order(), sheet.now),
        OrvantaButton{{
            .label = texts().waitingForBankTransfer(),
            .onPressed = [session = sheet.session] { showPaymentSheet(session); },
            .icon = filled(Icon::ArrowCircleRight),
            .isSecondary = true,
            .width = fill,
        }},
    };
}

} // namespace

View buildOrderBody(const OrderSheetView& sheet) {
    const Json& order = sheet.order();
    const QString status = shownStatusOf(order);
    if (status == "rejected" || status == "cancelled")
        return closingCard(sheet, status == "rejected");

    OrderActions& actions = *sheet.parts.actions;
    const bool isDeliveryService = isDeliveryServiceOrder(order, DeliveryServiceReading::Sections);
    const bool showsTransport = isDeliveryService
        && (isOneOf(status, {"confirmed", "succeeded", "accepted", "shipped"})
            || (status == "pending" && hasPaymentTerms(order)));
    const bool showsInvoice = isOneOf(status.trimmed(),
        {"accepted", "ready_for_pickup", "ready", "picked_up", "shipped", "delivered", "completed"});
    const bool showsReceipt = status == "confirmed" && !isDeliveryService && !hasReceivedTimestamp(order);
    const bool showsCancel = isOneOf(status, {"pending", "waiting", "awaiting", "confirmed"});
    // Each doubt on the order is told once, in the section of the request that left it: the cancellation's and the
    // receipt's where they are asked for, the waiting charges' in their card, the shipping's in the transport section.
    // Controls elsewhere that a doubt holds stand held without its notice.
    const DoubtsOnSheet doubts;
    const OrderCharges& charges = *actions.orderCharges();
    if (showsCancel || showsReceipt || status == "buyer_check_in")
        DoubtsOnSheet::tell(charges, Money::Standing);
    if (sheet.parts.waiting->amount() > 0 && !sheet.parts.waiting->isPaid())
        DoubtsOnSheet::tell(charges, Money::WaitingCharges);
    return Column{
        {.spacing = 16},
        buildProgressBlock(sheet),
        // Sections that are not shown are not described either: some of them cost a QR code or a countdown.
        status == "buyer_check_in"
            ? View{Column{{.spacing = 12}, buildCheckInCard(*sheet.session), confirmReceiptButton(actions, false)}}
            : View{},
        status == "approval_approved" ? buildApprovalPaymentSection(*sheet.session, sheet.now) : View{},
        status == "waiting" || status == "awaiting" ? awaitedTransfer(sheet) : View{},
        showsTransport ? buildTransportSection(sheet) : View{},
        buildOverviewCard(sheet),
        when(showsInvoice, invoiceRow(actions)),
        showsReceipt ? confirmReceiptButton(actions, showsCancel) : View{},
        showsCancel ? cancelButton(actions) : View{},
        sheet.parts.waiting->amount() > 0 ? buildWaitingChargesCard(sheet) : View{},
    };
}

View buildOverviewCard(const OrderSheetView& sheet) {
    const auto session = sheet.session;
    const PerOrderParts parts = sheet.parts;
    const Json& order = sheet.order();
    const QString total = session->money(parseSheetPrice(order["total_amount"]));
    const bool isPaid = isPaidInSheet(order);
    const QString status = shownStatusOf(order);
    const auto row = [](Glyph icon, const QString& title, const QString& subtitle, Callback onTap) {
        return OrvantaListTile{{
            .title = title,
            .subtitle = subtitle,
            .leading = Style::leadingIcon(icon),
            .trailing = Style::trailingChevron(),
            .onTap = std::move(onTap),
        }};
    };
    return OrvantaCard{DividedColumn{{
        row(Icon::Package, texts().orderItemsCount(order["items"].size()), total,
            [session, parts] { showItemsSheet(session, parts); }),
        row(isPaid ? Glyph{Icon::CheckCircle} : Glyph{Icon::CreditCard}, texts().t("payment"),
            (isPaid ? texts().paid() : QString{"Open"}) + " · " + total, [session] { showPaymentSheet(session); }),
        row(filled(Icon::MapPin), texts().deliveryInformation1(), deliveryCountdown(order, sheet.now),
            [session, parts] { showDeliverySheet(session, parts); }),
        row(Icon::ChatCircle, texts().sectionContact(),
            status == "picked_up" || status == "shipped" ? texts().t("contact_seller") + " & Driver"
                                                         : texts().contactSeller(),
            [session] { showContactSheet(session); }),
    }}};
}
