#include "components/catalogue/product_card_view.h"

#include "services/design/orvanta.h"
#include "services/design/picture_view.h"

using namespace OrvantaTheme;

namespace {

constexpr Radius topCorners{borderRadiusXL, borderRadiusXL, 0, 0};
constexpr Insets textPadding{10, 8};

QColor surfaceColor() {
    return pick(Colors::white, argb(0xFF111111));
}

View buildCardPlaceholder() {
    return Box{
        {.align = Qt::AlignCenter, .color = hintColor(0.05), .radius = topCorners},
        IconView{Icon::Leaf, 28, hintColor(0.15)},
    };
}

View picture(const Product& product) {
    return PictureView{
        {.source = product.imageUrl, .decodeSize = 420, .radius = topCorners, .placeholder = buildCardPlaceholder()}};
}

View heart(const ProductCard& card, double size, double iconSize, double inset) {
    if (!card.onToggleFavorite)
        return {};
    const Pressable::Options control{
        .onTap = card.onToggleFavorite,
        .name = texts().favorites() + ": " + card.product.name,
        .role = QAccessible::CheckBox,
        .isChecked = card.isFavorite,
        .radius = fill,
    };
    const IconView icon{{Icon::Heart, card.isFavorite}, iconSize, withAlpha(Colors::black, card.isFavorite ? 1 : 0.54)};
    return Positioned{
        {.top = inset, .right = inset},
        Pressable{control, Box{{.width = size, .height = size, .color = Colors::white, .radius = fill}, icon}},
    };
}

View organicBadge() {
    return Box{
        {.padding = {8, 3}, .color = withAlpha(Colors::black, 0.88), .radius = borderRadiusMedium},
        Text{"Organic", {.size = 9.5, .weight = 600, .color = Colors::white}},
    };
}

View priceLine(const ProductCard& card, const TextStyle& style) {
    return Row{
        {.spacing = 3, .cross = Cross::Baseline},
        Text{card.priceText, style, oneLine},
        when(!card.product.unit.isEmpty(), Text{'/' + card.product.unit, bodySmall().withSize(10), oneLine}),
    };
}

View sellerLine(const Product& product) {
    return Text{product.sellerName.isEmpty() ? "" : '@' + product.sellerName, bodySmall().withSize(10), oneLine};
}

/// A small icon and its text; nothing for an empty text.
View fact(Icon icon, QColor iconColor, const QString& text, const TextStyle& style) {
    return text.isEmpty() ? View{}
                          : Text{text, style, {.maxLines = 1, .leading = Text::Leading{icon, 10, iconColor, 3}}};
}

View originLine(const ProductCard& card) {
    const Product& product = card.product;
    const TextStyle style = bodySmall().withSize(11);
    if (card.categoryName.isEmpty())
        return fact(Icon::MapPin, hintColor(0.45), product.city, style);
    return Row{
        {.spacing = 5},
        Expanded{fact(Icon::Tag, hintColor(0.45), card.categoryName, style)},
        fact(Icon::MapPin, hintColor(0.35), product.city, style.withSize(10.5)),
    };
}

View supplyLine(const Product& product) {
    const TextStyle style = bodySmall().withSize(11);
    const auto above = [](qint64 threshold, qint64 value, const QString& pattern) {
        return value > threshold ? pattern.arg(value) : QString{};
    };
    const QString stock = product.isAlwaysAvailable ? "In stock" : above(0, product.totalStock, "%1 left");
    return Row{
        {.spacing = 6},
        fact(Icon::Package, textColor(), stock, style.withColor(textColor())),
        fact(Icon::ShoppingCart, hintColor(0.4), above(1, product.minOrder, "Min %1"), style),
        Spacer{},
        fact(Icon::Eye, hintColor(0.3), above(0, product.views, "%1"), style.withSize(10.5)),
    };
}

View wideCard(const ProductCard& card) {
    const Product& product = card.product;
    const Gradient shade{{Colors::transparent, argb(0x38000000)}, {0, 0.5}, {0, 1}};
    const QString incoterm = product.incoterm.isEmpty() ? "" : "Incoterm: " + product.incoterm;
    return OrvantaCard{
        {
            .padding = 0,
            .color = surfaceColor(),
            .borderRadius = borderRadiusXL,
            .onTap = card.onOpen,
            .name = product.name,
        },
        Column{
            Expanded{Stack{
                picture(product),
                Box{{.gradient = shade}},
                product.isOrganic ? Positioned{{.left = 8, .bottom = 8}, organicBadge()} : View{},
                heart(card, 30, 14, 7),
            }},
            Expanded{Column{
                {.spacing = 4, .padding = textPadding},
                Text{product.name, titleSmall().withLineHeight(1.2), {.maxLines = 4}},
                priceLine(card, titleSmall().withSize(15).withLetterSpacing(-0.3)),
                originLine(card),
                fact(Icon::ArrowsLeftRight, hintColor(0.45), incoterm, bodySmall().withSize(11)),
                supplyLine(product),
                Spacer{},
                sellerLine(product),
            }},
        },
    };
}

View compactCard(const ProductCard& card) {
    return Pressable{
        {.onTap = card.onOpen, .name = card.product.name, .radius = borderRadiusXL},
        Box{
            {.color = surfaceColor(), .radius = borderRadiusXL},
            Column{
                Expanded{Stack{picture(card.product), heart(card, 28, 13, 6)}},
                Column{
                    {.padding = textPadding},
                    Text{card.product.name, titleSmall(), {.maxLines = 2}},
                    Gap{4},
                    priceLine(card, titleSmall().withSize(14.5)),
                    Gap{2},
                    sellerLine(card.product),
                },
            },
        },
    };
}

} // namespace

View buildProductCard(const ProductCard& card) {
    return card.isWide ? wideCard(card) : compactCard(card);
}
