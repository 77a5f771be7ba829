#include "components/shell/workspace.h"

#include "services/localization/app_localizations.h"

Workspace::Workspace(std::shared_ptr<Session> session) : m_session(std::move(session)) {}

std::vector<Page> Workspace::pages() const {
    if (m_session->isLoggedIn)
        return {Page::Home, Page::Orders, Page::Messages, Page::Favourites, Page::Account};
    return {Page::Home, Page::Account};
}

QString Workspace::labelOf(Page page) const {
    switch (page) {
    case Page::Home: return texts().home();
    case Page::Orders: return texts().orders();
    case Page::Messages: return texts().messages();
    case Page::Favourites: return texts().favorites();
    case Page::Account: break;
    }
    return m_session->isLoggedIn ? texts().account() : texts().profile();
}

Icon Workspace::iconOf(Page page) {
    constexpr std::array icons{Icon::House, Icon::FileText, Icon::ChatsCircle, Icon::Heart, Icon::User};
    return icons.at(static_cast<size_t>(page));
}

Page Workspace::pageOfTab(int tab) const {
    const auto available = pages();
    return available[std::min<size_t>(m_openTabs.at(tab), available.size() - 1)];
}

bool Workspace::isSplitMember(int tab) const {
    return m_split && (tab == m_split->leftTabIndex || tab == m_split->rightTabIndex);
}

void Workspace::showPage(Page page) {
    const auto available = pages();
    setState(m_openTabs[m_activeTabIndex], std::ranges::find(available, page) - available.begin());
}

void Workspace::selectTab(int tab) {
    if (exists(tab))
        setState(m_activeTabIndex, tab);
}

void Workspace::addTab() {
    const Page page = currentPage();
    m_openTabs.emplace_back();
    m_activeTabIndex = tabCount() - 1;
    showPage(page);
}

void Workspace::closeDesktopTab(int tab) {
    if (!exists(tab) || tabCount() == 1)
        return;
    m_openTabs.erase(m_openTabs.begin() + tab);
    m_activeTabIndex = std::min(m_activeTabIndex, tabCount() - 1);
    if (isSplitMember(tab))
        m_split.reset();
    if (m_split) {
        m_split->leftTabIndex -= m_split->leftTabIndex > tab;
        m_split->rightTabIndex -= m_split->rightTabIndex > tab;
    }
    changed();
}

void Workspace::startDesktopSplit(int draggedTab, int targetTab) {
    if (!exists(draggedTab) || !exists(targetTab) || draggedTab == targetTab)
        return;
    m_activeTabIndex = draggedTab;
    setState(m_split, Split{targetTab, draggedTab});
}

bool Workspace::splitWithOtherTab(int tab, Qt::Edge side) {
    const int other = tab == 0 ? 1 : 0;
    if (!exists(tab) || !exists(other))
        return false;
    setState(m_split, side == Qt::LeftEdge ? Split{tab, other} : Split{other, tab});
    return true;
}

void Workspace::exitSplit() {
    setState(m_split, std::nullopt);
}

void Workspace::moveDivider(double share) {
    if (m_split)
        setState(m_split->ratio, std::clamp(m_split->ratio + share, 0.25, 0.75));
}
