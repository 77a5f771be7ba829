#include "services/design/orvanta_card.h"

#include "utils/letter_case.h"

using namespace OrvantaTheme;

namespace {

View tappable(const OrvantaCard::Options& card, View content) {
    const Radius radius = card.borderRadius;
    return Padding{
        {6, 0},
        Pressable{
            {.onTap = card.onTap, .name = card.name, .radius = radius},
            [=](Interaction interaction) {
                const QColor tint = fillColor(interaction.isHovered ? 0.04 : 0);
                return Stack{
                    content,
                    Box{{.color = tint, .radius = radius, .transition = {120ms}, .ignoresPointer = true}},
                };
            },
        },
    };
}

View describe(const OrvantaCard::Options& card, View child) {
    const View content = Box{
        {
            .width = card.width,
            .height = card.height,
            .margin = card.margin,
            .padding = card.padding,
            .color = card.color,
            .radius = card.borderRadius,
        },
        std::move(child),
    };
    return card.onTap ? tappable(card, content) : content;
}

} // namespace

OrvantaCard::OrvantaCard(View child) : OrvantaCard({}, std::move(child)) {}

OrvantaCard::OrvantaCard(const Options& options, View child) : View(describe(options, std::move(child))) {}

View OrvantaCard::elevated(View child) {
    return OrvantaCard{{.padding = 16}, std::move(child)};
}

View OrvantaCard::transparent(View child) {
    return OrvantaCard{{.padding = {20, 16, 20, 20}}, std::move(child)};
}

OrvantaSectionHeader::OrvantaSectionHeader(const Options& options)
    : View(Row{
          {.padding = options.padding == Insets{0, 0, 0, 12} ? Insets{0, 0, 0, 8} : options.padding},
          options.leading,
          when(bool{options.leading}, Gap{8}),
          Expanded{Column{
              {.spacing = 2},
              Text{allCaps(options.title), titleMedium()},
              when(!options.subtitle.isEmpty(), Text{options.subtitle, bodySmall()}),
          }},
          options.trailing,
      }) {}

OrvantaDivider::OrvantaDivider(Insets margin)
    : View(Box{{.width = fill, .height = 1, .margin = margin, .color = fillColor(0.06), .radius = 1}}) {}

View OrvantaDivider::spaced() {
    return OrvantaDivider{Insets{0, 16}};
}
