#include "journeys/catalogue_journey.h"
#include "services/localization/app_localizations.h"

#include <QFontMetricsF>

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not;

TEST_F(CatalogueJourney, SearchingSortingAndShowingMore) {
    start();
    EXPECT_EQ(cards().mid(0, 3), (QStringList{"Basil Pesto", "Beeswax Candles", "Beetroot"})) << "As the chip says";
    tap("Show more (50 remaining)");
    EXPECT_TRUE(sees("Show more (40 remaining)"));

    type(search, "STRAWBERR");
    EXPECT_THAT(cards(), ElementsAre("Strawberries", "Strawberry Ice Cream"));
    EXPECT_THAT(findAll("All Categories"), IsEmpty()) << "The search takes the whole bar";
    tap("High Price");
    EXPECT_THAT(cards(), ElementsAre("Strawberry Ice Cream", "Strawberries"));

    type(search, "no such thing");
    EXPECT_TRUE(sees("No products found"));
    screenshot("catalogue-empty");

    tap("Clear filter");
    EXPECT_EQ(textOf(search), "");
    EXPECT_EQ(cards().first(), "Dry-Aged Rib-Eye") << "The chosen order holds for every new list";
}

TEST_F(CatalogueJourney, EachKeyNarrowsOrWidensTheSearch) {
    start();
    type(search, "strawberr");
    EXPECT_THAT(cards(), ElementsAre("Strawberries", "Strawberry Ice Cream"));
    press(Qt::Key_Y);
    EXPECT_THAT(cards(), ElementsAre("Strawberry Ice Cream"));
    press(Qt::Key_Backspace);
    EXPECT_THAT(cards(), ElementsAre("Strawberries", "Strawberry Ice Cream")) << "What the longer query dropped";
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    EXPECT_EQ(cards().mid(0, 3), (QStringList{"Basil Pesto", "Beeswax Candles", "Beetroot"}));

    tap("Incoterms");
    tap("DDP");
    tap(search);
    press(Qt::Key_S);
    EXPECT_THAT(cards(), Contains("Strawberry Ice Cream"));
    EXPECT_THAT(cards(), Not(Contains("Strawberries"))) << "Free Carrier, not Delivered Duty Paid";
    tap("DDP");
    tap(search);
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_R, Qt::Key_A, Qt::Key_W})
        press(key);
    EXPECT_THAT(cards(), ElementsAre("Strawberries", "Strawberry Ice Cream")) << "Free Carrier again";
}

TEST_F(CatalogueJourney, PickingCategories) {
    start();
    tap("All Categories");
    EXPECT_TRUE(isChecked("All Categories"));
    tap("Honey");
    tap("Ice Cream");
    EXPECT_FALSE(isChecked("All Categories"));
    EXPECT_THAT(cards(), testing::IsSupersetOf({"Lime Blossom Honey", "Strawberry Ice Cream"}));
    EXPECT_THAT(cards(), Not(Contains("Strawberries")));
    screenshot("category-sheet");

    tap("Remove Honey");
    EXPECT_THAT(cards(), Not(Contains("Lime Blossom Honey")));

    type("Search categories", "BAKERY");
    EXPECT_TRUE(sees("Bakery Products (frozen)"));
    EXPECT_FALSE(sees("Beverages"));

    tap("Clear All");
    EXPECT_THAT(cards(), Contains("Basil Pesto"));
}

TEST_F(CatalogueJourney, PickingIncoterms) {
    start();
    tap("Incoterms");
    tap("DDP");
    EXPECT_TRUE(sees("Incoterm (1)"));
    EXPECT_THAT(cards(), Contains("Strawberry Ice Cream"));
    EXPECT_FALSE(sees("Incoterm: EXW"));
    tap("EXW");
    EXPECT_TRUE(sees("Incoterms (2)"));
    EXPECT_TRUE(sees("Incoterm: EXW"));
    screenshot("incoterm-sheet");

    tap("Clear filter");
    EXPECT_FALSE(isChecked("DDP"));
    EXPECT_TRUE(sees("Incoterm: FCA"));
}

TEST_F(CatalogueJourney, WideningTheRadius) {
    start();
    type(search, "trout");
    EXPECT_THAT(cards(), IsEmpty()) << "The fishery is more than 50 km from Berlin";

    tap("31 mi");
    screenshot("radius-sheet");
    EXPECT_EQ(find("3mi").y(), find("All").y());
    tap("All");
    EXPECT_TRUE(sees("Everywhere"));
    EXPECT_TRUE(sees("All Locations"));
    EXPECT_THAT(cards(), Contains("Rainbow Trout"));
    screenshot("radius-sheet-unlimited");

    tap("62mi");
    EXPECT_THAT(cards(), IsEmpty());
    drag(find("miles"), {255, 0});
    EXPECT_TRUE(sees("1000 mi"));
    EXPECT_THAT(cards(), Contains("Rainbow Trout"));
}

