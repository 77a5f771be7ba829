#pragma once

#include "toolkit/views.h"

/// Where a sheet opens. Only a screen that covers the panel chooses: what it opens would be hidden in a tab.
enum class SheetPlacement {
    /// A tab of the panel while there is one, else a side route.
    Automatic,
    /// A side route, also while the panel is there.
    SideRoute,
    /// The whole window, above the panel; it is closed through its own controls or Escape.
    FullPage,
};

struct SheetOptions {
    /// Of its tab; without one the tab is numbered.
    QString sheetTitle;
    /// Whether the user can close it without a decision.
    bool isDismissible = true;
    /// Of a side route; a tab fills the panel.
    double maxHeight = fill;
    /// The same, as a share of the window's height.
    double maxHeightShare = 1;
    SheetPlacement placement = SheetPlacement::Automatic;
};

/// The content of a sheet, and the handle through which it or its opener closes exactly this sheet.
/// Sheets are sibling tabs, not modal: any of them can close during any wait.
class Sheet : public State {
public:
    /// Does nothing when it is not open.
    void close();
    /// Ends a side route and leaves a tab of the panel open.
    void closeIfSideRoute();
    /// Selects its tab, if it has one.
    void bringToFront();
    bool isOpen() const;
};

/// A sheet that ends with a decision.
template <typename T>
class SheetWithResult : public Sheet {
public:
    using Result = T;

    void closeWith(Result result) {
        if (isOpen())
            m_result = std::move(result);
        close();
    }

    const std::optional<Result>& result() const { return m_result; }

private:
    std::optional<Result> m_result;
};

/// The one way to open a sheet: as a tab of the sheet panel while there is one, else as a side route.
namespace OrvantaBottomSheet {

/// Ends when the sheet has closed.
Task<> show(std::shared_ptr<Sheet> sheet, SheetOptions options = {});

/// Gives the sheet's result, or nothing when it was dismissed or the panel went.
template <std::derived_from<Sheet> S>
Task<std::optional<typename S::Result>> show(std::shared_ptr<S> sheet, SheetOptions options = {}) {
    co_await show(std::shared_ptr<Sheet>{sheet}, std::move(options));
    co_return sheet->result();
}

/// For an opener that does not wait.
void open(std::shared_ptr<Sheet> sheet, SheetOptions options = {});

/// Dismisses every open sheet, also those that the user cannot dismiss.
void closeAll();

/// The panel in which sheets open as tabs for as long as it is on screen.
View buildDesktopPanelHost(double width);

} // namespace OrvantaBottomSheet

/// The outermost view of a window: its content, with side routes and the banner above it.
struct OrvantaWindow : View {
    explicit OrvantaWindow(View content);
};
