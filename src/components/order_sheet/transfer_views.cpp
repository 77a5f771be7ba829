#include "components/order_sheet/order_sub_sheets.h"
#include "components/orders/order_rules.h"
#include "components/orders/order_sheet_style.h"
#include "components/orders/payment_rules.h"
#include "services/design/detail_rows.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

View infoCard(const QString& text, QColor tone = {}) {
    return OrvantaCard{{.color = withAlpha(tone.isValid() ? tone : textColor(), 0.06)},
        Row{
            {.spacing = 10, .cross = Cross::Start},
            IconView{Icon::Info, 18, tone},
            Expanded{Text{text, {.size = 13, .color = tone, .lineHeight = 1.4}}},
        }};
}

View timeUnit(const QString& value, const QString& label, QColor tone) {
    return Column{
        {.spacing = 4, .cross = Cross::Center},
        Box{{.padding = {12, 8}, .color = withAlpha(tone, 0.12), .radius = 12},
            Text{value, {.size = 28, .weight = 700, .color = tone, .lineHeight = 1.1}, oneLine}},
        Text{label, {.size = 11, .color = isLight() ? argb(0xFF757575) : argb(0xFFBDBDBD)}, oneLine},
    };
}

View separator(QColor tone) {
    return Padding{{12, 0, 12, 18}, Text{":", {.size = 28, .weight = 700, .color = tone}}};
}

} // namespace

View buildPaymentDeadlineCountdown(const Json& order, const QDateTime& now) {
    const auto deadline = paymentDeadline(order, now);
    if (!deadline)
        return {};
    using Stage = PaymentDeadline::Stage;
    struct Look {
        QString title;
        Glyph icon;
        QColor tone;
    };
    const Look look = deadline->stage == Stage::Expired
        ? Look{texts().paymentDeadlineExpired(), Icon::WarningCircle, Style::red}
        : deadline->stage == Stage::Urgent  ? Look{texts().urgentPaymentRequiredSoon(), Icon::Warning, Style::red}
        : deadline->stage == Stage::LastDay ? Look{texts().lessThan24HoursRemaining(), Icon::Clock, Style::orange}
                                            : Look{texts().timeRemainingToPay(), Icon::Timer, Style::amber};
    const auto twoDigits = [](qint64 value) { return QString::number(value).rightJustified(2, '0'); };
    const View details = deadline->stage == Stage::Expired
        ? View{OrvantaCard{{.color = withAlpha(Style::red, 0.10)},
              Row{
                  {.spacing = 10, .cross = Cross::Start},
                  IconView{Icon::Prohibit, 20, Style::red},
                  Expanded{Column{
                      {.spacing = 4},
                      Text{texts().orderClosing(), {.size = 14, .weight = 700, .color = Style::red}},
                      Text{texts().paymentDeadlineHasPassedThisOrderWillBeClo(), {.size = 13}},
                  }},
              }}}
        : View{Column{
              {.spacing = 16},
              Row{
                  {.main = Main::Center, .cross = Cross::Start},
                  when(deadline->days > 0, timeUnit(QString::number(deadline->days), "Days", look.tone)),
                  when(deadline->days > 0, separator(look.tone)),
                  timeUnit(twoDigits(deadline->hours), "Hours", look.tone),
                  separator(look.tone),
                  timeUnit(twoDigits(deadline->minutes), "Min", look.tone),
              },
              infoCard(texts().orderWillBeAutomaticallyCancelledIfPaymentI()),
          }};
    return OrvantaCard{{.color = withAlpha(look.tone, 0.08)},
        Column{
            {.spacing = 16},
            Row{
                {.spacing = 8},
                IconView{look.icon, 20, look.tone},
                Expanded{Text{look.title, {.size = 14, .weight = 600, .color = look.tone}}},
            },
            details,
        }};
}

View buildApprovalPaymentSection(const OrderSession& session, const QDateTime& now) {
    const Json& order = session.order();
    const QString type = order["payment_method_type"].textOr();
    const bool isReceived = order["payment_received"].isTrue();
    const QColor tone = isReceived ? Style::green : Style::orange;
    return Column{
        {.spacing = 8},
        Style::sectionLabel(texts().t("payment_required")),
        OrvantaCard{OrvantaListTile{{
            .title = paymentMethodName(type),
            .subtitle = texts().t("payment_method"),
            .leading = Style::leadingIcon(paymentMethodIcon(type)),
            .trailing = Box{{.padding = {10, 5}, .color = withAlpha(tone, 0.12), .radius = 20},
                Row{
                    {.spacing = 5},
                    IconView{isReceived ? Glyph{Icon::Check} : Glyph{Icon::Clock}, 13, tone},
                    Text{isReceived ? texts().paymentReceived() : texts().t("awaiting_payment"),
                        {.size = 12, .weight = 700, .color = tone}, oneLine},
                }},
        }}},
        OrvantaCard{Row{
            Expanded{Text{texts().t("amount"), titleSmall()}},
            Text{session.money(parseSheetPrice(order["total_amount"])), {.size = 22, .weight = 700}, oneLine},
        }},
        buildBankTransferDetails(order),
        infoCard(texts().yourOrderWillBeAutomaticallyConfirmedOncePa()),
        buildPaymentDeadlineCountdown(order, now),
    };
}
