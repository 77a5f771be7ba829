#include "components/order_sheet/order_sub_sheets.h"
#include "components/orders/order_rules.h"
#include "components/orders/order_sheet_style.h"
#include "components/orders/payment_rules.h"
#include "services/design/detail_rows.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"
#include "utils/joining.h"
#include "utils/letter_case.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

QColor methodColor() {
    return isLight() ? Colors::black : Colors::white;
}

View chip(Glyph icon, const QString& text, QColor tone) {
    return Box{
        {.padding = {10, 5}, .color = withAlpha(tone, 0.12), .radius = 20},
        Row{{.spacing = 5}, IconView{icon, 13, tone}, Text{text, {.size = 12, .weight = 700, .color = tone}, oneLine}},
    };
}

View row(Glyph icon, const QString& title, const QString& subtitle, View trailing = {}, QColor iconColor = {}) {
    return OrvantaListTile{{
        .title = title,
        .subtitle = subtitle,
        .leading = Style::leadingIcon(icon, iconColor),
        .trailing = std::move(trailing),
    }};
}

View copyField(const QString& label, const QString& value, bool isCopyable = true) {
    if (!isCopyable)
        return row(Icon::Info, value, label);
    return Padding{{12, 6}, CopyRow{label, value, label + " copied"}};
}

View awaitedLayout(const OrderSession& session, const Json& order, const QDateTime& now) {
    const QString type = actualPaymentType(order);
    const bool isReceived = order["payment_received"].isTrue();
    return Column{
        {.spacing = 12},
        OrvantaCard{DividedColumn{{
            row(paymentMethodIcon(type), paymentMethodName(type), texts().t("payment_method"),
                Text{texts().t("awaiting_payment"), {.size = 13, .weight = 600, .color = Style::deepOrange}},
                methodColor()),
            row(isReceived ? filled(Icon::CheckCircle) : Glyph{Icon::Clock},
                session.money(parseSheetPrice(order["total_amount"])), texts().amount(), {},
                isReceived ? textColor() : Style::darkOrange),
        }}},
        buildBankTransferDetails(order),
        buildPaymentDeadlineCountdown(order, now),
    };
}

View verificationChip(Verification verification) {
    switch (verification) {
    case Verification::Accepted: return chip(Icon::Check, "Accepted", Style::green);
    case Verification::Rejected: return chip(Icon::Prohibit, "Rejected", Style::red);
    case Verification::Pending: return chip(Icon::Clock, "Pending", Style::orange);
    case Verification::None: break;
    }
    return {};
}

View dueDateCard(const Json& dueDate, const QDateTime& now) {
    const DueDateState state = dueDateState(dueDate, now);
    const QColor tone = state.isOverdue ? Style::red : state.isSoon ? Style::orange : textColor();
    return OrvantaCard{{.color = withAlpha(tone, 0.06)},
        row(state.isOverdue ? filled(Icon::Warning) : Glyph{Icon::CalendarBlank}, formatPaymentTermsDate(dueDate),
            texts().dueDate(), chip(Icon::Clock, state.chip, tone), tone)};
}

View businessCard(const Json& business) {
    const auto value = [&business](const char* key) { return business[key].textOr(); };
    Views chips;
    for (const auto& [key, icon] :
        {std::pair{"tax_id", Icon::Hash}, {"email", Icon::Envelope}, {"phone", Icon::Phone}}) {
        if (!business[key].isNull())
            chips.push_back(Box{
                {.padding = {10, 6}, .color = Style::surfaceMuted(), .radius = 20},
                Row{{.spacing = 5}, IconView{icon, 13}, Text{value(key), {.size = 12}, oneLine}},
            });
    }
    QStringList address;
    if (!business["street"].isNull())
        address << joinPresent({value("street"), value("house_number")}, " ");
    if (!business["postal_code"].isNull() || !business["city"].isNull())
        address << joinPresent({value("postal_code"), value("city")}, " ");
    if (!business["country"].isNull())
        address << value("country");
    const bool hasAddress = !business["street"].isNull() || !business["city"].isNull();
    return OrvantaCard{DividedColumn{{
        row(Icon::Building, business["business_name"].textOr(texts().t("business")), texts().business()),
        when(!chips.empty(), Padding{{12, 8}, Wrap{{.spacing = 8, .lineSpacing = 8}, chips}}),
        when(hasAddress, row(Icon::MapPin, joinPresent(address, ", "), {})),
    }}};
}

