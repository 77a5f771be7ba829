#include "journeys/journey.h"
#include "support/console_lines.h"

class WorkspaceJourney : public Journey {
protected:
    Workspace& workspace() const { return *home().workspace; }

    /// The tabs of that name, without the sidebar's item.
    QWidget& tab(const QString& name, int index = 0) const { return find(name, index + 1); }
};

TEST_F(WorkspaceJourney, TheSplashGivesWayToTheCatalogue) {
    show(std::make_unique<MyApp>(), {1800, 1200});
    advance(1799ms);
    EXPECT_FALSE(sees("Welcome back"));
    screenshot("splash");
    advance(1ms);
    EXPECT_TRUE(sees("Welcome back!"));
    EXPECT_TRUE(sees("Show more (50 remaining)"));
    screenshot("catalogue-signed-out");
}

TEST_F(WorkspaceJourney, ATabDroppedOnAnotherSplitsTheView) {
    startSignedIn();
    screenshot("catalogue");
    tap("Add");
    tap("Favorites");
    const QPoint distance = tab("Home").mapToGlobal(QPoint{}) - tab("Favorites").mapToGlobal(QPoint{});

    drag(tab("Favorites"), distance, 400ms);
    EXPECT_FALSE(sees("Split")) << "A short press starts no drag";

    drag(tab("Favorites"), distance, 6s);
    EXPECT_TRUE(sees("Split"));
    EXPECT_TRUE(sees("Welcome back"));
    screenshot("split-view");

    tap("Close Home");
    EXPECT_FALSE(sees("Split"));
    EXPECT_EQ(workspace().currentPage(), Page::Favourites);
}

TEST_F(WorkspaceJourney, TheTabMenuShowsOnePageTwice) {
    start();
    doubleTap("Home");
    screenshot("tab-actions");
    tap("Split Left");
    EXPECT_TRUE(sees("Create at least 2 tabs for split screen"));
    advance(3s);

    tap("Add");
    doubleTap("Home");
    tap("Split Right");
    type("Search products...", "apple");
    EXPECT_EQ(findAll("Search products...").size(), 2);
    EXPECT_EQ(find("Search products...", 0).property("text"), "apple");
}

TEST_F(WorkspaceJourney, PanesKeepTheirTabsAndTabsSurviveSigningOut) {
    startSignedIn();
    for (const Page page : {Page::Orders, Page::Favourites}) {
        workspace().addTab();
        workspace().showPage(page);
    }
    workspace().startDesktopSplit(2, 1);
    workspace().moveDivider(5);
    workspace().closeDesktopTab(0);
    EXPECT_EQ(workspace().pageOfTab(workspace().split()->leftTabIndex), Page::Orders);
    EXPECT_EQ(workspace().pageOfTab(workspace().split()->rightTabIndex), Page::Favourites);
    EXPECT_EQ(workspace().split()->ratio, 0.75);

    home().session->reset();
    settle();
    EXPECT_EQ(workspace().pageOfTab(0), Page::Account);
    EXPECT_EQ(workspace().currentPage(), Page::Home);
}

TEST_F(WorkspaceJourney, TheMessagesPageTellsTheConsoleWhomItIsBuiltFor) {
    startSignedIn();
    const ConsoleLines console;
    tap("Messages");
    for (const char* line : {"🔍 _buildMessagesPage called", "🔍 _isBusiness = true", "🔍 _isLoggedIn = true",
             "🔍 _currentUser isBusiness = true"})
        EXPECT_THAT(console.lines, testing::Contains(line));
}

TEST_F(WorkspaceJourney, AFailedStartOfTheCloudServicesIsToldWithoutItsText) {
    settings().firebase.apiKey.clear();
    const ConsoleLines console;
    start();
    EXPECT_THAT(console.lines, testing::Contains("❌ Firebase initialization failed"));
    EXPECT_FALSE(console.text().contains("API key")) << console.text().toStdString();
    EXPECT_TRUE(sees("Blueberries")) << "The start goes on";
}