TEST_F(CatalogueJourney, TheRadiusIsMeasuredFromTheAddressOfWhoeverSignedIn) {
    market.buyer().addresses[0].set("lat", "54.09").set("lng", 12.1);
    startSignedIn();
    type(search, "r");
    EXPECT_THAT(cards(), Contains("Rainbow Trout"));
    EXPECT_THAT(cards(), Not(Contains("Strawberries")));

    home().session->reset();
    settle();
    type(search, "ra");
    EXPECT_THAT(cards(), Contains("Strawberries")) << "Signed out, the radius is Berlin's again";
    EXPECT_THAT(cards(), Not(Contains("Rainbow Trout")));
}

TEST_F(CatalogueJourney, TheAddressesOfAUserWhoHasLeftDoNotMoveTheRadius) {
    market.buyer().addresses[0].set("lat", "54.09").set("lng", 12.1);
    server.script("GET /api/addresses", {.delivery = Delivery::Held});
    startSignedIn();
    home().session->reset();
    settle();
    release();
    type(search, "ra");
    EXPECT_THAT(cards(), Contains("Strawberries"));
    EXPECT_THAT(cards(), Not(Contains("Rainbow Trout")));
}

TEST_F(CatalogueJourney, ThePickersInGreekWithLargeText) {
    start();
    DisplaySettings& display = *home().display;
    display.language = "el";
    display.textSize = "large";
    display.distanceUnit = "km";
    display.apply();
    settle();

    tap(texts().allCategories());
    tap("Γαλακτοκομικά & Αυγά");
    EXPECT_THAT(cards(), Contains("Fresh Whole Milk"));
    screenshot("category-sheet-greek");

    type(texts().searchCategories(), "ΜΈΛΙ");
    EXPECT_TRUE(sees("Μέλι"));
    EXPECT_FALSE(sees("Τυρί"));

    tap("50 km");
    screenshot("radius-sheet-greek");
}

TEST_F(CatalogueJourney, CategoryNamesFollowTheComputerOnlyIntoTheLanguagesThatTheSettingsOffer) {
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale{"en_US"}); });
    const std::pair<const char*, QString> cases[]{{"pl_PL", "Honey"}, {"de_DE", "Honig"}};
    for (const auto& [locale, honey] : cases) {
        QLocale::setDefault(QLocale{locale});
        start();
        ASSERT_EQ(home().display->language, "system");
        tap(texts().allCategories());
        EXPECT_TRUE(sees(texts().searchCategories())) << "The sheet itself speaks the computer's language";
        tap(honey);
        EXPECT_TRUE(sees(texts().remove() + ' ' + honey)) << locale;
        EXPECT_THAT(cards(), Contains("Lime Blossom Honey"));
    }
}

TEST_F(CatalogueJourney, AChipWhoseLabelTheSpacingWouldCutOffIsSpacedLess) {
    start();
    DisplaySettings& display = *home().display;
    display.language = "it";
    display.apply();
    window().resize(1300, 800);
    settle();
    const auto natural = [](const QString& label) {
        return QFontMetricsF{TextStyle{.size = 13, .weight = 600, .letterSpacing = -0.2}.resolved().font()}
            .horizontalAdvance(label);
    };
    // At their narrowest the chips are 128 wide, which leaves "Prezzo crescente" too little room inside 20 a side.
    const QString label = texts().lowPrice();
    ASSERT_EQ(label, "Prezzo crescente");
    ASSERT_GT(natural(label), 128 - 2 * 20);
    int chips = 0, captions = 0;
    for (const QWidget* widget : window().findChildren<QWidget*>()) {
        const auto* element = dynamic_cast<const Element*>(widget);
        if (!element || !element->isVisible() || element->semantics().name != label)
            continue;
        if (element->semantics().role == QAccessible::Button) {
            ++chips;
            EXPECT_EQ(widget->width(), 128);
        } else if (element->semantics().role == QAccessible::StaticText) {
            ++captions;
            EXPECT_GE(widget->width(), qFloor(natural(label))) << "The label is cut off";
        }
    }
    EXPECT_EQ(std::pair(chips, captions), std::pair(1, 1));
    drag(find(texts().unit()), {-400, 0});
    screenshot("chips-italian-narrow");
}
