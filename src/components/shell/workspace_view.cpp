#include "components/shell/workspace_view.h"

#include "components/shell/tab_actions_sheet.h"
#include "services/design/orvanta.h"
#include "services/design/tab_chip.h"

using namespace OrvantaTheme;

namespace {

constexpr double maximumWidth = 1380;
constexpr double dividerWidth = 12;
constexpr Duration longPress = 500ms;

View splitBadge() {
    return Box{{.padding = {8, 5}, .color = fillColor(0.1), .radius = 8}, Text{"Split", {.size = 11, .weight = 700}}};
}

View stripButton(Icon icon, QString tooltip, Callback onPressed) {
    return OrvantaButton::icon(icon, std::move(tooltip), std::move(onPressed), {.size = 36, .isSecondary = true});
}

class WorkspaceState : public LocalState<WorkspaceView::Options> {
public:
    View build() override {
        watch(workspace());
        m_chips.resize(workspace().tabCount());
        const View pages = workspace().split() ? buildDesktopSplitView() : buildPageView();
        return Align{
            Qt::AlignHCenter,
            Box{
                {.width = fill, .height = fill, .maxWidth = maximumWidth},
                m_area.at(Stack{
                    Column{Builder{[this] { return buildDesktopTopNavigation(); }}, Expanded{pages}},
                    Positioned{{.left = 0, .top = 0}, Builder{[this] { return buildDraggedPill(); }}},
                }),
            },
        };
    }

private:
    /// A tab on its way to another, in window coordinates.
    struct TabDrag {
        int tab = 0;
        QPointF grip;
        QPointF pointer;
    };

    Workspace& workspace() const { return *props.workspace; }

    View buildDesktopTopNavigation() {
        watch(m_dragChanges);
        Views chips;
        for (int tab = 0; tab < workspace().tabCount(); ++tab)
            chips.push_back(m_chips[tab].at(buildDesktopTabChip(tab)));
        return Row{
            {.spacing = 8, .padding = {14, 8}},
            Expanded{Scroll{{.axis = Axis::Horizontal, .showsBar = false}, Row{{.spacing = 6}, chips}}},
            when(workspace().split().has_value(), splitBadge()),
            stripButton(Icon::ArrowClockwise, texts().refresh(), props.onRefresh),
            stripButton(Icon::Plus, texts().add(), workspace().action(&Workspace::addTab)),
        };
    }

    View buildDesktopTabChip(int tab) {
        const Page page = workspace().pageOfTab(tab);
        const TabChip chip{{
            .label = workspace().labelOf(page),
            .icon = filled(workspace().isSplitMember(tab) ? Icon::Columns : Workspace::iconOf(page)),
            .isActive = tab == workspace().activeTabIndex(),
            .isDropTarget = dropTarget() == tab,
            .onTap = workspace().action(&Workspace::selectTab, tab),
            .onClose = enabledIf(workspace().tabCount() > 1, workspace().action(&Workspace::closeDesktopTab, tab)),
            .onMenu = [this, tab] { showDesktopTabActions(props.workspace, tab); },
        }};
        return Draggable{
            {
                .onStart = action(&WorkspaceState::pickUp, tab),
                .onUpdate = action(&WorkspaceState::carry),
                .onEnd = [this](double) { drop(); },
                .holdTime = longPress,
            },
            Transform{{.opacity = m_drag && m_drag->tab == tab ? 0.45 : 1}, chip},
        };
    }

    View buildDraggedPill() {
        watch(m_dragChanges);
        if (!m_drag)
            return {};
        const QPointF position = m_drag->pointer - m_drag->grip - m_area.area().topLeft();
        return Box{
            {
                .margin = {std::max(0.0, position.x()), std::max(0.0, position.y()), 0, 0},
                .padding = {12, 8},
                .color = fillColor(0.16),
                .radius = 10,
            },
            Text{workspace().labelOf(workspace().pageOfTab(m_drag->tab)), {.weight = 700}, oneLine},
        };
    }

    void pickUp(int tab, const Drag& drag) {
        m_drag = TabDrag{.tab = tab, .grip = drag.position};
        carry(drag);
    }

    void carry(const Drag& drag) {
        m_drag->pointer = m_chips[m_drag->tab].area().topLeft() + drag.position;
        m_dragChanges.changed();
    }

    void drop() {
        if (const auto target = dropTarget())
            workspace().startDesktopSplit(m_drag->tab, *target);
        m_drag.reset();
        m_dragChanges.changed();
    }

    std::optional<int> dropTarget() const {
        for (int tab = 0; m_drag && tab < std::ssize(m_chips); ++tab) {
            if (tab != m_drag->tab && m_chips[tab].area().contains(m_drag->pointer.toPoint()))
                return tab;
        }
        return std::nullopt;
    }

    View buildPage(Page page) const { return props.buildPage(page).keyed(QString::number(static_cast<int>(page))); }

    /// The catalogue stays alive behind the other pages, so that it keeps its scroll position.
    View buildPageView() const {
        const Page page = workspace().currentPage();
        return Pages{
            page == Page::Home ? 0 : 1,
            {buildPage(Page::Home), page == Page::Home ? View{} : buildPage(page)},
        };
    }

    View buildDesktopSplitView() {
        const Workspace::Split split = *workspace().split();
        const auto pane = [this](int tab, double share) {
            return Expanded{Box{{}, buildPage(workspace().pageOfTab(tab))}, qRound(share * 10'000)};
        };
        const View grip = Box{{.width = 4, .height = 72, .color = fillColor(pick(0.14, 0.16)), .radius = fill}};
        const auto resize = [this](const Drag& drag) { workspace().moveDivider(drag.delta / m_area.area().width()); };
        return Row{
            {.cross = Cross::Stretch},
            pane(split.leftTabIndex, split.ratio),
            Draggable{
                {.onUpdate = resize, .startsOnPress = true, .cursor = Qt::SplitHCursor},
                Box{{.width = dividerWidth, .align = Qt::AlignCenter}, grip},
            },
            pane(split.rightTabIndex, 1 - split.ratio),
        };
    }

    Landmark m_area;
    std::vector<Landmark> m_chips;
    std::optional<TabDrag> m_drag;
    /// Apart from the state's own changes, so that a drag does not rebuild the pages.
    Notifier m_dragChanges;
};

} // namespace

WorkspaceView::WorkspaceView(Options options) : View(Screen::local<WorkspaceState>(std::move(options))) {}
