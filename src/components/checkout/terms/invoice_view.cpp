#include "components/checkout/terms/invoice_view.h"

#include "components/checkout/purchase/receipt_view.h"
#include "services/design/detail_rows.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"
#include "utils/number_formatters.h"

#include <QPainter>

using namespace OrvantaTheme;

namespace {

View header(const Invoice& invoice) {
    return Column{
        {.spacing = 10},
        ResultHeader{{
            .icon = Icon::Calendar,
            .tone = Tones::orange,
            .title = texts().ordersCreated(),
            .text = texts().netPaymentTerms(invoice.termDays),
            .textColor = Tones::orange,
        }},
        Center{invoice.isApproved ? StatusPill{"Order Confirmed & Paid", Tones::green, filled(Icon::SealCheck)}
                                  : StatusPill{"Order Pending — awaiting verification", Tones::orange, Icon::Clock}},
    };
}

View invoiceCard(const Receipt& receipt, const Invoice& invoice) {
    const TextStyle caption{.size = 13, .weight = 500, .color = withAlpha(Colors::white, 0.85)};
    const TextStyle value{.size = 17, .weight = 700, .color = Colors::white};
    const auto figure = [&](const QString& label, const QString& text, Cross side) {
        return Column{{.cross = side}, Text{label, caption}, Text{text, value}};
    };
    const double fee = invoice.limit.overLimitFee();
    const QString feeText = texts().includesOverLimitFee(receipt.quote.formatCurrency(fee));
    return Box{
        {.padding = 18, .gradient = {{Tones::orange, argb(0xFFFF9800)}}, .radius = borderRadiusLarge},
        Column{
            {.spacing = 4},
            Text{texts().invoiceTotal(), caption},
            Text{receipt.quote.formatCurrency(invoice.limit.totalWithFee()), value.withSize(32)},
            when(fee > 0, Row{StatusPill{feeText, Colors::white, Icon::Warning}}),
            Box{{.height = 1, .margin = {0, 8}, .color = withAlpha(Colors::white, 0.3)}},
            Row{
                {.main = Main::SpaceBetween},
                figure(texts().dueDate(), invoice.dueDate.toString("d.M.yyyy"), Cross::Start),
                figure(texts().orders(), QString::number(receipt.orderIds.size()), Cross::End),
            },
        },
    };
}

Views lineRows(const Quote& quote) {
    Views rows;
    for (const PricedLine& line : quote.lines) {
        const QString quantity = formatFixed(line.quantity, line.quantity == std::floor(line.quantity) ? 0 : 2);
        rows.push_back(Row{
            {.spacing = 12},
            Box{
                {
                    .width = 40,
                    .height = 40,
                    .align = Qt::AlignCenter,
                    .color = withAlpha(Tones::orange, 0.14),
                    .radius = 12,
                },
                Text{QString::number(rows.size() + 1), titleSmall().withColor(Tones::orange)},
            },
            Expanded{Column{
                Text{line.name(), titleSmall(), oneLine},
                Text{quantity + " × " + quote.formatCurrency(line.unitPrice) + "  •  " + shippingType, bodySmall()},
            }},
            Text{quote.formatCurrency(line.subtotal()), titleSmall()},
        });
    }
    return rows;
}

View totals(const Quote& quote, const TermsLimit& limit) {
    const double fee = limit.overLimitFee();
    return Panel{DividedColumn{{
        DetailRow{texts().shippingCost(), quote.formatCurrency(quote.shippingCost())},
        when(fee > 0, DetailRow{"Over-Limit Fee", quote.formatCurrency(fee), {.valueColor = Tones::orange}}),
        DetailRow{texts().total(), quote.formatCurrency(limit.totalWithFee()), {.isEmphasized = true}},
    }}};
}

View usageRing(double fraction) {
    const auto paint = [fraction, track = fillColor(0.1)](QPainter& painter, QSizeF size) {
        constexpr double stroke = 4;
        constexpr int fullCircle = 360 * 16;
        const QRectF ring = QRectF{{}, size}.marginsRemoved(QMarginsF{} + stroke / 2);
        painter.setPen(QPen{track, stroke});
        painter.drawEllipse(ring);
        painter.setPen(QPen{fraction >= 1 ? Tones::red : Tones::blue, stroke, Qt::SolidLine, Qt::RoundCap});
        painter.drawArc(ring, fullCircle / 4, qRound(-fraction * fullCircle));
    };
    return Box{{.width = 40, .height = 40}, Canvas{paint}};
}

View weeklyLimit(const Quote& quote, const TermsLimit& limit) {
    const TermsLimit after{.weeklyUsage = limit.weeklyUsage + limit.totalWithFee()};
    return Panel{Row{
        {.spacing = 12},
        IconView{Icon::ChartBar, 22, Tones::blue},
        Expanded{CaptionedValue{"Weekly Net Limit", quote.formatCurrency(after.remainingLimit()) + " remaining"}},
        usageRing(after.usedFraction()),
    }};
}

} // namespace

View invoiceView(const Receipt& receipt, const Invoice& invoice, Callback onDone) {
    const View details = Column{
        {.spacing = 12},
        OrvantaNotice{{
            .icon = Icon::Info,
            .title = texts().paymentTerms(),
            .text = texts().invoiceDueWithinDays(invoice.termDays),
            .tone = Tones::orange,
        }},
        invoiceCard(receipt, invoice),
        Text{texts().orderSummary(), titleMedium()},
        lineRows(receipt.quote),
        totals(receipt.quote, invoice.limit),
        weeklyLimit(receipt.quote, invoice.limit),
        when(receipt.orderIds.size() > 1, orderIdList(texts().orderIds(), receipt.orderIds)),
    };
    return ResultView{header(invoice), details, doneButton(std::move(onDone))};
}
