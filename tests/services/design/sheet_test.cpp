#include "support/window_test.h"

#include "services/design/choice_sheet.h"
#include "services/design/desktop_sheet_navigator.h"
#include "services/design/orvanta.h"
#include "services/localization/app_localizations.h"

using testing::DoubleNear;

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

/// Taller than any window.
struct TallSheet : Sheet {
    View build() override { return area.at(Scroll{Column{Text{"Top"}, Box{{.height = 3000}}}}); }

    Landmark area;
};

/// Whether a pixel of the widget has nearly that colour.
bool showsColour(QWidget& window, const QWidget& widget, QColor colour) {
    const QImage image = window.grab().toImage();
    const QRect area{widget.mapTo(&window, QPoint{}), widget.size()};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue())
                < 12)
                return true;
        }
    }
    return false;
}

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

TEST_F(SheetTest, BothFramesCloseByTheirRedButtonFromTheKeyboard) {
    for (const bool withPanel : {true, false}) {
        SCOPED_TRACE(withPanel ? "tab" : "side route");
        showWindow(withPanel);
        auto result = open(first);
        const QWidget& close = find("Close");
        for (int step = 0; step < 10 && !close.hasFocus(); ++step)
            press(Qt::Key_Tab);
        ASSERT_TRUE(close.hasFocus());
        press(Qt::Key_Space);
        EXPECT_EQ(await(std::move(result)), std::nullopt);
        closeWindow();
    }
}

