#include "support/window_test.h"

#include "services/design/credit_card_widget.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_bar_chart.h"
#include "services/design/orvanta_slider.h"
#include "services/design/orvanta_swipe_action.h"
#include "services/design/orvanta_value_slider.h"
#include "services/design/password_field.h"
#include "services/design/tilvana_refresh_control.h"

#include <QLineEdit>

using testing::DoubleNear;
using testing::ElementsAre;

class ControlsTest : public WindowTest {
protected:
    /// 300 wide, and described again whenever `model` changes.
    void showLive(std::function<View()> describe) {
        show(Builder{[this, describe] {
            watch(model);
            return Column{describe()};
        }},
            {300, 400});
    }

    template <typename T>
    auto setter(T& value) {
        return [this, &value](T next) {
            value = next;
            model.changed();
        };
    }

    Notifier model;
};

TEST_F(ControlsTest, SegmentsAndSwitchesReportOnlyChanges) {
    std::vector<int> reported;
    bool isOn = false;
    showLive([&] {
        return Column{
            OrvantaSlider{{{"Card", "SEPA", "A much longer one"}, 0, [&](int index) { reported.push_back(index); }}},
            OrvantaListTile::toggle({.title = "Alerts", .subtitle = "By mail"}, isOn, setter(isOn)),
        };
    });
    EXPECT_EQ(find("Card").width(), 100);
    tap("Card");
    tap("SEPA");
    tap("By mail");
    EXPECT_THAT(reported, ElementsAre(1));
    EXPECT_FALSE(isChecked("Alerts"));

    press(Qt::Key_Backtab);
    press(Qt::Key_Space);
    EXPECT_TRUE(isChecked("Alerts"));
}

TEST_F(ControlsTest, TheSliderFollowsPointerAndKeysWithinItsRange) {
    double radius = 25;
    showLive([&] { return OrvantaValueSlider{{"Radius", radius, 5, 1610, setter(radius)}}; });
    drag(find("Radius"), {1, 0}); // From pixel 149 to the middle.
    EXPECT_THAT(radius, DoubleNear(807.5, 1e-6));
    drag(find("Radius"), {140, 0});
    EXPECT_EQ(radius, 1610);
    drag(find("Radius"), {-200, 0});
    EXPECT_EQ(radius, 5);

    press(Qt::Key_Tab);
    press(Qt::Key_Left);
    press(Qt::Key_PageUp);
    EXPECT_THAT(radius, DoubleNear(165.5, 1e-6));
}

TEST_F(ControlsTest, ASwipeFiresPastTheThresholdOrOnAFling) {
    QString fired;
    bool hasLeading = true;
    const auto spec = [&](QString name) {
        return OrvantaSwipeSpec{.icon = Icon::X, .onTrigger = [&, name] { fired += name; }};
    };
    showLive([&] {
        const auto leading = hasLeading ? std::optional{spec("pin")} : std::nullopt;
        return OrvantaSwipeAction{{leading, spec("delete"), [&] { fired += "tap"; }}, Padding{20, Text{"Row"}}};
    });
    const std::tuple<int, Duration, const char*> cases[] = {{91, 500ms, ""}, {92, 500ms, "pin"}, {-91, 500ms, ""},
        {-140, 500ms, "delete"}, {60, 40ms, "pin"}, {-60, 40ms, "delete"}, {60, 60ms, ""}, {0, 100ms, "tap"}};
    for (const auto& [distance, duration, expected] : cases) {
        drag(find("Row"), {distance, 0}, duration);
        EXPECT_EQ(std::exchange(fired, {}), expected) << distance << " in " << duration.count();
        EXPECT_EQ(find("Row").mapTo(&window(), QPoint{}).x(), 0);
    }

    setter(hasLeading)(false);
    drag(find("Row"), {140, 0}, 40ms);
    press(Qt::Key_Tab);
    press(Qt::Key_Left);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(fired, "delete");
}

