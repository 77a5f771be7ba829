#include "components/orders/order_sheet_style.h"

#include "services/design/orvanta_theme.h"

using namespace OrvantaTheme;

namespace OrderSheetStyle {

View leadingIcon(Glyph glyph, QColor color) {
    return IconView{glyph, 22, color.isValid() ? color : withAlpha(textColor(), 0.92)};
}

View trailingChevron() {
    return IconView{Icon::CaretRight, 15, withAlpha(textColor(), 0.32)};
}

TextStyle sectionLabelStyle() {
    return {.size = 13, .weight = 600, .color = hintColor(0.52), .letterSpacing = -0.15};
}

View sectionLabel(const QString& text) {
    return Padding{{2, 2, 0, 10}, Text{text, sectionLabelStyle()}};
}

TextStyle subSheetTitleStyle() {
    return titleMedium().withSize(20).withWeight(700).withLetterSpacing(-0.55);
}

QColor surfaceMuted() {
    return withAlpha(textColor(), 0.08);
}

View badge(const QString& text) {
    return Box{
        {.padding = {10, 5}, .color = surfaceMuted(), .radius = 20},
        Text{text, {.size = 10, .weight = 800, .letterSpacing = 0.5}, oneLine},
    };
}

View iconBox(Glyph glyph, double size, QColor fill, QColor ink) {
    return Box{
        {.width = size,
            .height = size,
            .align = Qt::AlignCenter,
            .color = fill.isValid() ? fill : withAlpha(textColor(), 0.12),
            .radius = size >= 44 ? 12 : 10},
        IconView{glyph, size / 2, ink},
    };
}

View subSheetHeader(View icon, const QString& title, const QString& subtitle) {
    return Row{
        {.spacing = 12},
        std::move(icon),
        Expanded{Column{
            {.spacing = 2},
            Text{title, subSheetTitleStyle(), oneLine},
            Text{subtitle, {.size = 13, .color = hintColor(0.7)}, oneLine},
        }},
    };
}

} // namespace OrderSheetStyle
