#include "components/wallet/payment_methods_modal.h"

#include "services/design/empty_state.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

View tintedSquare(Glyph icon, double size = 40) {
    return Box{{.width = size, .height = size, .color = fillColor(pick(0.06, 0.12)), .radius = 12},
        Center{IconView{icon, size / 2}}};
}

View statItem(const QString& caption, const QString& value) {
    return Column{
        {.spacing = 2},
        Text{caption, bodySmall().withColor(hintColor(0.6)), oneLine},
        Text{value, titleMedium(), oneLine},
    };
}

View buildEmptyState() {
    return EmptyState{{
        .icon = filled(Icon::CreditCard),
        .title = texts().noPaymentMethods(),
        .hint = texts().addAPaymentMethodToGetStarted(),
    }};
}

} // namespace

View PaymentMethodsModal::build() {
    watch(*m_display);
    watch(*m_wallet);
    return Column{
        {.spacing = 16, .padding = 8},
        Row{
            {.spacing = 12},
            Expanded{Text{texts().paymentMethods(), {.size = 26, .weight = 800, .letterSpacing = -0.6}}},
            OrvantaButton{{
                .onPressed = action(&PaymentMethodsModal::addPaymentMethod),
                .icon = Icon::Plus,
                .height = 44,
                .tooltip = texts().addPaymentMethod(),
            }},
        },
        Expanded{buildBody()},
        OrvantaButton{{
            .label = texts().addPaymentMethod(),
            .onPressed = action(&PaymentMethodsModal::addPaymentMethod),
            .width = fill,
            .height = 50,
        }},
    };
}

View PaymentMethodsModal::buildBody() {
    if (m_isLoading)
        return Center{TilvanaLoadingIndicator{80}};
    if (m_methods.empty() && !m_walletLoaded)
        return Center{buildEmptyState()};
    return Scroll{Column{
        {.spacing = 20},
        buildWalletCard(),
        buildPaymentDefaultsSection(),
        when(m_terms.isEnabled, buildNet3060Card()),
        when(!m_methods.empty(),
            Column{
                {.spacing = 12},
                OrvantaSectionHeader{{.title = texts().savedPaymentMethods(), .padding = 0}},
                each(m_methods, std::bind_front(&PaymentMethodsModal::buildPaymentMethodCard, this)),
            }),
    }};
}

View PaymentMethodsModal::buildPaymentDefaultsSection() {
    const auto row = [this](DefaultRow which, Glyph icon, const QString& title) {
        return OrvantaListTile::navigation({
            .title = title,
            .subtitle = resolveDefaultLabel(defaultOf(which), m_methods),
            .leading = IconView{icon},
            .onTap = action(&PaymentMethodsModal::chooseDefault, which),
        });
    };
    return OrvantaCard{
        {.padding = 16, .color = fillColor(pick(0.03, 0.06))},
        Column{
            OrvantaSectionHeader{
                {.title = texts().paymentDefaults(), .subtitle = texts().paymentDefaultsDescription()}},
            row(DefaultRow::Products, Icon::ShoppingBag, texts().defaultForProducts()),
            OrvantaDivider{},
            row(DefaultRow::Shipping, Icon::Car, texts().defaultForShipping()),
        },
    };
}

View PaymentMethodsModal::buildNet3060Card() {
    const double share = m_terms.utilization();
    const View bar = Responsive{[share](QSize size) -> View {
        return Box{
            {.height = 8, .color = fillColor(pick(0.08, 0.16)), .radius = 4},
            Row{Box{{.width = size.width() * share, .height = 8, .color = textColor(), .radius = 4}}},
        };
    }};
    return OrvantaCard{
        {.padding = 16, .color = fillColor(pick(0.03, 0.06))},
        Column{
            {.spacing = 14},
            Row{{.spacing = 12}, tintedSquare(Icon::Buildings), Text{texts().net3060Credit(), titleMedium()}},
            Row{
                Expanded{Text{texts().creditUtilization(), bodyMedium()}},
                Text{m_terms.utilizationText(), titleSmall()},
            },
            bar,
            Row{
                {.spacing = 12},
                Expanded{statItem(texts().available(), '$' + m_display->formatNumber(m_terms.available, 0))},
                Expanded{statItem(texts().usedLabel(), '$' + m_display->formatNumber(m_terms.used, 0))},
                m_terms.daysUntilDue ? View{Expanded{statItem(texts().daysLeft(), *m_terms.daysUntilDue)}} : View{},
            },
        },
    };
}
