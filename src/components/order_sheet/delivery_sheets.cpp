#include "components/order_sheet/order_sheet_slots.h"
#include "components/order_sheet/order_sub_sheets.h"
#include "components/orders/coordinate_rules.h"
#include "components/orders/order_rules.h"
#include "components/orders/order_sheet_style.h"
#include "components/orders/quantity_rules.h"
#include "services/design/detail_rows.h"
#include "services/design/orvanta.h"
#include "services/design/picture_view.h"
#include "utils/joining.h"
#include "utils/letter_case.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

QColor ink() {
    return isLight() ? Colors::black : Colors::white;
}

View tintedRow(Glyph icon, const QString& title, const QString& subtitle, bool isInverted) {
    const View box = isInverted ? Style::iconBox(icon, 40, ink(), isLight() ? Colors::white : Colors::black)
                                : Style::iconBox(icon, 40);
    return OrvantaListTile{{.title = title, .subtitle = subtitle, .leading = box}};
}

View deliveryInformation(const Json& order, const PerOrderParts& parts, const QDateTime& now) {
    const QString status = statusOf(order);
    const Json received = order["received_date"];
    const bool isDelivered = status == "delivered" && !received.isNull();
    const Json shipped = order["shipped_date"];
    return Column{
        {.spacing = 8},
        OrvantaSectionHeader{{.title = texts().t("delivery_information_1")}},
        isDelivered ? View{OrvantaCard{{.color = withAlpha(ink(), 0.08)},
                          tintedRow(Icon::Check, formatSheetDate(received), texts().t("delivered"), true)}}
                    : View{OrvantaCard{
                          tintedRow(Icon::Clock, deliveryCountdown(order, now), texts().estimatedDelivery(), false)}},
        when(status != "delivered" && !shipped.isNull(),
            OrvantaCard{OrvantaListTile{{
                .title = formatSheetDate(shipped),
                .subtitle = texts().shippedDate(),
                .leading = IconView{Icon::Package, 18, hintColor(0.6)},
            }}}),
        buildShippingStatusRow(parts),
        when(status != "completed" && hasAssignedDriver(order), buildLiveLocationButton(order)),
    };
}

/// The first candidate whose text is neither blank nor "null".
QString pick(const Json& map, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const QString text = map[key].textOr().trimmed();
        if (!text.isEmpty() && text.compare("null", Qt::CaseInsensitive) != 0)
            return text;
    }
    return {};
}

View addressSection(const Json& address) {
    const QString recipient = pick(address, {"name", "full_name", "username", "first_name", "user_name"});
    const QString street = joinPresent({pick(address, {"street", "address_line1", "line1", "address", "full_address"}),
                                           pick(address, {"house_number", "houseNo"})},
        " ");
    const QString city = pick(address, {"city", "town"});
    const QString postalCode = pick(address, {"zipCode", "zip_code", "postal_code", "postalCode", "zip", "plz"});
    const QString country = pick(address, {"country"});
    const auto row = [](Glyph icon, const QString& value, const QString& label) {
        return OrvantaListTile{{.title = value, .subtitle = label, .leading = IconView{icon, 18, hintColor(0.6)}}};
    };
    const bool isEmpty = street.isEmpty() && city.isEmpty() && postalCode.isEmpty() && country.isEmpty();
    return Column{
        {.spacing = 12},
        Text{allCaps(texts().deliveryAddress()), {.size = 24, .weight = 800, .letterSpacing = -0.5}},
        isEmpty ? View{OrvantaCard{row(Icon::Warning, texts().addressInformationNotAvailable(), {})}}
                : View{OrvantaCard{DividedColumn{{
                      when(!recipient.isEmpty(), row(Icon::User, recipient, texts().recipient())),
                      when(!street.isEmpty(), row(Icon::MapPin, street, texts().t("street"))),
                      when(!city.isEmpty() || !postalCode.isEmpty(),
                          row(Icon::Building, joinPresent({postalCode, city}, " "), texts().t("city"))),
                      when(!country.isEmpty(), row(Icon::Flag, country, texts().t("country"))),
                  }}}},
    };
}

View trackingSection(const Json& order) {
    const QString number = order["tracking_number"].textOr();
    return Column{
        {.spacing = 8},
        OrvantaSectionHeader{{.title = texts().trackingInformation()}},
        OrvantaCard{Padding{{12, 6}, CopyRow{texts().trackingNumber(), number, "Tracking number copied"}}},
    };
}

View itemPicture(const QString& source) {
    const View bag = Box{{.align = Qt::AlignCenter}, IconView{Icon::ShoppingBag, 20, withAlpha(ink(), 0.38)}};
    return Box{
        {.width = 44,
            .height = 44,
            .color = isLight() ? withAlpha(Colors::black, 0.04) : argb(0xFF1C1C1E),
            .radius = 12},
        source.isEmpty() ? bag
                         : View{PictureView{{.source = source, .decodeSize = 96, .radius = 12, .placeholder = bag}}},
    };
}

View itemRow(const OrderSession& session, const Json& item) {
    const QString name = item.first({"name", "product_name", "title"}).textOr(texts().t("unknown_product"));
    const double quantity = parseQuantity(item.first({"quantity", "qty", "amount"}));
    return OrvantaListTile{{
        .title = name,
        .subtitle = texts().qtyWithUnit(QString::number(quantity, 'f', 2), itemUnit(item)),
        .leading = itemPicture(item["image_url"].textOr()),
        .trailing = Text{session.money(parseSheetPrice(item["price"])),
            {.size = 15, .weight = 700, .letterSpacing = -0.3}, oneLine},
    }};
}

