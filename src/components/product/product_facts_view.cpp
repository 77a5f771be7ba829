#include "components/product/product_facts_view.h"

#include "components/catalogue/category_rules.h"
#include "components/product/quantity_view.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

QColor surfaceColor(Interaction interaction) {
    return fillColor(interaction.isHovered ? 0.12 : pick(0.04, 0.07));
}

View priceLine(const Variant& variant, const DisplaySettings& display) {
    const TextStyle aside = bodySmall().withSize(14);
    return Row{
        {.spacing = 4, .cross = Cross::Baseline},
        Text{display.formatDollars(variant.price), titleMedium().withSize(22), oneLine},
        when(!variant.unit.isEmpty(), Text{'/' + variant.unit, aside, oneLine}),
        when(display.convertsPrices(), Text{" ≈ " + display.formatPrice(variant.price), aside, oneLine}),
    };
}

View variantChip(const QString& title, const QString& note, bool isChosen, Callback onTap) {
    const QColor ink = isChosen ? backgroundColor() : textColor();
    const Column label{
        {.spacing = 1},
        Text{title, titleSmall().withColor(ink), oneLine},
        Text{note, bodySmall().withColor(withAlpha(ink, 0.65)), oneLine},
    };
    return Pressable{
        {.onTap = onTap, .role = QAccessible::RadioButton, .isChecked = isChosen, .radius = borderRadiusMedium},
        [=](Interaction interaction) {
            return Box{
                {
                    .minWidth = 104,
                    .padding = {14, 10},
                    .color = isChosen ? textColor() : surfaceColor(interaction),
                    .radius = borderRadiusMedium,
                    .transition = {150ms},
                },
                label,
            };
        },
    };
}

QString stockText(const Variant& variant, const DisplaySettings& display) {
    if (variant.isSoldOut())
        return texts().outOfStock2();
    return variant.stock ? quantityText(*variant.stock, variant.unit, display) : texts().inStock();
}

View fact(Icon icon, const QString& caption, const QString& value) {
    return Expanded{Panel{Row{
        {.spacing = 10},
        IconView{icon, 20, hintColor(0.55)},
        Expanded{Column{Text{caption, bodySmall(), oneLine}, Text{value, titleSmall(), oneLine}}},
    }}};
}

} // namespace

View buildSection(const QString& title, View content) {
    return Column{{.spacing = 8}, Text{title, titleSmall().withSize(15)}, std::move(content)};
}

View buildLinkCard(View picture, const QString& title, const QString& subtitle, Callback onTap) {
    const Row content{
        {.spacing = 12},
        std::move(picture),
        Expanded{Column{
            {.spacing = 2},
            Text{title, titleSmall().withSize(15), oneLine},
            when(!subtitle.isEmpty(), Text{subtitle, bodySmall().withSize(13), oneLine}),
        }},
        when(onTap != nullptr, IconView{Icon::CaretRight, 16, hintColor()}),
    };
    return Pressable{
        {.onTap = std::move(onTap), .radius = borderRadiusMedium},
        [content](Interaction interaction) {
            return Box{
                {
                    .padding = 10,
                    .color = surfaceColor(interaction),
                    .radius = borderRadiusMedium,
                    .transition = {150ms},
                },
                content,
            };
        },
    };
}

View buildProductHeading(const Product& product, const Variant& variant, const DisplaySettings& display) {
    const QString category = getCategoryLocalizedName(variant.category, display.resolveLanguage());
    const QString description = product.record["description"].textOr().trimmed();
    const Row labels{
        {.spacing = 6},
        when(!category.isEmpty(), StatusPill{category, textColor(), Icon::Tag}),
        when(variant.isOrganic, StatusPill{texts().organic(), Tones::green, Icon::Leaf}),
    };
    return Column{
        {.spacing = 8},
        when(!category.isEmpty() || variant.isOrganic, labels),
        Text{
            product.name.isEmpty() ? texts().unknownProduct() : product.name,
            titleLarge().withSize(28).withLineHeight(1.2),
        },
        when(variant.price > 0, priceLine(variant, display)),
        when(!description.isEmpty(), Text{description, {.size = 15, .color = hintColor(0.7), .lineHeight = 1.45}}),
    };
}

View buildVariantChoice(ProductChoice& choice, const DisplaySettings& display) {
    if (choice.variants().size() == 1 && choice.variant().title.isEmpty())
        return {};
    Views chips;
    for (const Variant& variant : choice.variants()) {
        const QString numbered = texts().variantNumber(std::ssize(chips) + 1);
        const QString note = variant.canBeOrdered() ? display.formatDollars(variant.price)
                                                    : objectionText(variant.suggestedQuantity(), variant, display);
        chips.push_back(variantChip(variant.title.isEmpty() ? numbered : variant.title, note,
            &variant == &choice.variant(), choice.action(&ProductChoice::selectVariant, variant.variantIdx)));
    }
    return buildSection(texts().variant(), Wrap{{.spacing = 8, .lineSpacing = 8}, chips});
}

View buildProductFacts(const Product& product, const Variant& variant, const DisplaySettings& display) {
    const QString minimum = quantityText(variant.minOrder, variant.unit, display);
    const Row supply{
        {.spacing = 8},
        fact(Icon::Package, texts().available(), stockText(variant, display)),
        when(variant.minOrder > 0, fact(Icon::ShoppingCart, "Min. " + texts().quantity(), minimum)),
    };
    const Row origin{
        {.spacing = 8},
        when(!product.city.isEmpty(), fact(Icon::MapPin, texts().location(), product.city)),
        when(!product.incoterm.isEmpty(), fact(Icon::ArrowsLeftRight, texts().incoterm(), product.incoterm)),
    };
    return Column{{.spacing = 8}, supply, when(!product.city.isEmpty() || !product.incoterm.isEmpty(), origin)};
}
