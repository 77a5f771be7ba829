#include "services/design/sheet_panel.h"

#include "services/design/orvanta_theme.h"
#include "services/design/sheet_frame.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"

using namespace OrvantaTheme;

namespace {

View tabChip(const SheetEntry& entry, bool isSelected, Callback onTap) {
    const QColor ink = isSelected ? backgroundColor() : fillColor(pick(0.54, 0.7));
    const QString title = entry.options.sheetTitle;
    const Callback onClose = dismissalOf(entry);
    const View content = Row{
        {.spacing = 6},
        IconView{filled(Icon::Cards), 15, ink},
        Box{
            {.maxWidth = onClose ? 152.0 : 176.0},
            Text{title, {.size = 12.5, .weight = isSelected ? 700 : 500, .color = ink}, oneLine},
        },
        when(onClose != nullptr,
            Pressable{
                {.onTap = onClose, .name = texts().close() + ' ' + title, .radius = 4},
                IconView{Icon::X, 12, ink},
            }),
    };
    return Pressable{
        {.onTap = std::move(onTap), .role = QAccessible::PageTab, .isChecked = isSelected},
        [=](Interaction interaction) {
            const double tint = interaction.isPressed ? 0.16 : interaction.isHovered ? 0.11 : 0.04;
            return Box{
                {
                    .padding = {12, 8},
                    .color = isSelected ? textColor() : fillColor(tint),
                    .radius = 10,
                    .transition = {180ms, Curves::easeOut},
                },
                content,
            };
        },
    };
}

View page(const SheetEntry& entry) {
    return BannerArea{SheetKeys{
                          entry,
                          Column{
                              Row{{.padding = {2, 4, 4, 0}}, MacOSCloseButton{dismissalOf(entry)}},
                              Expanded{Padding{{14, 4, 14, 14}, Screen{entry.sheet}}},
                          },
                      }}
        .keyed(entry.id);
}

class PanelState : public LocalState<std::monostate> {
public:
    void initState() override { m_stack.setPanelAttached(true); }
    void dispose() override { m_stack.setPanelAttached(false); }

    View build() override {
        watch(m_stack);
        const auto& entries = m_stack.entries();
        if (entries.empty())
            return Center{IconView{Icon::SidebarSimple, 44, fillColor(pick(0.26, 0.24))}};
        return Column{
            when(entries.size() > 1, tabStrip()),
            Expanded{Pages{m_stack.selectedIndex(), each(entries, page)}},
        };
    }

private:
    View tabStrip() {
        Views chips;
        for (int index = 0; const SheetEntry& entry : m_stack.entries()) {
            const auto select = [this, index] { m_stack.select(index); };
            chips.push_back(tabChip(entry, index++ == m_stack.selectedIndex(), select).keyed(entry.id));
        }
        return Scroll{{.axis = Axis::Horizontal, .padding = {14, 8}}, Row{{.spacing = 6}, chips}};
    }

    TilvanaDesktopSheetStackController& m_stack = TilvanaDesktopSheetStackController::instance();
};

} // namespace

TilvanaDesktopSheetPanelHost::TilvanaDesktopSheetPanelHost() : View(Screen::local<PanelState>({})) {}
