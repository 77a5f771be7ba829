#pragma once

#include "components/session/session.h"
#include "toolkit/view/graphics.h"

enum class Page { Home, Orders, Messages, Favourites, Account };

/// The tabs of the main area and the split view. A tab holds a page index: a position in pages().
class Workspace : public Model {
public:
    struct Split {
        int leftTabIndex = 0;
        int rightTabIndex = 0;
        double ratio = 0.5;
    };

    explicit Workspace(std::shared_ptr<Session> session);

    /// The pages of the sign-in state, in the order of the sidebar.
    std::vector<Page> pages() const;
    QString labelOf(Page page) const;
    static Icon iconOf(Page page);

    int tabCount() const { return static_cast<int>(m_openTabs.size()); }
    int activeTabIndex() const { return m_activeTabIndex; }
    /// A tab that holds an index beyond the pages of the sign-in state shows the last of them.
    Page pageOfTab(int tab) const;
    Page currentPage() const { return pageOfTab(m_activeTabIndex); }
    const std::optional<Split>& split() const { return m_split; }
    bool isSplitMember(int tab) const;

    /// In the active tab.
    void showPage(Page page);
    void selectTab(int tab);
    void addTab();
    void closeDesktopTab(int tab);

    /// A tab was dropped on another.
    void startDesktopSplit(int draggedTab, int targetTab);
    /// Puts the tab on one side and the first other tab on the other. False when there is none.
    bool splitWithOtherTab(int tab, Qt::Edge side);
    void exitSplit();
    void moveDivider(double share);

private:
    bool exists(int tab) const { return tab >= 0 && tab < tabCount(); }

    std::shared_ptr<Session> m_session;
    std::vector<int> m_openTabs{0};
    int m_activeTabIndex = 0;
    std::optional<Split> m_split;
};
