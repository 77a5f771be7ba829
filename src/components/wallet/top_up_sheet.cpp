#include "components/wallet/top_up_sheet.h"

#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
#include "components/payment/saved_method_view.h"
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
    const std::shared_ptr<OrderCharges>& wallet = m_owner->wallet();
    watch(*wallet);
    const bool hasCard = !m_selectedId.isNull();
    // Asked of the wallet's record, which every sheet of the wallet and the checkout share: a top-up, or the checkout's
    // payment from the wallet, that is under way, waits for a read or may have gone through, holds it.
    const bool mayTopUp = wallet->mayOffer(Control::TopUp);
    const auto doubt = wallet->doubtHolding(Control::TopUp);
    const View topUpButton = OrvantaButton{{
        .label = texts().topUp(),
        .onPressed = enabledIf(hasCard && mayTopUp, action(&TopUpSheet::topUp)),
        .isLoading = !mayTopUp && !doubt,
        .width = fill,
    }};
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
        // The doubt that holds the control, in the words of the request that left it; its Refresh reads the wallet,
        // whose movements tell whether it went through.
        doubt ? chargeInDoubtNotice(wallet, *doubt, RequestKind::TopUp)
              : Column{{.spacing = 12}, moneyDoubtNotice(wallet, Money::Balance), topUpButton},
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
    const std::shared_ptr<OrderCharges> wallet = m_owner->wallet();
    if (m_selectedId.isNull() || !amount || !wallet->mayOffer(Control::TopUp))
        co_return;
    // Held by the wallet's record, which every sheet of the wallet and the checkout share.
    auto claim = wallet->claim(Money::Balance);
    if (!claim)
        co_return;
    // The wallet's movements tell whether the top-up went through only against those that it listed before.
    if (!wallet->listedBefore()) {
        const WalletRead read = co_await readWallet(wallet);
        if (!wallet->noteWalletMove(WalletMove::Kind::TopUp, *amount)) {
            // Nothing was sent.
            if (m_owner->mounted())
                tellRefused(*claim, context(),
                    read.reply.first({"error", "message"}).string().value_or(texts().errorTitle()));
            co_return;
        }
    } else {
        wallet->noteWalletMove(WalletMove::Kind::TopUp, *amount);
    }
    const QString cardId = m_selectedId.textOr();
    const Answer answer = co_await answerOf(*claim,
        ApiService::topUpWallet(*amount, cardId.isEmpty() ? std::nullopt : std::optional{cardId}), RequestKind::TopUp);
    switch (answer.outcome) {
    case Outcome::Done:
        if (!claim->isOfSignedInAccount())
            co_return;
        // Ended before the wallet is read again, so that what the reads show follows the top-up.
        claim.reset();
        close();
        co_return m_owner->adoptTopUp(answer.reply, *amount);
    case Outcome::Refused:
        // Like every message of the payment methods, only while they are shown.
        if (m_owner->mounted()) {
            tellRefused(*claim, context(),
                answer.reply.isObject()
                    ? answer.reply.first({"message", "error"}).string().value_or(texts().errorTitle())
                    : "Exception: " + answer.reasonOr(texts().errorTitle()));
        }
        break;
    case Outcome::InDoubt:
        // Sending it again could charge the card twice.
        leaveChargeInDoubt(*claim, OrderCharges::Record::Order, context(), RequestKind::TopUp);
    }
    // Whatever is not the finished answer leaves the wallet to a read: its movements tell whether the top-up went
    // through, also when no sheet of the wallet is open to read it.
    const WalletRead read = co_await readWallet(wallet);
    if (!read.isTaken || !claim->isOfSignedInAccount())
        co_return;
    // A top-up that the wallet shows made ends the sheet as its finished answer would have, and is told where that
    // answer is: its amount, still filled in, would only invite the same top-up again.
    // The payment methods' own read may be the one that settled it.
    const auto& settled = wallet->settledMove();
    const bool isFoundMade =
        settled && settled->kind == WalletMove::Kind::TopUp && settled->isDone && isSameCents(settled->amount, *amount);
    if (isFoundMade && mounted()) {
        claim.reset();
        close();
        co_return m_owner->adoptTopUp(Json::object(), *amount);
    }
    tellWalletSettled(read.settled, context(),
        [owner = m_owner](double dollars) { return owner->display().formatDollars(dollars); });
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