TEST_F(ControlsTest, AChartKeepsItsSelectionUntilTheNumberOfValuesChanges) {
    std::vector<double> values{10, 20, 30};
    showLive([&] {
        return Box{{.height = 100}, OrvantaBarChart{{values, [](double value) { return QString{"€%1"}.arg(value); }}}};
    });
    tap("1");
    setter(values)({11, 21, 31});
    settle();
    EXPECT_TRUE(sees("€11"));
    tap("Reset");
    EXPECT_TRUE(sees("€31"));

    press(Qt::Key_Tab);
    press(Qt::Key_Left);
    EXPECT_TRUE(sees("€21"));
    setter(values)({11, 21, 31, 41});
    settle();
    EXPECT_TRUE(sees("€41"));
}

TEST(BarChart, AveragesLongSeries) {
    std::vector<double> values(120);
    std::iota(values.begin(), values.end(), 0);
    auto bars = OrvantaBarChart::aggregate(values, 50);
    EXPECT_THAT(std::vector(bars.begin(), bars.begin() + 4), ElementsAre(0.5, 2.5, 5, 7.5));

    values.resize(51);
    bars = OrvantaBarChart::aggregate(values, 50);
    EXPECT_EQ(bars.size(), 50u);
    EXPECT_EQ(bars.back(), 49.5);
}

TEST_F(ControlsTest, APullRefreshesOnceAndHoldsTheSpinnerUntilItEnds) {
    int count = 0;
    const auto refresh = [&] {
        ++count;
        return Clock::delay(5s);
    };
    show(TilvanaSliverRefreshControl{{refresh}, Column{Text{"Top"}}});
    const auto top = [this] { return find("Top").mapTo(&window(), QPoint{}).y(); };
    drag(find("Top"), {0, 79});
    EXPECT_EQ(count, 0);
    drag(find("Top"), {0, 200});
    drag(find("Top"), {0, 200});
    EXPECT_EQ(count, 1);
    EXPECT_EQ(top(), 60);
    advance(5s);
    EXPECT_EQ(top(), 0);
}

TEST_F(ControlsTest, TheEyeRevealsAPasswordAndKeepsIt) {
    showLive([controller = TextController{}] {
        return PasswordField{{.controller = controller, .hintText = "Password"}};
    });
    const auto shown = [this] { return dynamic_cast<QLineEdit&>(find("Password")).displayText(); };
    type("Password", "abc");
    EXPECT_EQ(shown(), "•••");
    tap("Show password");
    press(Qt::Key_D);
    EXPECT_EQ(shown(), "abcd") << "The caret stays in the field";
}

TEST_F(ControlsTest, ACardFaceKeepsItsProportionsAndSpellsOutItsRecord) {
    showLive([] { return Column{CreditCardWidget{{"American_Express", "", "9", "2030"}}, Text{"Below"}}; });
    EXPECT_EQ(find("Below").y(), 189);
    EXPECT_TRUE(sees("AMEX"));
    EXPECT_TRUE(sees("09/30"));
    EXPECT_FALSE(sees("CARDHOLDER"));
    EXPECT_EQ(CreditCardWidget::expiry("11", "7"), "11/07");
}

TEST_F(ControlsTest, ANarrowCardOrLargeTextShrinksTheCardNumberAsAWhole) {
    const QString mask = "••••  ••••  ••••";
    showLive([] { return CreditCardWidget{{.brand = "visa", .last4 = "4242"}}; });
    std::vector<double> proportions;
    for (const double textScale : {1.0, 1.4}) {
        Appearance::apply({.textScale = textScale});
        settle();
        const QWidget& masked = find(mask);
        const QWidget& last4 = find("4242");
        EXPECT_LE(masked.mapTo(&window(), QPoint{masked.width(), 0}).x(), last4.mapTo(&window(), QPoint{}).x());
        proportions.push_back(double(masked.width()) / last4.width());
    }
    // Three groups of bullets and their gaps take more than three times the room of the last four; a mask cut short
    // loses a group, and with it its share of the line.
    EXPECT_GT(proportions[0], 3.3);
    EXPECT_THAT(proportions[1], DoubleNear(proportions[0], proportions[0] * 0.06));
}

