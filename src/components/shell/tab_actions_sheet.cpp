#include "components/shell/tab_actions_sheet.h"

#include "services/design/orvanta.h"

namespace {

class TabActionsSheet : public Sheet {
public:
    TabActionsSheet(std::shared_ptr<Workspace> workspace, int tab)
        : m_workspace(std::move(workspace)), m_tab(tab), m_tabCount(m_workspace->tabCount()) {}

    void initState() override {
        // The sheet knows its tab by position, which another tab takes when one is closed from the strip.
        m_following = m_workspace->listen([this] {
            if (m_workspace->tabCount() < std::exchange(m_tabCount, m_workspace->tabCount()))
                close();
        });
    }

    View build() override {
        watch(*m_workspace);
        const auto open = m_workspace->action(&Workspace::selectTab, m_tab);
        const auto exitSplit = m_workspace->action(&Workspace::exitSplit);
        const auto closeTab = m_workspace->action(&Workspace::closeDesktopTab, m_tab);
        const auto split = [this](Qt::Edge side) { return action(&TabActionsSheet::split, side); };
        return Scroll{Column{
            OrvantaListTile::navigation(item(texts().openTab(), filled(Icon::ArrowCircleRight), open)),
            OrvantaListTile::navigation(item(texts().splitLeft(), Icon::Columns, split(Qt::LeftEdge))),
            OrvantaListTile::navigation(item(texts().splitRight(), filled(Icon::Columns), split(Qt::RightEdge))),
            when(m_workspace->split().has_value(),
                OrvantaListTile::navigation(item(texts().exitSplitScreen(), Icon::Rectangle, exitSplit))),
            when(m_tabCount > 1, OrvantaListTile{item(texts().closeTab(), filled(Icon::XCircle), closeTab)}),
            Gap{12},
        }};
    }

private:
    OrvantaListTile::Options item(QString title, Glyph icon, Callback act) {
        return {
            .title = std::move(title),
            .leading = IconView{icon, 18},
            .onTap = action(&TabActionsSheet::choose, act),
        };
    }

    void choose(Callback act) {
        if (!isOpen())
            return;
        close();
        act();
    }

    void split(Qt::Edge side) {
        if (!m_workspace->splitWithOtherTab(m_tab, side))
            TopNotification::info({}, "Create at least 2 tabs for split screen");
    }

    std::shared_ptr<Workspace> m_workspace;
    int m_tab;
    int m_tabCount;
    Subscription m_following;
};

} // namespace

void showDesktopTabActions(const std::shared_ptr<Workspace>& workspace, int tab) {
    workspace->selectTab(tab);
    OrvantaBottomSheet::open(std::make_shared<TabActionsSheet>(workspace, tab), {.maxHeight = 340});
}
