#include "components/checkout/paying/payment_page.h"

#include "components/checkout/paying/card_payment_sheet.h"
#include "components/checkout/paying/card_preview_view.h"
#include "components/checkout/paying/paid_road_flow.h"
#include "components/checkout/paying/saved_methods_sheet.h"
#include "components/checkout/terms/net_payment_sheet.h"
#include "components/checkout/transfer/transfer_sheet.h"
#include "components/payment/saved_method_view.h"
#include "services/backend/api_service.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;
using enum PaymentMethod;

namespace {

struct Tile {
    QString title;
    QString subtitle;
    Glyph icon;
    QColor iconColor = fillColor(pick(0.45, 0.6));
};

Tile tileOf(PaymentMethod method) {
    constexpr QColor green = argb(0xFF388E3C);
    switch (method) {
    case SavedCard: return {texts().useSavedCard(), {}, Icon::CreditCard};
    case Wallet: return {texts().walletPayment1(), texts().walletBalance(), filled(Icon::CurrencyCircleDollar), green};
    case Card: return {texts().creditOrDebitCard(), texts().visaMastercardAmex(), Icon::CreditCard};
    case GooglePay: return {texts().googlePay(), texts().fastSecure(), Icon::CreditCard, argb(0xFF2196F3)};
    case Sepa: return {texts().sepaDirectDebit(), texts().bankAccount13Days(), filled(Icon::Buildings)};
    case Ach: return {texts().achDirectDebit(), texts().businessDaysLowerFees(), filled(Icon::Buildings), green};
    case Wire:
        return {texts().wireTransfer(), texts().sameOrNextBusinessDay(), Icon::ArrowsLeftRight, argb(0xFF512DA8)};
    case Net30: return {texts().net30(), texts().payWithin30DaysBusinessOnly(), Icon::Calendar, Tones::orange};
    case Net60: break;
    }
    return {texts().net60(), texts().payWithin60DaysBusinessOnly(), Icon::Calendar, Tones::orange};
}

View selectionMark() {
    return Box{
        {
            .padding = 10,
            .align = Qt::AlignTop | Qt::AlignRight,
            .radius = 16,
            .border = {withAlpha(Colors::white, 0.6), 2},
        },
        Box{
            {.width = 22, .height = 22, .align = Qt::AlignCenter, .color = Tones::green, .radius = fill},
            IconView{Icon::Check, 14, Colors::white},
        },
    };
}

/// A face as wide as the panel would push the methods out of view.
View faceSized(View face) {
    return Center{Box{{.width = fill, .maxWidth = 340}, std::move(face)}};
}

} // namespace

View PaymentPage::build() {
    watch(*m_parts.purchase);
    watch(*m_parts.payment);
    // Once a road has started, it is what pays, whatever was selected before.
    const PaymentSelection shown = m_parts.purchase->selection().value_or(m_parts.payment->selection());
    const bool showsPreview = shown.method == Card && m_parts.payment->selection().method == Card;
    return Scroll{
        {.padding = {6, 8, 6, 20}},
        Transform{
            {.opacity = canChoose() ? 1 : 0.55},
            Column{
                {.spacing = 24},
                buildPaymentMethodSelector(shown),
                buildSavedCardsSelector(shown),
                when(showsPreview, CardPreview{m_parts.payment->card}),
            },
        },
    };
}

View PaymentPage::buildPaymentMethodSelector(const PaymentSelection& shown) {
    return Column{
        {.spacing = 14},
        OrvantaSectionHeader{{
            .title = texts().paymentMethod(),
            .subtitle = texts().chooseHowYouWantToPay(),
            .leading = IconView{Icon::CreditCard, 22},
            .padding = 0,
        }},
        OrvantaListTile::navigation({
            .title = texts().useSavedPaymentMethod(),
            .subtitle = texts().cardSepaAchWireTransfer(),
            .leading = IconView{filled(Icon::CreditCard), 20, argb(0xFF42A5F5)},
            .onTap = action(&PaymentPage::showSavedPaymentMethodsSheet),
            .isEnabled = canChoose(),
        }),
        shown.saved ? buildSelectedPaymentCard(*shown.saved) : View{},
        when(!m_parts.payment->savedCards.empty(), buildGroup(texts().savedCards(), {SavedCard}, shown.method)),
        buildGroup(texts().instantPayment(), {Wallet, Card, GooglePay}, shown.method),
        buildGroup(texts().bankTransfer(), {Sepa, Ach, Wire}, shown.method),
        buildGroup(texts().paymentTermsB2b(), {Net30, Net60}, shown.method),
    };
}

View PaymentPage::buildGroup(const QString& title, std::initializer_list<PaymentMethod> methods,
    PaymentMethod selected) {
    return Column{
        {.spacing = 2},
        OrvantaSectionHeader{{.title = title, .padding = {0, 0, 0, 4}}},
        each(methods, [&](PaymentMethod method) { return buildPaymentOption(method, method == selected); }),
    };
}

