#include "services/design/orvanta_list_tile.h"

#include "services/design/orvanta_switch.h"
#include "services/design/orvanta_theme.h"

using namespace OrvantaTheme;

namespace {

using Options = OrvantaListTile::Options;

constexpr TextStyle plainTitle{.size = 14, .weight = 600, .letterSpacing = -0.25};
constexpr TextStyle lighterTitle{.size = 14, .weight = 500, .letterSpacing = -0.2};

View leadingBox(View leading, QColor ink) {
    return Box{
        {
            .width = 28,
            .height = 28,
            .margin = {0, 0, 10, 0},
            .align = Qt::AlignCenter,
            .color = pick(withAlpha(ink, 0.1), Colors::transparent),
            .radius = 7,
        },
        std::move(leading),
    };
}

View describe(const Options& tile, const TextStyle& titleStyle, double trailingGap = 8) {
    const bool isFilled = tile.backgroundColor.isValid();
    const QColor ink = isFilled ? OrvantaListTile::contrastColor(tile.backgroundColor) : textColor();
    const View row = Box{
        {
            .padding = tile.padding == Insets{12} ? Insets{10, 8} : tile.padding,
            .color = isFilled ? tile.backgroundColor : Colors::transparent,
            .radius = tile.borderRadius.value_or(10),
            .transition = {200ms, Curves::easeInOut},
        },
        Row{
            tile.leading ? leadingBox(tile.leading, ink) : View{},
            Expanded{Column{
                {.spacing = 2},
                Text{tile.title, titleStyle.withColor(tile.titleColor.isValid() ? tile.titleColor : ink)},
                when(!tile.subtitle.isEmpty(),
                    Text{tile.subtitle, bodySmall().withColor(withAlpha(ink, 0.6)), oneLine}),
            }},
            tile.trailing ? Padding{{trailingGap, 0, 0, 0}, tile.trailing} : View{},
        },
    };
    if (!tile.onTap)
        return row;
    return HoverableTile{
        {
            .onTap = enabledIf(tile.isEnabled, tile.onTap),
            .role = tile.isSelected ? QAccessible::RadioButton : QAccessible::Button,
            .isChecked = tile.isSelected,
            .radius = tile.borderRadius.value_or(8),
        },
        row,
    };
}

} // namespace

OrvantaListTile::OrvantaListTile(const Options& options) : View(describe(options, plainTitle)) {}

View OrvantaListTile::navigation(Options options) {
    options.trailing = IconView{Icon::CaretRight, 14, fillColor(0.3)};
    return describe(options, lighterTitle, 0);
}

View OrvantaListTile::toggle(Options options, bool value, std::function<void(bool)> onChanged) {
    options.trailing =
        OrvantaSwitch{{.name = options.title, .value = value, .onChanged = std::move(onChanged), .height = 36}};
    options.onTap = nullptr;
    if (options.padding == Insets{12} || options.padding == Insets{12, 8})
        options.padding = {10, 6};
    return describe(options, lighterTitle);
}

QColor OrvantaListTile::contrastColor(const QColor& background) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(background.redF()) + 0.7152 * linear(background.greenF()) + 0.0722 * linear(background.blueF());
    return luminance > 0.4 ? Colors::black : Colors::white;
}

HoverableTile::HoverableTile(Pressable::Options options, View child)
    : View(Padding{
          {4, 0},
          Pressable{
              options,
              [radius = options.radius, child](Interaction interaction) {
                  const QColor tint = fillColor(interaction.isHovered ? pick(0.04, 0.05) : 0);
                  return Box{{.color = tint, .radius = radius, .transition = {120ms}}, child};
              },
          },
      }) {}
