#include "components/money/charge_doubt_view.h"
#include "components/order_sheet/order_sections.h"
#include "components/orders/order_sheet_style.h"
#include "services/design/detail_rows.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

View invoiceRow(const QString& label, const QString& value) {
    const QColor ink = isLight() ? Colors::black : Colors::white;
    return Padding{{0, 4},
        Row{
            Expanded{Text{label, {.size = 13, .color = withAlpha(ink, 0.54)}, oneLine}},
            Text{value, {.size = 13, .weight = 600, .color = ink}, oneLine},
        }};
}

View payButton(WaitingCharges& waiting, const QString& amount) {
    if (auto held = doubtHoldingNotice(waiting.orderCharges(), Control::PayWaitingCharges, Money::WaitingCharges))
        return std::move(*held);
    return OrvantaButton{{
        .label = texts().pay() + " · " + amount,
        .onPressed = enabledIf(waiting.mayOffer(Control::PayWaitingCharges), waiting.action(&WaitingCharges::pay)),
        .icon = filled(Icon::ArrowCircleRight),
        .isLoading = waiting.showsBusy(Control::PayWaitingCharges),
        .width = fill,
    }};
}

} // namespace

View buildWaitingChargesCard(const OrderSheetView& sheet) {
    WaitingCharges& waiting = *sheet.parts.waiting;
    const OrderSession& session = *sheet.session;
    const QString amount = session.money(waiting.amount());
    const bool isPaid = waiting.isPaid();
    const View header = Row{
        {.spacing = 12},
        Style::iconBox(Icon::Timer, 40, withAlpha(Style::orange, 0.14), Style::orange),
        Expanded{Column{
            Text{texts().t("waiting_charges"), {.size = 15, .weight = 700}, oneLine},
            Text{fmtSecs(waiting.waitedSeconds()), {.size = 12, .color = hintColor(isLight() ? 0.45 : 0.54)}, oneLine},
        }},
        Box{{.padding = {12, 6}, .color = isPaid ? Style::green : Style::orange, .radius = 20},
            Text{isPaid ? texts().t("paid") : amount, {.size = 13, .weight = 700, .color = Colors::white}, oneLine}},
    };
    if (isPaid)
        return OrvantaCard{header};
    const auto rate = waiting.ratePerHour();
    return OrvantaCard{Column{
        {.spacing = 12},
        header,
        Column{
            invoiceRow(texts().freeWaiting(), QString("%1 min").arg(waiting.freeMinutes())),
            invoiceRow("Waited (delivery)", fmtSecs(waiting.waitedSeconds())),
            invoiceRow("Chargeable", fmtSecs(waiting.chargeableSeconds())),
            when(rate && *rate > 0, invoiceRow("Rate/hr", session.money(rate.value_or(0)))),
        },
        OrvantaDivider{{0, 4}},
        // Wherever the payment was started, it shows here as under way, and nothing starts it again. One without an
        // answer is told of in place of the button, and once the order read again still owes them, beside it until the
        // buyer pays. Any other request on the order holds it too: one in doubt is told here in its own words, one
        // under way shows the button busy.
        moneyDoubtNotice(waiting.orderCharges(), Money::WaitingCharges),
        waiting.isPaymentInDoubt() ? View{} : payButton(waiting, amount),
    }};
}
