#include "components/checkout/items/item_card_view.h"

#include "components/checkout/items/item_text_rules.h"
#include "services/design/choice_sheet.h"
#include "services/design/detail_rows.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_switch.h"
#include "utils/letter_case.h"
#include "utils/number_formatters.h"

using namespace OrvantaTheme;

namespace {

/// Their values are places in the list.
Choices addressChoices(const Json::Array& addresses, const Json& current) {
    Choices list{.title = texts().selectAddress(), .hasDivider = true};
    for (const Json& address : addresses) {
        const QString place = QString::number(list.choices.size());
        list.choices.push_back({
            .value = place,
            .label = formatAddressDisplay(address),
            .icon = Icon::MapPin,
            .subtitle = address["country"].textOr(),
        });
        if (address == current)
            list.selectedValue = place;
    }
    return list;
}

Task<> showAddressSelectionSheet(std::shared_ptr<Basket> basket, qsizetype index, Json current) {
    const Json::Array addresses = basket->userAddresses;
    if (const auto place = co_await askChoice([=] { return addressChoices(addresses, current); }))
        basket->selectAddress(index, addresses[place->toInt()]);
}

View buildItemAddressSelector(const std::shared_ptr<Basket>& basket, qsizetype index, const Json& address) {
    if (basket->isLoadingAddresses)
        return Center{TilvanaLoadingIndicator{}};
    if (basket->userAddresses.empty())
        return Panel{Text{texts().noAddressesAvailablePleaseAddOne(), bodyMedium().withColor(hintColor())}};
    return OrvantaListTile::navigation({
        .title = address.isNull() ? texts().selectDeliveryAddress1() : formatAddressDisplay(address),
        .subtitle = address["country"].textOr(),
        .leading = IconView{Icon::MapPin},
        .onTap = [=] { spawn(showAddressSelectionSheet(basket, index, address)); },
        .isEnabled = basket->isEditable(index),
    });
}

View buildItemShippingSelector(const Json& product) {
    const QString code = incotermOf(product);
    return Panel{Column{
        {.spacing = 8},
        Row{
            {.spacing = 8},
            IconView{Icon::Package, 18},
            Expanded{Text{texts().shippingTerms(), titleSmall()}},
            Box{
                {.padding = {10, 4}, .color = textColor(), .radius = fill},
                Text{code, {.size = 12, .weight = 700, .color = backgroundColor(), .letterSpacing = 1.2}, oneLine},
            },
        },
        Text{describeIncoterm(code), bodySmall().withSize(13)},
    }};
}

View certificateDetails(const PricedLine& line) {
    const double fee = line.certificateFee().toNumber().value_or(0);
    if (!line.wantsCertificate) {
        const QString offer = fee > 0 ? "Optional cleaning certificate (+$" + formatFixed(fee) + ')'
                                      : texts().optionalCleaningCertificateAvailable();
        return Row{
            {.spacing = 6, .padding = {14, 0}},
            IconView{Icon::Info, 14, hintColor(0.6)},
            Text{offer, bodySmall()},
        };
    }
    const View feeLine = Row{
        {.spacing = 6},
        IconView{Icon::CurrencyCircleDollar, 16, Tones::green},
        Text{"Additional fee: $" + formatFixed(fee), titleSmall().withSize(13).withColor(Tones::green)},
    };
    return OrvantaNotice{{
        .icon = filled(Icon::SealCheck),
        .title = texts().cleaningRequired(),
        .text = line.product["cleaning_certificate_description"]
            .textOr(texts().driverMustCleanAndSanitizeTheTransportVehic()),
        .tone = Tones::green,
        .footer = when(fee > 0, feeLine),
    }};
}

View buildCleaningCertificateSelector(Basket& basket, qsizetype index, const PricedLine& line) {
    OrvantaSwitch::Options toggle{.name = texts().cleaningCertificate(), .value = line.wantsCertificate};
    if (basket.isEditable(index))
        toggle.onChanged = basket.action(&Basket::selectCertificate, index);
    return Column{
        {.spacing = 6},
        OrvantaListTile{{
            .title = texts().cleaningCertificate(),
            .subtitle = texts().requireVehicleCleaningBeforeTransport(),
            .leading = IconView{Icon::Sparkle, 20, line.wantsCertificate ? Tones::green : hintColor(0.6)},
            .trailing = OrvantaSwitch{toggle},
            .padding = {14, 6, 0, 6},
        }},
        certificateDetails(line),
    };
}

View priceHeading(const Quote& quote, const PricedLine& line) {
    return Row{
        {.spacing = 16, .cross = Cross::Start},
        Expanded{Column{
            {.spacing = 2},
            Text{titleOf(line), titleMedium().withWeight(700)},
            Text{texts().pricePerUnit(quote.formatCurrency(line.unitPrice)), bodySmall().withSize(13)},
            Text{"Quantity: " + formatFixed(line.quantity), bodySmall().withSize(13)},
        }},
        Column{
            {.cross = Cross::End},
            Text{quote.formatCurrency(line.subtotal()), titleLarge()},
            Text{texts().subtotal(), bodySmall()},
        },
    };
}

View subheading(const QString& title) {
    return Text{allCaps(title), {.size = 12, .weight = 700, .color = hintColor(0.6), .letterSpacing = 0.4}};
}

} // namespace

View itemCard(const std::shared_ptr<Basket>& basket, const Quote& quote, qsizetype index) {
    const PricedLine& line = quote.lines[index];
    const bool hasShipping = line.shippingCost > 0;
    const TextStyle noteStyle{.size = 12, .color = hintColor(0.6), .isItalic = true};
    return Box{
        {.padding = 14, .radius = borderRadiusLarge, .border = {fillColor(pick(0.1, 0.16))}},
        Column{
            {.spacing = 10},
            priceHeading(quote, line),
            OrvantaDivider{Insets{0}},
            subheading(texts().deliveryAddress()),
            buildItemAddressSelector(basket, index, line.address),
            subheading(texts().shippingMethod()),
            buildItemShippingSelector(line.product),
            line.offersCertificate() ? buildCleaningCertificateSelector(*basket, index, line) : View{},
            when(hasShipping, DetailRow{texts().shippingCost(), quote.formatCurrency(line.shippingCost)}),
            OrvantaDivider{Insets{0}},
            Panel{DetailRow{texts().itemTotal(), quote.formatCurrency(line.subtotal()), {.isEmphasized = true}}},
            when(hasShipping, Text{texts().shippingWillBeCalculatedAndAddedAtFinalChe(), noteStyle, centered}),
        },
    };
}