TEST_F(SheetTest, TheStripScrollsToTheSelectedTab) {
    showWindow(true);
    std::vector<Task<std::optional<QString>>> results;
    for (int count = 0; count < 9; ++count)
        results.push_back(open(std::make_shared<NameSheet>(), {.sheetTitle = QString("Delivery %1").arg(count + 1)}));
    const auto isInView = [this](const QString& tab) {
        const QWidget& chip = find(tab);
        const QRect shown{chip.mapTo(&window(), QPoint{}), chip.size()};
        return QRect{480, 0, 520, 600}.contains(shown) && !chip.visibleRegion().isEmpty();
    };
    EXPECT_TRUE(isInView("Delivery 9"));
    screenshot("sheet-tabs-many");
    TilvanaDesktopSheetStackController::instance().select(0);
    settle();
    EXPECT_TRUE(isInView("Delivery 1"));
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

TEST_F(SheetTest, OnlyAnInformationBannerKeepsItsEnglishTitleInEveryLanguage) {
    showWindow(true);
    auto result = open(first);
    using Banner = void (*)(const Context&, const QString&);
    const Banner info = [](const Context& context, const QString& message) { TopNotification::info(context, message); };
    const Banner error = [](const Context& context, const QString& message) {
        TopNotification::error(context, message);
    };
    const std::tuple<const char*, Banner, QString> cases[]{
        {"de", info, "Information, Preis aktualisiert"},
        {"es", info, "Information, Preis aktualisiert"},
        {"de", error, "Fehler, Preis aktualisiert"},
    };
    for (const auto& [language, banner, seen] : cases) {
        setTextLocale(language);
        const auto restore = qScopeGuard([] { setTextLocale("en"); });
        banner(first->context(), "Preis aktualisiert");
        advance(1s);
        EXPECT_TRUE(sees(seen)) << language;
    }
}

TEST_F(SheetTest, EscapeClosesTheTopSideRouteAndThenTheOneBelow) {
    showWindow(false);
    auto firstResult = open(first);
    auto secondResult = open(second);
    press(Qt::Key_Escape);
    ASSERT_FALSE(second->isOpen());
    EXPECT_TRUE(first->isOpen());

    press(Qt::Key_Escape);
    ASSERT_FALSE(first->isOpen());
    EXPECT_EQ(await(std::move(firstResult)), std::nullopt);
}

TEST_F(SheetTest, AnUndismissableSideRouteClosesOnlyByItsRedButton) {
    showWindow(false);
    auto result = open(first, {.isDismissible = false});
    press(Qt::Key_Escape);
    tap("Dismiss");
    EXPECT_TRUE(first->isOpen());

    tap("Close");
    EXPECT_EQ(await(std::move(result)), std::nullopt);
}

TEST_F(SheetTest, ASheetOpenedFromATabIsTheNextTabAndNumbersFollowTheTabsOpen) {
    showWindow(true);
    const QString title = "<i>Προϊόντα</i> & продукты " + QString{"very "}.repeated(6) + "long";
    auto firstResult = open(first, {.sheetTitle = " " + title + " "});
    auto secondResult = open(second, {.isDismissible = false});
    EXPECT_TRUE(isChecked("Sheet 2"));
    EXPECT_TRUE(sees(title));
    screenshot("sheet-tabs-long");

    first->close();
    auto third = std::make_shared<NameSheet>();
    auto thirdResult = open(third);
    EXPECT_EQ(findAll("Sheet 2").size(), 2) << "Named by the count of open tabs, as the strip has always done";
    EXPECT_TRUE(third->isOpen());
    EXPECT_TRUE(second->isOpen());
}

TEST_F(SheetTest, ABannerForAHiddenTabShowsOnTheWindowAndOneThatLeavesIsFollowed) {
    Animation::setEnabled(true);
    showWindow(true);
    auto firstResult = open(first);
    auto secondResult = open(second);
    const auto leftOf = [this](const QString& text) { return find(text).mapTo(&window(), QPoint{}).x(); };

    TopNotification::info(first->context(), "<b>Price</b> updated");
    advance(1s);
    EXPECT_TRUE(sees("Information"));
    EXPECT_EQ(leftOf("<b>Price</b> updated"), 0) << "Its tab is behind another";

    advance(2200ms); // Sliding out.
    TopNotification::error(second->context(), "Declined");
    advance(100ms);
    EXPECT_FALSE(sees("Declined"));
    advance(300ms);
    EXPECT_TRUE(sees("Declined"));
    EXPECT_FALSE(sees("<b>Price</b> updated"));
    EXPECT_EQ(leftOf("Declined"), 480);

    advance(3200ms); // This one slides out in its tab, which then goes.
    TopNotification::success({}, "Saved");
    second->close();
    advance(100ms);
    EXPECT_TRUE(sees("Saved"));
    EXPECT_FALSE(sees("Declined"));
    advance(3500ms);
    EXPECT_FALSE(sees("Saved"));
    TopNotification::success({}, "Saved again");
    advance(100ms);
    EXPECT_TRUE(sees("Saved again"));
}

TEST_F(SheetTest, TabStaysInsideASideRouteUntilItHasGone) {
    int pressedBehind = 0;
    show(Builder{[&] {
        return OrvantaWindow{Column{OrvantaButton{{.label = "Behind", .onPressed = [&] { ++pressedBehind; }}}}};
    }},
        {1000, 600});
    auto result = open(first);
    for (int step = 0; step < 5; ++step) {
        press(Qt::Key_Tab);
        EXPECT_FALSE(find("Behind").hasFocus()) << "After " << step + 1 << " steps";
    }
    press(Qt::Key_Backtab);
    EXPECT_FALSE(find("Behind").hasFocus());

    first->close();
    settle();
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_EQ(pressedBehind, 1);
}

TEST_F(SheetTest, OpenSheetsFollowTheLanguageThemeAndTextSizeAtOnce) {
    const auto restore = qScopeGuard([] { setTextLocale("en"); });
    showWindow(true);
    auto result = open(first);
    type("Name", "Ελένη");
    const int titleHeight = find("WHO RECEIVES IT?").height();
    const double typedSize = find("Name").font().pointSizeF();

    setTextLocale("de");
    Appearance::apply({.isDark = true, .textScale = 1.32});
    settle();
    EXPECT_NE(texts().close(), "Close");
    EXPECT_TRUE(sees(texts().close()));
    EXPECT_GT(find("WHO RECEIVES IT?").height(), titleHeight);
    EXPECT_THAT(find("Name").font().pointSizeF(), DoubleNear(typedSize * 1.32, 0.01));
    EXPECT_EQ(find("Name").palette().color(QPalette::Text), Colors::white);
    EXPECT_EQ(textOf("Name"), "Ελένη");
}

TEST_F(SheetTest, ASideRouteIsNoHigherThanItsShareOfTheWindow) {
    showWindow(false);
    const auto heightWith = [this](SheetOptions options) {
        const auto sheet = std::make_shared<TallSheet>();
        OrvantaBottomSheet::open(sheet, std::move(options));
        settle();
        const int height = sheet->area.area().height();
        sheet->close();
        advance(1s);
        return height;
    };
    const int highest = heightWith({});
    EXPECT_EQ(heightWith({.maxHeightShare = 0.6}), highest - qRound(0.25 * 600)) << "0.6 of the window, not 0.85";
    EXPECT_EQ(heightWith({.maxHeight = 300, .maxHeightShare = 0.6}), highest - qRound(0.85 * 600 - 300));
    EXPECT_EQ(heightWith({.maxHeightShare = 0.95}), highest) << "Never more than 0.85";
}

// The account's selectors draw the chosen row inverted; the orders' month and sort sheets mark it with a green check
// and keep it as the others are. A filter that is switched on is marked in its own colour either way.
TEST_F(SheetTest, AChoiceIsDrawnInvertedOrMarkedByACheckOfItsOwnColour) {
    const QColor green = argb(0xFF4CAF50), orange = argb(0xFFFF9800);
    showWindow(true);
    for (const bool isMarkedOnly : {false, true}) {
        SCOPED_TRACE(isMarkedOnly ? "marked" : "inverted");
        auto chosen = askChoice([=] {
            return Choices{
                .title = "Month",
                .choices =
                    {
                        {.value = "april", .label = "April"},
                        {.value = "may", .label = "May"},
                        {.value = "waiting",
                            .label = "Waiting only",
                            .icon = Icon::Hourglass,
                            .tone = orange,
                            .isOn = true},
                    },
                .selectedValue = "may",
                .selectedMark = filled(Icon::CheckCircle),
                .selectedMarkColor = isMarkedOnly ? green : QColor{},
            };
        });
        settle();
        const QWidget& may = find("May");
        const QColor fill = window().grab().toImage().pixelColor(may.mapTo(&window(), QPoint{8, may.height() / 2}));
        EXPECT_EQ(fill.rgb() == QColor{Colors::black}.rgb(), !isMarkedOnly)
            << "The chosen row is inverted unless a colour marks it";
        EXPECT_EQ(showsColour(window(), may, green), isMarkedOnly);
        EXPECT_TRUE(isChecked("May"));
        EXPECT_FALSE(isChecked("April"));
        EXPECT_FALSE(showsColour(window(), find("April"), green));
        EXPECT_TRUE(isChecked("Waiting only"));
        EXPECT_TRUE(showsColour(window(), find("Waiting only"), orange));
        OrvantaBottomSheet::closeAll();
        EXPECT_EQ(await(std::move(chosen)), std::nullopt);
    }
}
