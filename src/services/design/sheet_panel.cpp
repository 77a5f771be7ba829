#include "services/design/sheet_panel.h"

#include "services/design/orvanta_theme.h"
#include "services/design/sheet_frame.h"
#include "services/design/tab_chip.h"
#include "services/design/top_notification.h"

#include <QPainter>

using namespace OrvantaTheme;

namespace {

void paintPlaceholder(QPainter& painter, QSizeF size) {
    painter.translate(qRound(size.width() / 2), qRound(size.height() / 2));
    painter.scale(-1, 1); // The icon has its bar on the left.
    paintGlyph(painter, Icon::SidebarSimple, {}, 44, fillColor(pick(0.26, 0.24)));
}

View page(const SheetEntry& entry) {
    return BannerArea{SheetKeys{
                          entry,
                          SheetKeys::Layer::Tab,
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
            return Canvas{paintPlaceholder};
        // A click on the strip or on a banner takes the focus out of the sheet; Escape still has to reach it.
        return FocusScope{
            {.onKey = dismissOnEscape(entries[m_stack.selectedIndex()])},
            Column{
                when(entries.size() > 1, tabStrip()),
                Expanded{Pages{m_stack.selectedIndex(), each(entries, page)}},
            },
        };
    }

private:
    View tabStrip() {
        Views chips;
        for (int index = 0; const SheetEntry& entry : m_stack.entries()) {
            const TabChip chip{{
                .label = entry.options.sheetTitle,
                .icon = filled(Icon::Cards),
                .isActive = index == m_stack.selectedIndex(),
                .onTap = [this, index] { m_stack.select(index); },
                .onClose = dismissalOf(entry),
            }};
            chips.push_back(chip.keyed(entry.id));
            ++index;
        }
        return Scroll{{.axis = Axis::Horizontal, .padding = {14, 8}}, Row{{.spacing = 6}, chips}};
    }

    TilvanaDesktopSheetStackController& m_stack = TilvanaDesktopSheetStackController::instance();
};

} // namespace

TilvanaDesktopSheetPanelHost::TilvanaDesktopSheetPanelHost() : View(Screen::local<PanelState>({})) {}
