#include "services/design/desktop_sheet_navigator.h"

namespace {

auto findOpen(auto& entries, const Sheet& sheet) {
    return std::ranges::find_if(entries,
        [&](const SheetEntry& entry) { return entry.sheet.get() == &sheet && !entry.isLeaving; });
}

void dismissAll(std::vector<SheetEntry>& entries) {
    for (const SheetEntry& entry : std::exchange(entries, {}))
        entry.closed.complete();
}

} // namespace

TilvanaDesktopSheetStackController& TilvanaDesktopSheetStackController::instance() {
    static TilvanaDesktopSheetStackController controller;
    return controller;
}

bool TilvanaDesktopSheetStackController::isTab(const Sheet& sheet) const {
    return findOpen(m_tabs, sheet) != m_tabs.end();
}

bool TilvanaDesktopSheetStackController::isSelectedTab(const Sheet& sheet) const {
    return !m_tabs.empty() && m_tabs[m_selectedIndex].sheet.get() == &sheet;
}

bool TilvanaDesktopSheetStackController::isSideRoute(const Sheet& sheet) const {
    return findOpen(m_sideRoutes, sheet) != m_sideRoutes.end();
}

Task<> TilvanaDesktopSheetStackController::pushSheet(std::shared_ptr<Sheet> sheet, SheetOptions options) {
    options.sheetTitle = options.sheetTitle.trimmed();
    if (options.sheetTitle.isEmpty())
        options.sheetTitle = "Sheet " + QString::number(m_tabs.size() + 1);
    const bool isTab = m_panelAttached && options.placement == SheetPlacement::Automatic;
    if (isTab)
        m_selectedIndex = static_cast<int>(m_tabs.size());
    auto& entries = isTab ? m_tabs : m_sideRoutes;
    entries.push_back({QString::number(++m_openedCount), std::move(sheet), std::move(options)});
    changed();
    return entries.back().closed.task();
}

void TilvanaDesktopSheetStackController::select(int index) {
    if (index < 0 || index >= std::ssize(m_tabs))
        return;
    m_selectedIndex = index;
    changed();
}

void TilvanaDesktopSheetStackController::close(const Sheet& sheet) {
    if (const auto tab = findOpen(m_tabs, sheet); tab != m_tabs.end()) {
        tab->closed.complete();
        m_tabs.erase(tab);
        m_selectedIndex = std::max<int>(0, std::min<int>(m_selectedIndex, std::ssize(m_tabs) - 1));
    } else if (const auto route = findOpen(m_sideRoutes, sheet); route != m_sideRoutes.end()) {
        route->closed.complete();
        route->isLeaving = true;
    }
    changed();
}

void TilvanaDesktopSheetStackController::closeAll() {
    while (!m_tabs.empty())
        close(*m_tabs.back().sheet);
    for (const SheetEntry& route : m_sideRoutes)
        close(*route.sheet);
}

void TilvanaDesktopSheetStackController::removeSideRoute(const QString& id) {
    std::erase_if(m_sideRoutes, [&](const SheetEntry& route) { return route.id == id; });
    changed();
}

void TilvanaDesktopSheetStackController::setPanelAttached(bool isAttached) {
    m_panelAttached = isAttached;
    if (!isAttached) {
        dismissAll(m_tabs);
        m_selectedIndex = 0;
    }
    changed();
}

void TilvanaDesktopSheetStackController::dismissSideRoutes() {
    dismissAll(m_sideRoutes);
    changed();
}