TEST_F(ControlsTest, APrimaryButtonIsTheTextColourWithTheBackgroundsInkAndFadesWhenDisabled) {
    struct Case {
        bool isDark;
        const char* button;
        QRgb fill, ink;
    };
    // A disabled fill is the text colour at 0.45 over the background, its ink the background at 0.55 over that.
    const Case cases[] = {
        {false, "Go", 0xFF000000, 0xFFFFFFFF},
        {false, "Off", 0xFF8C8C8C, 0xFFCBCBCB},
        {true, "Go", 0xFFFFFFFF, 0xFF000000},
        {true, "Off", 0xFF737373, 0xFF343434},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(QString{"%1 %2"}.arg(test.isDark ? "dark" : "light", test.button).toStdString());
        Appearance::apply({test.isDark, 1});
        show(
            Column{
                {.spacing = 8, .padding = 8},
                OrvantaButton{{.label = "Go", .onPressed = [] {}, .icon = Icon::Minus}},
                OrvantaButton{{.label = "Off", .icon = Icon::Minus}},
            },
            {300, 120});
        const QWidget& button = find(test.button);
        const QImage image = window().grab().toImage();
        const auto at = [&](int x) {
            return image.pixelColor(button.mapTo(&window(), QPoint{x, button.height() / 2}));
        };
        EXPECT_EQ(at(4).rgb(), test.fill);
        // The caption's pixel farthest from the fill is its ink.
        int ink = qRed(test.fill);
        const QRect area = QRect{button.mapTo(&window(), QPoint{}), button.size()}.adjusted(10, 0, -10, 0);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const int red = qRed(image.pixel(x, y));
                ink = std::abs(red - qRed(test.fill)) > std::abs(ink - qRed(test.fill)) ? red : ink;
            }
        }
        EXPECT_NEAR(ink, qRed(test.ink), 2);
        closeWindow();
    }
    Appearance::apply({});
}

TEST_F(ControlsTest, ACodeFieldSpacesItsHintLikeItsDigitsWhereTheHintFits) {
    const auto drawn = [this](const QString& hint) {
        TextController code;
        show(OrvantaTextField::code({.controller = code, .hintText = hint, .maxLength = 8}), {300, 200});
        const QFont font = dynamic_cast<QLineEdit&>(find(hint)).font();
        return std::pair{font.weight() >= QFont::Bold, font.letterSpacing() == 8};
    };
    EXPECT_EQ(drawn("• • • • • • • •"), std::pair(true, true));
    EXPECT_EQ(drawn("Enter code"), std::pair(true, true));
    EXPECT_EQ(drawn("Bitte den 8-stelligen Code eingeben"), std::pair(false, false)) << "Spaced, it would be cut off";

    TextController code;
    show(OrvantaTextField::code({.controller = code,
             .hintText = "Bitte den 8-stelligen Code eingeben",
             .maxLength = 8}),
        {300, 200});
    type("Bitte den 8-stelligen Code eingeben", "12");
    EXPECT_EQ(dynamic_cast<QLineEdit&>(find("Bitte den 8-stelligen Code eingeben")).font().letterSpacing(), 8.0);
}

TEST_F(ControlsTest, TheSlidersThumbCastsAShadowOfASoftBlur) {
    Appearance::apply({false, 1});
    double radius = 5;
    showLive([&] { return OrvantaValueSlider{{"Radius", radius, 5, 1610, setter(radius)}}; });
    const QWidget& slider = find("Radius");
    const QImage image = window().grab().toImage();
    // At rest the thumb, 9 round, stands at the track's left end, and its shadow fades out above it.
    const QPoint thumb = slider.mapTo(&window(), QPoint{16, (slider.height() + 20) / 2});
    const auto lightnessAbove = [&](int distance) {
        return image.pixelColor(thumb - QPoint{0, 9 + distance}).lightness();
    };
    EXPECT_LT(lightnessAbove(7), 252) << "Still shaded 7 beyond the thumb";
    EXPECT_EQ(lightnessAbove(24), 255) << "Clear of the shadow";
}
