#include "components/wallet/top_up_sheet.h"

#include "components/payment/saved_method_view.h"
#include "components/session/reply_rules.h"
#include "components/wallet/payment_methods_modal.h"
#include "services/backend/api_service.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"

using namespace OrvantaTheme;

namespace {

constexpr std::array quickAmounts{25, 50, 100, 500};
constexpr QColor successGreen = argb(0xFF34C759);

} // namespace

TopUpSheet::TopUpSheet(std::shared_ptr<PaymentMethodsModal> owner, std::vector<SavedMethod> cards)
    : m_owner(std::move(owner)), m_cards(std::move(cards)) {
    if (!m_cards.empty())
        m_selectedId = m_cards.front().id.orElse("");
}

View TopUpSheet::build() {
    watch(*m_owner);
    watch(m_owner->display());
    const bool hasCard = !m_selectedId.isNull();
    return Scroll{Column{
        {.spacing = 16, .padding = {8, 8, 8, 20}},
        Text{texts().topUpWallet(), {.size = 24, .weight = 800, .letterSpacing = -0.5}},
        Text{texts().currentBalanceAmount(m_owner->display().formatNumber(m_owner->walletBalance(), 2)),
            bodyMedium().withColor(hintColor(0.7))},
        Column{
            {.spacing = 4},
            Text{texts().paymentMethods() + " · Stripe", titleSmall()},
            Text{texts().topUpViaCard(), bodySmall().withColor(hintColor(0.6))},
        },
        m_cards.empty() ? View{OrvantaNotice{{.icon = Icon::Info, .text = texts().addCardFirstTopUp()}}}
                        : buildCardChips(),
        buildQuickAmounts(),
        OrvantaTextField{{
            .controller = m_amount,
            .hintText = "0.00",
            .label = texts().topUpAmount(),
            .prefixIcon = Icon::CurrencyDollar,
            .keyboardType = Qt::ImhDigitsOnly,
            .inputFormatters = {InputFormatters::cents()},
        }},
        when(m_isInDoubt,
            OrvantaNotice{{
                .icon = filled(Icon::Warning),
                .title = "Your top-up may have gone through",
                .text = "No answer came back. Please check your wallet before you top up again.",
                .tone = Tones::amber,
            }}),
        OrvantaButton{{
            .label = texts().topUp(),
            .onPressed = enabledIf(hasCard && !m_isProcessing, action(&TopUpSheet::topUp)),
            .isLoading = m_isProcessing,
            .width = fill,
        }},
        Row{
            {.spacing = 6, .main = Main::Center},
            IconView{Icon::ShieldCheck, 14, hintColor(0.5)},
            Text{texts().chargedViaStripe(), bodySmall().withColor(hintColor(0.5))},
        },
    }};
}

View TopUpSheet::buildCardChips() {
    const auto chip = [this](const SavedMethod& card) {
        const bool isSelected = card.id.orElse("") == m_selectedId;
        const QColor foreground = isSelected ? backgroundColor() : hintColor(0.6);
        const QString label = shortLabelOf(card);
        return OrvantaCard{
            {
                .padding = {14, 10},
                .color = isSelected ? textColor() : fillColor(pick(0.04, 0.08)),
                .onTap = action(&TopUpSheet::select, card.id.orElse("")),
                .name = label,
            },
            Row{
                {.spacing = 8},
                IconView{filled(Icon::CreditCard), 18, foreground},
                Text{label, titleSmall().withColor(isSelected ? backgroundColor() : textColor()), oneLine},
            },
        };
    };
    return Scroll{{.axis = Axis::Horizontal, .showsBar = false}, Row{{.spacing = 8}, each(m_cards, chip)}};
}

View TopUpSheet::buildQuickAmounts() {
    return Row{
        {.spacing = 8},
        each(quickAmounts,
            [this](int dollars) {
                return Expanded{OrvantaButton{{
                    .label = '$' + QString::number(dollars),
                    .onPressed = action(&TopUpSheet::fillIn, dollars),
                    .isSecondary = true,
                    .width = fill,
                    .height = 40,
                }}};
            }),
    };
}

void TopUpSheet::fillIn(double dollars) {
    m_amount.setText(formatCents(QString::number(qRound64(dollars * 100))));
}

Task<> TopUpSheet::topUp() {
    const auto amount = topUpAmount(m_amount.text());
    if (m_isProcessing || m_selectedId.isNull() || !amount)
        co_return;
    const Busy busy{*this, m_isProcessing};
    setState(m_isInDoubt, false);
    const QString cardId = m_selectedId.textOr();
    Json reply;
    try {
        reply = co_await ApiService::topUpWallet(*amount, cardId.isEmpty() ? std::nullopt : std::optional{cardId});
    } catch (const Failure& failure) {
        if (!leavesOutcomeOpen(failure))
            co_return showError(failure.text());
        // Sending it again could charge the card twice; the wallet tells whether it arrived. The buyer hears of it
        // wherever the sheets stand.
        setState(m_isInDoubt, true);
        m_owner->reloadWallet();
        co_return TopNotification::error(context(), "Your top-up may have gone through");
    }
    if (!reply["success"].isTrue())
        co_return showError(reply["message"].string().value_or(reply["error"].string().value_or(texts().errorTitle())));
    close();
    m_owner->adoptTopUp(reply, *amount);
}

void TopUpSheet::showError(const QString& message) const {
    // Like every message of the payment methods, only while they are shown.
    if (m_owner->mounted())
        TopNotification::error(context(), message);
}

View ReceiptAvailableSheet::build() {
    return Column{
        {.spacing = 16, .cross = Cross::Stretch, .padding = {8, 16, 8, 16}},
        ResultHeader{{
            .icon = filled(Icon::CheckCircle),
            .tone = successGreen,
            .title = texts().topUpSuccess(),
            .text = m_amount + ' ' + texts().walletTopup(),
        }},
        OrvantaButton{{
            .label = texts().receiptVoucher(),
            .onPressed = action(&ReceiptAvailableSheet::closeWith, true),
            .icon = Icon::FileArrowDown,
            .width = fill,
        }},
        OrvantaButton{{
            .label = texts().close(),
            .onPressed = action(&ReceiptAvailableSheet::close),
            .isSecondary = true,
            .width = fill,
        }},
    };
}
