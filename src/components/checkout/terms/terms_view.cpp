#include "components/checkout/terms/terms_view.h"

#include "components/checkout/purchase/order_rules.h"
#include "components/payment/late_fee_view.h"
#include "services/design/detail_rows.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"
#include "utils/letter_case.h"

#include <QPainter>

using namespace OrvantaTheme;

namespace {

QString titleOf(const TermsOffer& offer) {
    return offer.method == PaymentMethod::Net30 ? texts().net30() : texts().net60();
}

QString dueDateOf(const TermsOffer& offer) {
    return daysAfter(Clock::now(), offer.termDays()).toString("d.MM.yyyy");
}

View feeRow(const TermsOffer& offer, const QString& label) {
    const QString fee = '+' + offer.quote.formatCurrency(offer.limit().overLimitFee());
    return when(offer.limit().exceedsLimit(), DetailRow{label, fee, {.valueColor = Tones::orange}});
}

View usageBar(double fraction) {
    const auto paint = [fraction, color = fraction > 0.8 ? Tones::orange : textColor()](QPainter& painter,
                           QSizeF size) {
        painter.fillPath(Radius{fill}.path({0, 0, size.width() * fraction, size.height()}), color);
    };
    return Box{{.height = 6, .color = fillColor(0.1), .radius = fill}, Canvas{paint}};
}

View creditLine(const TermsOffer& offer) {
    const TermsLimit limit = offer.limit();
    const auto money = [&](double amount) { return offer.quote.formatCurrency(amount); };
    return Column{
        {.spacing = 8},
        DetailRow{texts().creditLimit(), money(limit.remainingLimit()) + ' ' + texts().available()},
        usageBar(limit.usedFraction()),
        Text{money(limit.weeklyUsage) + " of " + money(TermsLimit::weeklyLimit) + " used this week", bodySmall()},
    };
}

View howItWorksStep(Glyph icon, const QString& title, const QString& text) {
    return Row{
        {.spacing = 12},
        Box{
            {.width = 36, .height = 36, .align = Qt::AlignCenter, .color = fillColor(0.08), .radius = fill},
            IconView{icon, 18},
        },
        Expanded{Column{Text{title, titleSmall()}, Text{text, bodySmall().withSize(13)}}},
    };
}

View howItWorks(const TermsOffer& offer) {
    return Column{
        {.spacing = 12},
        Text{"How it works", titleMedium()},
        howItWorksStep(Icon::ShoppingCart, texts().orderToday(),
            "Place your order and receive your goods immediately."),
        howItWorksStep(Icon::FileText, texts().invoiceIssued(),
            QString("You'll receive an invoice with payment due in %1 days.").arg(offer.termDays())),
        howItWorksStep(Icon::SealCheck, texts().payBy(dueDateOf(offer)),
            "Transfer payment via bank transfer or ACH within the period."),
    };
}

View reviewSection(const QString& title, View content) {
    return Column{
        {.spacing = 8},
        Text{allCaps(title), {.size = 11, .weight = 700, .color = hintColor(), .letterSpacing = 1}},
        Panel{std::move(content)},
    };
}

View businessRows(const BusinessForm& form) {
    const auto row = [](const QString& label, const TextController& field) {
        return when(!field.text().isEmpty(), DetailRow{label, field.text()});
    };
    return DividedColumn{{
        row(texts().businessName(), form.businessNameController),
        row(texts().taxIdEin(), form.taxIdController),
        row(texts().businessEmail(), form.businessEmailController),
        row(texts().businessPhone(), form.phoneController),
        DetailRow{texts().sectionAddress(), form.address()},
        row("D-U-N-S®", form.dunsController),
    }};
}

} // namespace

View termsOverview(const TermsOffer& offer) {
    const bool isNet30 = offer.method == PaymentMethod::Net30;
    return Column{
        {.spacing = 20},
        SheetHeader{{
            .title = titleOf(offer),
            .subtitle = isNet30 ? texts().payWithin30DaysFromInvoiceDate() : texts().payWithin60DaysFromInvoiceDate(),
        }},
        Panel{DividedColumn{{
            DetailRow{texts().orderTotal(), offer.quote.formatCurrency(offer.quote.total())},
            DetailRow{texts().paymentDue(), dueDateOf(offer)},
            feeRow(offer, QString("Over-limit fee (%1%)").arg(TermsLimit::overLimitFeePercent)),
        }}},
        creditLine(offer),
        howItWorks(offer),
        lateFeeSteps(offer.termDays(), {"+5%", "+15%", texts().lawsuitFiled()}),
    };
}

View termsReview(const TermsOffer& offer, const BusinessForm& form, std::optional<SettlementType> settlementType,
    View settlementChoice) {
    const QString rail = !settlementType ? "NOT SELECTED" : settlementType == SettlementType::Ach ? "ACH" : "SEPA";
    const View orderRows = DividedColumn{{
        DetailRow{texts().orderTotal(), offer.quote.formatCurrency(offer.quote.total())},
        DetailRow{"Payment terms", titleOf(offer)},
        DetailRow{"Settlement rail", rail},
        DetailRow{"Due date", dueDateOf(offer)},
        feeRow(offer, "Over-limit fee"),
    }};
    return Column{
        {.spacing = 16},
        SheetHeader{{
            .title = "Review & Confirm",
            .subtitle = "Please review your order and business details before confirming.",
        }},
        reviewSection("Order", orderRows),
        reviewSection(texts().businessInformation(), businessRows(form)),
        reviewSection("Settlement account", std::move(settlementChoice)),
        OrvantaNotice{{
            .icon = Icon::Shield,
            .text = "Your business details will be verified before your order is confirmed. You'll receive a "
                    "confirmation email once approved.",
        }},
    };
}
