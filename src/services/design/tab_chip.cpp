#include "services/design/tab_chip.h"

#include "services/design/orvanta_theme.h"
#include "services/localization/app_localizations.h"

using namespace OrvantaTheme;

namespace {

View content(const TabChip::Options& chip) {
    const QColor ink = chip.isActive ? backgroundColor() : fillColor(pick(0.54, 0.7));
    const TextStyle style{.size = 12.5, .weight = chip.isActive ? 700 : 500, .color = ink};
    const Pressable::Options cross{.onTap = chip.onClose, .name = texts().close() + ' ' + chip.label, .radius = 4};
    return Row{
        {.spacing = 6},
        IconView{chip.icon, 15, ink},
        Box{{.maxWidth = chip.onClose ? 152.0 : 176.0}, Text{chip.label, style, oneLine}},
        when(chip.onClose != nullptr, Pressable{cross, IconView{Icon::X, 12, ink}}),
    };
}

QColor fillOf(const TabChip::Options& chip, Interaction interaction) {
    if (chip.isDropTarget)
        return fillColor(0.2);
    return chip.isActive ? textColor() : fillColor(interaction.isPressed ? 0.16 : interaction.isHovered ? 0.11 : 0.04);
}

View describe(const TabChip::Options& chip) {
    Pressable::Options control{
        .onTap = chip.onTap,
        .role = QAccessible::PageTab,
        .isChecked = chip.isActive,
        .onDoubleTap = chip.onMenu,
    };
    if (chip.onMenu)
        control.onSecondaryTap = [onMenu = chip.onMenu](QPoint) { onMenu(); };
    // A strip scrolls when its tabs do not fit, and follows the one that becomes active.
    return KeptInView{
        chip.isActive,
        Pressable{
            control,
            [chip, content = content(chip)](Interaction interaction) {
                const Transition transition{180ms, Curves::easeOut};
                return Box{
                    {.padding = {12, 8}, .color = fillOf(chip, interaction), .radius = 10, .transition = transition},
                    content,
                };
            },
        },
    };
}

} // namespace

TabChip::TabChip(const Options& options) : View(describe(options)) {}