View PaymentPage::buildPaymentOption(PaymentMethod method, bool isSelected) {
    const Tile tile = tileOf(method);
    return OrvantaListTile{{
        .title = tile.title,
        .subtitle = tile.subtitle,
        .leading = IconView{tile.icon, 20, isSelected ? backgroundColor() : tile.iconColor},
        .trailing = when(isSelected, IconView{filled(Icon::CheckCircle), 20, backgroundColor()}),
        .onTap = action(&PaymentPage::onMethodTapped, method),
        .isSelected = isSelected,
        .backgroundColor = isSelected ? textColor() : QColor{},
        .isEnabled = canChoose(),
    }};
}

View PaymentPage::buildSelectedPaymentCard(const SavedMethod& saved) {
    const View change = OrvantaButton{{
        .label = texts().useSavedCard(),
        .onPressed = action(&PaymentPage::showSavedPaymentMethodsSheet),
        .isSecondary = true,
        .width = fill,
        .height = 40,
    }};
    const View clear = OrvantaButton{{
        .onPressed = m_parts.payment->action(&PaymentChoice::clearSaved),
        .icon = Icon::X,
        .isSecondary = true,
        .height = 40,
        .tooltip = texts().clearAll(),
    }};
    return faceSized(Column{
        {.spacing = 10},
        SavedMethodFace{saved},
        when(canChoose(), Row{{.spacing = 8}, change, clear}),
    });
}

View PaymentPage::buildSavedCardsSelector(const PaymentSelection& shown) {
    if (shown.method != SavedCard || m_parts.payment->savedCards.empty())
        return {};
    const auto option = [&](const SavedMethod& card) {
        const bool isSelected = shown.saved && shown.saved->id == card.id;
        return faceSized(Pressable{
            {
                .onTap = enabledIf(canChoose(), m_parts.payment->action(&PaymentChoice::selectSaved, card)),
                .name = labelOf(card).title,
                .role = QAccessible::RadioButton,
                .isChecked = isSelected,
                .radius = 16,
            },
            Stack{SavedMethodFace{card}, when(isSelected, selectionMark())},
        });
    };
    return Column{
        {.spacing = 12},
        OrvantaSectionHeader{{.title = texts().selectSavedCard(), .padding = 0}},
        each(m_parts.payment->savedCards, option),
    };
}

Task<> PaymentPage::processPayment() {
    if (!canChoose())
        co_return;
    const PaymentSelection selection = m_parts.payment->confirm();
    if (termDaysOf(selection.method)) {
        // Terms are applied for in their own sheet, but only by a buyer who needs no approval.
        if (co_await m_parts.purchase->clearForPayment(m_parts.presenter) && mounted())
            onMethodTapped(selection.method);
        co_return;
    }
    const PaidRoad::Payment payment{selection, m_parts.payment->card, m_parts.terms->businessInfo};
    co_await m_parts.purchase->buy(std::make_shared<PaidRoad>(m_parts.purchase->parameters, m_parts.purchase->wallet(),
                                       payment),
        m_parts.presenter);
}

void PaymentPage::onMethodTapped(PaymentMethod method) {
    if (!canChoose())
        return;
    switch (method) {
    case Sepa:
    case Ach:
    case Wire: return OrvantaBottomSheet::open(std::make_shared<TransferSheet>(m_parts, method));
    case Net30:
    case Net60: return OrvantaBottomSheet::open(std::make_shared<NetPaymentSheetContent>(m_parts, method));
    case Card: OrvantaBottomSheet::open(std::make_shared<CardPaymentSheet>(m_parts)); [[fallthrough]];
    case SavedCard:
    case Wallet:
    case GooglePay: m_parts.payment->selectMethod(method);
    }
}

Task<> PaymentPage::showSavedPaymentMethodsSheet() {
    if (m_isLoadingSavedMethods)
        co_return;
    std::vector<SavedMethod> methods;
    QString problem = texts().noSavedPaymentMethods();
    try {
        const Busy busy{*this, m_isLoadingSavedMethods};
        for (const Json& record : co_await ApiService::getUserPaymentMethods())
            methods.push_back(readSavedMethod(record));
    } catch (const Failure&) {
        problem = texts().errorLoadingPaymentMethods();
    }
    if (!mounted() || !canChoose())
        co_return;
    if (methods.empty())
        co_return TopNotification::error(context(), problem);

    const auto chosen = co_await OrvantaBottomSheet::show(std::make_shared<SavedMethodsSheet>(methods));
    if (chosen && mounted() && canChoose() && m_parts.payment->selectSaved(*chosen))
        TopNotification::success(context(), texts().paymentMethodSelected(labelOf(*chosen).title));
}
