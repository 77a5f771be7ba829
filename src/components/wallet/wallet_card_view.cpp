#include "components/money/charge_doubt_view.h"
#include "components/wallet/payment_methods_modal.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_bar_chart.h"

using namespace OrvantaTheme;

namespace {

constexpr int recentCount = 5;

View directionMark(const WalletMovement& movement, double size) {
    return Box{{.width = size, .height = size, .color = fillColor(pick(0.06, 0.12)), .radius = size / 3},
        Center{IconView{movement.isCredit ? Icon::ArrowDownLeft : Icon::ArrowUpRight, size / 2}}};
}

/// Every movement of the wallet as it stood when the sheet opened. Only the rows in view exist.
class AllTransactionsSheet final : public Sheet {
public:
    AllTransactionsSheet(std::vector<WalletMovement> movements, std::shared_ptr<DisplaySettings> display,
        std::function<void(QString)> onReceipt)
        : m_movements(std::move(movements)), m_display(std::move(display)), m_onReceipt(std::move(onReceipt)) {}

    View build() override {
        watch(*m_display);
        const int count = static_cast<int>(m_movements.size());
        return Column{
            {.spacing = 12, .padding = 8},
            Row{
                {.spacing = 12},
                Expanded{Text{texts().transactionHistory(), {.size = 22, .weight = 800, .letterSpacing = -0.5}}},
                Text{texts().walletEntriesCount(count), bodySmall().withColor(hintColor(0.6))},
            },
            Expanded{Scroll{LazyGrid{{
                .count = count,
                .shapeFor = [](int) { return LazyGrid::Shape{.rowHeight = rowHeight()}; },
                .cell = [this](int index) { return buildRow(m_movements[index], index > 0); },
            }}}},
        };
    }

private:
    static double rowHeight() { return 20 + 58 * Appearance::current().textScale; }

    View buildRow(const WalletMovement& movement, bool hasDivider) const {
        const QString sign = movement.isCredit ? "+" : "-";
        const auto date = movement.dateText();
        return Column{
            when(hasDivider, OrvantaDivider{{0, 0}}),
            Expanded{Row{
                {.spacing = 12, .padding = {4, 8}},
                directionMark(movement, 36),
                Expanded{Column{
                    {.spacing = 2},
                    Text{movement.label, bodyMedium().withWeight(600), {.maxLines = 2}},
                    when(date.has_value(), Text{date.value_or(""), bodySmall().withColor(hintColor(0.6)), oneLine}),
                }},
                Column{
                    {.spacing = 4, .cross = Cross::End},
                    Text{sign + m_display->formatDollars(movement.amount), titleSmall(), oneLine},
                    when(!movement.id.isNull(),
                        OrvantaButton{{
                            .label = texts().receiptVoucher(),
                            .onPressed = std::bind_front(m_onReceipt, movement.id.textOr()),
                            .icon = Icon::FileText,
                            .isSecondary = true,
                            .height = 30,
                        }}),
                },
            }},
        };
    }

    const std::vector<WalletMovement> m_movements;
    const std::shared_ptr<DisplaySettings> m_display;
    const std::function<void(QString)> m_onReceipt;
};

} // namespace

View PaymentMethodsModal::buildWalletCard() {
    const bool hasMovements = !m_movements.empty();
    const int recent = std::min<int>(recentCount, std::ssize(m_movements));
    return OrvantaCard{
        {.padding = 16, .color = fillColor(pick(0.03, 0.06))},
        Column{
            {.spacing = 12},
            OrvantaSectionHeader{{
                .title = texts().zelmoroWallet(),
                .subtitle = texts().walletBalance(),
                .leading = Box{{.width = 40, .height = 40, .color = fillColor(pick(0.06, 0.12)), .radius = 12},
                    Center{IconView{Icon::CurrencyCircleDollar, 20}}},
                .trailing = OrvantaButton{{
                    .label = texts().topUp(),
                    .onPressed = action(&PaymentMethodsModal::showTopUpSheet),
                    .isSecondary = true,
                    .height = 40,
                }},
                .padding = 0,
            }},
            Text{money(m_walletBalance), {.size = 40, .weight = 800, .letterSpacing = -1, .lineHeight = 1.15}, oneLine},
            // Until the wallet, read again, shows what became of it.
            [&]() -> View {
                const auto doubt = m_wallet->doubtHolding(Control::TopUp);
                return doubt ? chargeInDoubtNotice(m_wallet, *doubt, RequestKind::TopUp) : View{};
            }(),
            when(hasMovements,
                Box{{.height = 80},
                    OrvantaBarChart{{
                        .values = chartValues(m_movements),
                        .valueFormatter = [display = m_display](double value) { return display->formatDollars(value); },
                    }}}),
            when(hasMovements, OrvantaDivider{}),
            when(hasMovements,
                OrvantaSectionHeader{{
                    .title = texts().recentTransactions(),
                    .trailing = OrvantaButton{{
                        .label = texts().viewAll(),
                        .onPressed = action(&PaymentMethodsModal::showAllTransactionsSheet),
                        .isSecondary = true,
                        .height = 36,
                    }},
                    .padding = 0,
                }}),
            each(std::span{m_movements}.first(recent), std::bind_front(&PaymentMethodsModal::buildRecentRow, this)),
        },
    };
}

View PaymentMethodsModal::buildRecentRow(const WalletMovement& movement) {
    return Row{
        {.spacing = 12},
        directionMark(movement, 32),
        Expanded{Text{movement.label, bodyMedium(), oneLine}},
        Text{(movement.isCredit ? "+" : "") + money(movement.amount), titleSmall(), oneLine},
        when(!movement.id.isNull(),
            OrvantaButton::icon(Icon::FileText, texts().receiptVoucher(),
                action(&PaymentMethodsModal::downloadReceipt, movement.id.textOr()),
                {.size = 36, .isSecondary = true})),
    };
}

void PaymentMethodsModal::showAllTransactionsSheet() {
    OrvantaBottomSheet::open(std::make_shared<AllTransactionsSheet>(m_movements, m_display,
                                 action(&PaymentMethodsModal::downloadReceipt)),
        {.sheetTitle = texts().transactionHistory()});
}
