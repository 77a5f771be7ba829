#include "components/checkout/paying/paid_result_view.h"

#include "components/checkout/paying/paid_road_flow.h"
#include "components/checkout/purchase/receipt_view.h"
#include "services/design/detail_rows.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"

namespace {

View successHeader(const QString& title, const QString& text) {
    return ResultHeader{{.icon = filled(Icon::CheckCircle), .tone = Tones::green, .title = title, .text = text}};
}

QString totalOf(const Receipt& receipt) {
    return receipt.quote.formatCurrency(receipt.quote.total());
}

} // namespace

View paidOrdersView(const Receipt& receipt, Callback onDone) {
    return ResultView{
        successHeader(texts().ordersPlacedSuccessfully(),
            QString::number(receipt.orderIds.size()) + " separate orders have been created"),
        Column{
            {.spacing = 12},
            orderIdList(texts().orderIds1(), receipt.orderIds),
            Panel{DetailRow{texts().totalPaid(), totalOf(receipt), {.isEmphasized = true}}},
        },
        doneButton(std::move(onDone)),
    };
}

View cardPaymentView(const Receipt& receipt, const QString& last4, Callback onDone) {
    return ResultView{
        successHeader(texts().paymentSuccessful1(),
            CardSheetRoad::ordersPlacedText(receipt) + "\nTotal: " + totalOf(receipt)),
        Center{StatusPill{"•••• •••• •••• " + last4, OrvantaTheme::textColor(), Icon::CreditCard}},
        cardButton(texts().done(), std::move(onDone)),
    };
}

View cardButton(const QString& label, Callback onPressed) {
    return OrvantaButton{{
        .label = label,
        .onPressed = std::move(onPressed),
        .width = fill,
        .backgroundColor = Tones::green,
        .foregroundColor = Colors::white,
    }};
}
