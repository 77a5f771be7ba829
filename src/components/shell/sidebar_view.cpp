#include "components/shell/sidebar_view.h"

#include "components/shell/logo_view.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

View buildSidebarItem(Workspace& workspace, Page page) {
    const bool isSelected = page == workspace.currentPage();
    const IconView icon{
        {Workspace::iconOf(page), isSelected}, 22, isSelected ? backgroundColor() : fillColor(pick(0.62, 0.72))};
    const Pressable::Options control{
        .onTap = workspace.action(&Workspace::showPage, page),
        .tooltip = workspace.labelOf(page),
        .role = QAccessible::RadioButton,
        .isChecked = isSelected,
    };
    return Pressable{
        control,
        [=](Interaction interaction) {
            const double tint = interaction.isPressed ? pick(0.08, 0.1) : interaction.isHovered ? 0.05 : 0;
            return Box{
                {
                    .padding = {0, 10},
                    .align = Qt::AlignCenter,
                    .color = isSelected ? textColor() : fillColor(tint),
                    .radius = 10,
                    .transition = {200ms, Curves::easeOutCubic},
                },
                icon,
            };
        },
    };
}

} // namespace

View buildMacOSSidebar(std::shared_ptr<Workspace> workspace) {
    return Builder{[workspace] {
        watch(*workspace);
        const Views items = each(workspace->pages(), [&](Page page) { return buildSidebarItem(*workspace, page); });
        return Column{
            Box{{.padding = {8, 32, 8, 10}, .align = Qt::AlignCenter}, tilvanaMark(36)},
            Expanded{Scroll{{.padding = {6, 18, 6, 14}, .showsBar = false}, Column{{.spacing = 4}, items}}},
        };
    }};
}