View termsBlocks(const OrderSession& session, const Json& terms, const QDateTime& now) {
    Views blocks;
    blocks.push_back(OrvantaCard{row(Icon::FileText, "Net " + terms["term_days"].textOr("30"), texts().paymentTerms(),
        verificationChip(verificationOf(terms)))});
    if (!terms["due_date"].isNull())
        blocks.push_back(dueDateCard(terms["due_date"], now));
    if (terms["business_info"].isObject())
        blocks.push_back(businessCard(terms["business_info"]));
    if (!terms["virtual_account_number"].isNull()) {
        blocks.push_back(OrvantaCard{Column{
            row(Icon::CreditCard, texts().virtualAchAccount(), {}),
            copyField(texts().t("account_number"), terms["virtual_account_number"].textOr()),
            when(!terms["virtual_routing_number"].isNull(),
                copyField(texts().t("routing_number"), terms["virtual_routing_number"].textOr())),
            when(!terms["account_holder"].isNull(),
                copyField(texts().accountHolder(), terms["account_holder"].textOr(), false)),
        }});
    }
    if (const auto fee = terms["over_limit_fee"].number(); terms["is_over_limit"].isTrue() && fee && *fee > 0)
        blocks.push_back(OrvantaCard{{.color = withAlpha(Style::orange, 0.08)},
            row(Icon::Warning, session.money(*fee), texts().overLimitFee(), {}, Style::orange)});
    if (const Json schedule = terms["late_fee_schedule"]; !schedule.isNull()) {
        Views steps{row(Icon::Clock, texts().lateFeeSchedule(), {}, {}, argb(0xFFEF5350))};
        for (const LateFeeStep& step : lateFeeSteps(schedule))
            steps.push_back(row(step.icon, step.title, step.subtitle, {}, methodColor()));
        blocks.push_back(OrvantaCard{DividedColumn{steps}});
    }
    return Column{{.spacing = 10}, blocks};
}

View paymentSection(const OrderSession& session, const Json& order, const QDateTime& now) {
    const bool isPaid = isPaidInSheet(order);
    const QString type = actualPaymentType(order);
    const Json terms = paymentTermsRecord(order);
    const QString reference = order.first({"payment_intent_id", "paymentIntentId"}).textOr();
    const QString shortReference = reference.size() > 20 ? reference.left(17) + "..." : reference;
    const bool hasTerms = !terms.isNull();
    return Column{
        {.spacing = 12},
        Text{allCaps(texts().t("payment")), {.size = 24, .weight = 800}},
        OrvantaCard{DividedColumn{{
            row(isPaid ? filled(Icon::CheckCircle) : Glyph{Icon::Clock},
                session.money(parseSheetPrice(order["total_amount"])), texts().totalAmount(),
                Style::badge(isPaid ? "PAID" : "OPEN")),
            when(!hasTerms,
                row(paymentMethodIcon(type), paymentMethodName(type), texts().t("payment_method"), {}, methodColor())),
            when(!reference.isEmpty() && !hasTerms,
                Padding{{12, 6},
                    CopyRow{texts().paymentId(), reference, texts().paymentIdCopiedToClipboard(), shortReference}}),
        }}},
        when(!hasTerms && QStringList{"ach", "sepa", "wire"}.contains(type), buildBankTransferDetails(order)),
        hasTerms ? termsBlocks(session, terms, now) : View{},
    };
}

} // namespace

void showPaymentSheet(std::shared_ptr<OrderSession> session) {
    const Json order = session->order();
    const QDateTime now = Clock::now();
    const auto sheet = std::make_shared<ResultSheet>([session, order, now](const Callback&) {
        const QString status = statusOf(order);
        const bool isAwaited = status == "waiting" || status == "awaiting";
        return Scroll{{.padding = {16, 8, 16, 40}},
            isAwaited ? awaitedLayout(*session, order, now) : paymentSection(*session, order, now)};
    });
    OrvantaBottomSheet::open(sheet);
}

View buildBankTransferDetails(const Json& order) {
    const TransferKind kind = transferKindOf(order);
    const auto [title, icon] = kind == TransferKind::Ach
        ? std::pair{texts().achDirectDebit(), Glyph{filled(Icon::CurrencyCircleDollar)}}
        : kind == TransferKind::Wire ? std::pair{texts().t("wire_transfer"), Glyph{Icon::ArrowsLeftRight}}
                                     : std::pair{texts().t("sepa_direct_debit"), Glyph{Icon::Bank}};
    Views rows;
    for (const TransferRow& transfer : transferRows(order, kind)) {
        const bool canCopy = transfer.isCopyable && isCopyableValue(transfer.value);
        rows.push_back(Padding{{12, 8},
            canCopy ? View{CopyRow{transfer.label, transfer.value, "Copied!"}}
                    : View{CaptionedValue{transfer.label, transfer.value}}});
    }
    return OrvantaCard{{.padding = 0},
        Column{
            Box{{.padding = {14, 12},
                    .color = withAlpha(textColor(), isLight() ? 0.06 : 0.10),
                    .radius = Radius{borderRadiusLarge, borderRadiusLarge, 0, 0}},
                Row{{.spacing = 10}, IconView{icon, 20}, Text{title, titleSmall(), oneLine}}},
            DividedColumn{rows},
            Gap{4},
        }};
}