View incotermCard(const ShippingCharge& shipping) {
    const bool buyerPays = shipping.buyerPaysShipping();
    const QColor tone = buyerPays ? argb(0xFFFF9500) : textColor();
    return OrvantaCard{OrvantaListTile{{
        .title = shipping.incoterm()->toUpper(),
        .subtitle = texts().incoterm(),
        .leading = Style::iconBox(Icon::Hammer, 40),
        .trailing = Box{{.padding = {10, 5}, .color = withAlpha(tone, 0.12), .radius = 20},
            Text{buyerPays ? texts().buyerPaysShipping() : texts().t("seller_pays_shipping"),
                {.size = 11, .weight = 700, .color = tone}, oneLine}},
    }}};
}

double certificateFee(const Json& fee) {
    if (fee.isNumber())
        return *fee.number();
    return fee.isString() ? Json{fee.string()->trimmed()}.toNumber().value_or(0) : 0;
}

View certificateBlock(const OrderSession& session, const Json& order) {
    const double fee = certificateFee(order["cleaning_certificate_fee"]);
    return Box{
        {.padding = 20},
        Column{
            {.spacing = 16},
            Row{
                {.spacing = 12},
                Style::iconBox(Icon::SealCheck, 48, withAlpha(textColor(), 0.10)),
                Expanded{Column{
                    Text{texts().t("cleaning_certificate"), {.size = 18, .weight = 700, .letterSpacing = -0.3}},
                    Text{texts().requiredForThisDelivery(), {.size = 13, .color = hintColor(0.6)}},
                }},
                Box{{.padding = {10, 5},
                        .color = backgroundColor(),
                        .radius = 25,
                        .border = {withAlpha(textColor(), 0.12)}},
                    Row{{.spacing = 4}, IconView{Icon::Check, 16},
                        Text{texts().badgeIncluded(), {.size = 12, .weight = 700}, oneLine}}},
            },
            Box{{.padding = 14, .color = withAlpha(textColor(), 0.06), .radius = 25},
                Row{{.spacing = 10, .cross = Cross::Start}, IconView{Icon::Info, 18},
                    Expanded{Text{
                        texts().yourDeliveryVehicleWillBeProfessionallyClean(), {.size = 13, .lineHeight = 1.4}}}}},
            when(fee > 0,
                Box{{.padding = 14, .color = withAlpha(textColor(), 0.08), .radius = 25},
                    Row{Expanded{Text{texts().certificateFee(), {.size = 14}}},
                        Text{session.money(fee), {.size = 16, .weight = 700}, oneLine}}}),
        },
    };
}

/// A sheet about the order that the order sheet shows, drawn as the order sheet is: from the order and its owners as
/// they stand, so that a refresh or a charge shows at once. It belongs to the member it was opened for and closes once
/// the order sheet shows another, or closes.
class FollowingOrderSheet final : public Sheet {
public:
    using Describe = View (*)(const OrderSession& session, const PerOrderParts& parts, const QDateTime& now);

    FollowingOrderSheet(std::shared_ptr<OrderSession> session, PerOrderParts parts, Describe describe)
        : m_session(std::move(session)), m_parts(std::move(parts)), m_describe(describe) {}

    void follow(Subscription following) { m_following = std::move(following); }

    View build() override {
        watch(*m_session);
        watch(*m_parts.shipping);
        return m_describe(*m_session, m_parts, Clock::now());
    }

private:
    const std::shared_ptr<OrderSession> m_session;
    const PerOrderParts m_parts;
    const Describe m_describe;
    Subscription m_following;
};

void openFollowing(std::shared_ptr<OrderSession> session, PerOrderParts parts, FollowingOrderSheet::Describe describe) {
    const auto sheet = std::make_shared<FollowingOrderSheet>(std::move(session), parts, describe);
    sheet->follow(closeWhenNotShown(*parts.shipping, sheet));
    OrvantaBottomSheet::open(sheet);
}

View deliveryContent(const OrderSession& session, const PerOrderParts& parts, const QDateTime& now) {
    const Json& order = session.order();
    return Scroll{{.padding = {16, 8, 16, 40}},
        Column{
            {.spacing = 16},
            deliveryInformation(order, parts, now),
            addressSection(deliveryAddressMap(order)),
            when(!order["tracking_number"].isNull(), trackingSection(order)),
        }};
}

View itemsContent(const OrderSession& session, const PerOrderParts& parts, const QDateTime&) {
    const Json& order = session.order();
    const Json::Array items = order["items"].items();
    Views rows;
    for (const Json& item : items)
        rows.push_back(itemRow(session, item));
    const ShippingCharge& shipping = *parts.shipping;
    return Scroll{{.padding = {16, 8, 16, 32}},
        Column{
            {.spacing = 10},
            OrvantaSectionHeader{{.title = texts().orderItemsCount(std::ssize(items))}},
            OrvantaCard{DividedColumn{rows}},
            shipping.incoterm() ? incotermCard(shipping) : View{},
            when(order["requires_cleaning_certificate"].isTrueOrOne()
                    || order["requires_cleaning_certificate"].string() == "1",
                certificateBlock(session, order)),
        }};
}

} // namespace

void showDeliverySheet(std::shared_ptr<OrderSession> session, PerOrderParts parts) {
    openFollowing(std::move(session), std::move(parts), deliveryContent);
}

void showItemsSheet(std::shared_ptr<OrderSession> session, PerOrderParts parts) {
    openFollowing(std::move(session), std::move(parts), itemsContent);
}
