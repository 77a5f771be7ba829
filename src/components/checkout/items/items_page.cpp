#include "components/checkout/items/items_page.h"

#include "components/checkout/items/item_card_view.h"
#include "services/design/detail_rows.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "utils/number_formatters.h"

using namespace OrvantaTheme;

namespace {

View totalRow(const Quote& quote) {
    return DetailRow{texts().total(), quote.formatCurrency(quote.total()), {.isEmphasized = true}};
}

View buildOrderSummary(const Quote& quote) {
    const auto lineRow = [&](const PricedLine& line) {
        return DetailRow{formatFixed(line.quantity) + "x " + line.name(), quote.formatCurrency(line.subtotal())};
    };
    return Panel{Column{
        {.spacing = 8},
        OrvantaSectionHeader{{.title = texts().orderSummary(), .padding = 0}},
        each(quote.lines, lineRow),
        DetailRow{texts().subtotal(), quote.formatCurrency(quote.subtotal)},
        when(quote.shippingCost() > 0, DetailRow{texts().shippingMethod(), quote.formatCurrency(quote.shippingCost())}),
        OrvantaDivider{Insets{0, 2}},
        totalRow(quote),
    }};
}

View groupAvatar(const QString& name) {
    constexpr QRgb colors[] = {0xFF007AFF, 0xFF34C759, 0xFFFF9500, 0xFF5856D6, 0xFFFF2D55, 0xFF00C7BE};
    const QString initial = name.isEmpty() ? "G" : name.left(name[0].isHighSurrogate() ? 2 : 1).toUpper();
    const QColor color = argb(colors[initial[0].unicode() % std::size(colors)]);
    return Box{
        {.width = 44, .height = 44, .align = Qt::AlignCenter, .color = color, .radius = 14},
        Text{initial, titleMedium().withColor(Colors::white)},
    };
}

View buildGroupCard(const Json& group) {
    const QString name = group["name"].textOr();
    const QString role = group["my_role"] == "admin" ? texts().admin() : texts().member();
    const QString membership = group["member_count"].textOr("0") + ' ' + texts().member() + " · " + role;
    return Column{
        OrvantaSectionHeader{{.title = texts().groups()}},
        Panel{Row{
            {.spacing = 12},
            groupAvatar(name),
            Expanded{
                Column{{.spacing = 2}, Text{name, titleSmall().withSize(16), oneLine}, Text{membership, bodySmall()}}},
            when(group["i_require_approval"].isTrueOrOne(),
                StatusPill{texts().approvalRequired(), Tones::orange, Icon::Clock}),
        }},
    };
}

View describe(const std::shared_ptr<Basket>& basket) {
    watch(*basket);
    const Quote quote = basket->quote();
    Views cards;
    for (qsizetype index = 0; index < std::ssize(quote.lines); ++index)
        cards.push_back(itemCard(basket, quote, index));
    return Scroll{
        {.padding = {6, 8, 6, 20}},
        Column{
            OrvantaSectionHeader{{.title = texts().orderSummary()}},
            Column{
                {.spacing = 24},
                cards,
                buildOrderSummary(quote),
                basket->userGroup.isNull() ? View{} : buildGroupCard(basket->userGroup),
            },
        },
    };
}

} // namespace

ItemsPage::ItemsPage(std::shared_ptr<Basket> basket) : View(Builder{[basket] { return describe(basket); }}) {}

TotalRow::TotalRow(std::shared_ptr<Basket> basket)
    : View(Builder{[basket] {
          watch(*basket);
          return totalRow(basket->quote());
      }}) {}
