#include "services/design/orvanta_bottom_sheet.h"

#include "services/design/desktop_sheet_navigator.h"
#include "services/design/orvanta_theme.h"
#include "services/design/sheet_panel.h"
#include "services/design/side_route.h"
#include "services/design/top_notification.h"

namespace {

TilvanaDesktopSheetStackController& stack() {
    return TilvanaDesktopSheetStackController::instance();
}

} // namespace

void Sheet::close() {
    stack().close(*this);
}

void Sheet::closeIfSideRoute() {
    if (stack().isSideRoute(*this))
        close();
}

void Sheet::bringToFront() {
    const auto& tabs = stack().entries();
    const auto tab = std::ranges::find(tabs, this, [](const SheetEntry& entry) { return entry.sheet.get(); });
    if (tab != tabs.end())
        stack().select(static_cast<int>(tab - tabs.begin()));
}

bool Sheet::isOpen() const {
    return stack().isTab(*this) || stack().isSideRoute(*this);
}

Task<> OrvantaBottomSheet::show(std::shared_ptr<Sheet> sheet, SheetOptions options) {
    return stack().pushSheet(std::move(sheet), std::move(options));
}

void OrvantaBottomSheet::open(std::shared_ptr<Sheet> sheet, SheetOptions options) {
    spawn(show(std::move(sheet), std::move(options)));
}

void OrvantaBottomSheet::closeAll() {
    stack().closeAll();
}

View OrvantaBottomSheet::buildDesktopPanelHost(double width) {
    return Box{
        {.width = width, .height = fill, .color = OrvantaTheme::backgroundColor()},
        TilvanaDesktopSheetPanelHost{},
    };
}

OrvantaWindow::OrvantaWindow(View content) : View(BannerArea{SideRouteHost{std::move(content)}}) {}
