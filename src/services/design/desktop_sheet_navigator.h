#pragma once

#include "services/design/orvanta_bottom_sheet.h"

struct SheetEntry {
    QString id;
    std::shared_ptr<Sheet> sheet;
    SheetOptions options;
    Completer<> closed;
    /// A side route that has closed and still slides out.
    bool isLeaving = false;
};

/// The open sheets: the tabs of the panel and the side routes. Screens go through OrvantaBottomSheet and Sheet.
class TilvanaDesktopSheetStackController : public Notifier {
public:
    static TilvanaDesktopSheetStackController& instance();

    const std::vector<SheetEntry>& entries() const { return m_tabs; }
    const std::vector<SheetEntry>& sideRoutes() const { return m_sideRoutes; }
    int selectedIndex() const { return m_selectedIndex; }

    bool isTab(const Sheet& sheet) const;
    bool isSelectedTab(const Sheet& sheet) const;
    bool isSideRoute(const Sheet& sheet) const;

    Task<> pushSheet(std::shared_ptr<Sheet> sheet, SheetOptions options);
    void select(int index);
    void close(const Sheet& sheet);
    void closeAll();
    /// Forgets a side route that has slid out.
    void removeSideRoute(const QString& id);

    /// When the panel goes, every tab is dismissed.
    void setPanelAttached(bool isAttached);
    /// The window goes.
    void dismissSideRoutes();

private:
    std::vector<SheetEntry> m_tabs;
    std::vector<SheetEntry> m_sideRoutes;
    int m_selectedIndex = 0;
    int m_openedCount = 0;
    bool m_panelAttached = false;
};
