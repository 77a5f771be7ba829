#include "support/window_test.h"

#include "services/design/orvanta.h"

namespace {

struct NameSheet : SheetWithResult<QString> {
    View build() override {
        return Scroll{Column{
            {.spacing = 12},
            OrvantaSectionHeader{{.title = "Who receives it?", .subtitle = "The driver asks for this person."}},
            OrvantaTextField{{.controller = name, .hintText = "Name", .label = "Recipient", .prefixIcon = Icon::User}},
            OrvantaButton{{.label = "Save", .onPressed = [this] { closeWith(name.text()); }, .width = fill}},
        }};
    }

    TextController name;
};

} // namespace

class SheetTest : public WindowTest {
protected:
    void showWindow(bool withPanel) {
        show(Builder{[withPanel] {
            return OrvantaWindow{Row{Spacer{}, when(withPanel, OrvantaBottomSheet::buildDesktopPanelHost(520))}};
        }},
            {1000, 600});
    }

    Task<std::optional<QString>> open(std::shared_ptr<NameSheet> sheet, SheetOptions options = {}) {
        auto result = OrvantaBottomSheet::show(std::move(sheet), std::move(options));
        settle();
        return result;
    }

    std::shared_ptr<NameSheet> first = std::make_shared<NameSheet>();
    std::shared_ptr<NameSheet> second = std::make_shared<NameSheet>();
};

TEST_F(SheetTest, TabsAreNumberedKeepTheirTextAndGiveTheirOwnResult) {
    showWindow(true);
    auto firstResult = open(first, {.sheetTitle = "  "});
    type("Name", "Mara");
    auto secondResult = open(second);
    EXPECT_TRUE(isChecked("Sheet 2"));

    tap("Sheet 1");
    screenshot("sheet-tabs");
    tap("Save");
    EXPECT_EQ(await(std::move(firstResult)), "Mara");
    EXPECT_FALSE(secondResult.isReady());

    press(Qt::Key_Escape);
    EXPECT_EQ(await(std::move(secondResult)), std::nullopt);
}

TEST_F(SheetTest, EscapeStillWorksAfterAClickOnTheStrip) {
    showWindow(true);
    auto firstResult = open(first);
    auto secondResult = open(second);
    tap("Sheet 2");
    press(Qt::Key_Escape);
    EXPECT_FALSE(second->isOpen());
    EXPECT_TRUE(first->isOpen());
}

TEST_F(SheetTest, OnlyItsHandleOrTheEndOfThePanelClosesAnUndismissableTab) {
    showWindow(true);
    auto firstResult = open(first, {.isDismissible = false});
    auto secondResult = open(second, {.isDismissible = false});
    press(Qt::Key_Escape);
    tap("Close");
    second->closeIfSideRoute();
    first->close();
    EXPECT_EQ(await(std::move(firstResult)), std::nullopt);
    EXPECT_TRUE(second->isOpen());

    closeWindow();
    EXPECT_EQ(await(std::move(secondResult)), std::nullopt);
}

TEST_F(SheetTest, WithoutAPanelASheetIsASideRoute) {
    showWindow(false);
    auto result = open(first);
    screenshot("sheet-side-route");
    tap("WHO RECEIVES IT?");
    tap("Maximize");
    EXPECT_TRUE(first->isOpen());
    EXPECT_EQ(platform.preferences.getBool("ov_sheet_maximized"), true);

    tap("Restore");
    tap("Dismiss");
    EXPECT_EQ(await(std::move(result)), std::nullopt);
    EXPECT_FALSE(sees("Name"));
}

TEST_F(SheetTest, ABannerReplacesTheLastOneAndOutlivesTheSheetThatRaisedIt) {
    showWindow(true);
    auto result = open(first);
    TopNotification::success(first->context(), "Saved");
    advance(2s);
    screenshot("banner");

    TopNotification::error(first->context(), "Declined");
    first->close();
    advance(2s);
    EXPECT_FALSE(sees("Saved"));
    EXPECT_TRUE(sees("Declined"));
    advance(1s);
    EXPECT_FALSE(sees("Declined"));
}
