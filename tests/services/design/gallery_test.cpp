#include "support/window_test.h"

#include "services/design/choice_sheet.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/credit_card_widget.h"
#include "services/design/empty_state.h"
#include "services/design/entrance.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_bar_chart.h"
#include "services/design/orvanta_slider.h"
#include "services/design/orvanta_swipe_action.h"
#include "services/design/orvanta_switch.h"
#include "services/design/orvanta_value_slider.h"
#include "services/design/password_field.h"
#include "services/design/picture_view.h"
#include "services/design/pictures/picture_codec.h"
#include "services/design/sheet_header.h"
#include "utils/countries.h"

#include <QScreen>
#include <QTest>

namespace {

constexpr auto nothing = [](auto...) {};
const QString awkward = "<b>Ελιές Καλαμών</b> & свежие помидоры, " + QString{"very "}.repeated(8) + "long";

View buttons() {
    return Column{
        {.spacing = 8},
        OrvantaButton{{.label = "Default", .onPressed = nothing}},
        OrvantaButton{{.label = awkward, .onPressed = nothing, .icon = Icon::Truck, .width = fill}},
        Row{
            {.spacing = 8},
            OrvantaButton{{.label = "Secondary", .onPressed = nothing, .isSecondary = true, .width = fill}},
            OrvantaButton{{.label = "Tall", .onPressed = nothing, .width = fill, .height = 44}},
        },
        Row{
            {.spacing = 8},
            OrvantaButton{{.label = "Off", .width = fill}},
            OrvantaButton{{.label = "Off too", .isSecondary = true, .width = fill}},
            OrvantaButton{{.label = "Loading", .onPressed = nothing, .isLoading = true, .width = fill}},
        },
        Row{
            {.spacing = 8},
            OrvantaButton::icon(Icon::Plus, "Add", nothing, {}),
            OrvantaButton::icon(Icon::Trash, "Remove", nothing, {.size = 40, .isSecondary = true}),
            OrvantaButton::icon(Icon::Minus, "Less", {}, {}),
            TilvanaLoadingIndicator{32},
            OrvantaSwitch{{.name = "On", .value = true, .onChanged = nothing}},
            OrvantaSwitch{{.name = "Not on", .onChanged = nothing, .height = 36}},
        },
    };
}

View fields() {
    return Column{
        {.spacing = 8},
        OrvantaTextField::search({.hintText = "Search"}),
        OrvantaTextField{{.controller = TextController{awkward}, .label = "Name", .errorText = "Too long"}},
        PasswordField{{.controller = TextController{"secret"}, .hintText = "Password"}},
        OrvantaTextField{{.controller = TextController{"Fixed"}, .hintText = "Disabled", .enabled = false}},
        OrvantaTextField::code({.maxLength = 6}),
        OrvantaTextField::multiline({.hintText = "Message", .maxLength = 200}),
    };
}

View tiles() {
    const View leaf = IconView{Icon::Leaf, 16};
    return Column{
        OrvantaSectionHeader{{.title = "Payment", .subtitle = "How you pay", .leading = leaf}},
        OrvantaListTile{{.title = awkward, .subtitle = awkward, .leading = leaf, .onTap = nothing}},
        OrvantaListTile::navigation({.title = "Addresses", .subtitle = "Two", .leading = leaf, .onTap = nothing}),
        OrvantaListTile::toggle({.title = "Notifications", .leading = leaf}, true, nothing),
        OrvantaListTile{{.title = "Filled", .subtitle = "Contrast", .backgroundColor = OrvantaTheme::textColor()}},
        OrvantaDivider::spaced(),
        OrvantaCard{{.color = OrvantaTheme::fillColor(0.05), .onTap = nothing}, Text{"A card to tap"}},
    };
}

View selectors() {
    return Column{
        {.spacing = 8},
        OrvantaSlider{{{"Products", "Following"}, 0, nothing}},
        OrvantaSlider{{{"Out of range", awkward}, 5, nothing}},
        OrvantaSliderExpanded{{{"Card", "SEPA", awkward, "Wire"}, 1, nothing}, 16},
        OrvantaValueSlider{{"Radius", 807.5, 5, 1610, nothing}},
        OrvantaValueSlider{{"Nearest", 5, 5, 1610, nothing}},
        OrvantaSwipeAction{
            {
                .leading = {{.icon = Icon::PushPin, .label = "Pin", .onTrigger = nothing, .iconRotation = 0.5}},
                .trailing = {{.icon = Icon::Trash, .label = "Delete", .onTrigger = nothing}},
            },
            OrvantaListTile{{.title = "Swipe me", .subtitle = "To either side", .padding = 16}},
        },
    };
}

View faces() {
    return Column{
        {.spacing = 8},
        CreditCardWidget{{"Visa", "4242", "3", "2027", true, awkward}},
        BankAccountWidget{{"wire", "3000", "Hof Berger", "COBADEFF", true}},
        CreditCardWidget{{.expMonth = "**", .expYear = "**", .hasShadow = true}},
        BankAccountWidget{{.type = "wise", .routingOrSwift = "021000021"}},
    };
}

View charts() {
    const auto chart = [](std::vector<double> values) {
        const auto format = [](double value) { return QString{"€%1"}.arg(value); };
        return Box{{.width = fill, .height = 100}, OrvantaBarChart{{std::move(values), format}}};
    };
    std::vector<double> many(120);
    std::ranges::generate(many, [x = 0.0]() mutable { return qRound(50 + 40 * std::sin(x += 0.1)); });
    return Column{
        {.spacing = 8},
        chart(many),
        Row{{.spacing = 12}, chart({}), chart({0, 0, 0}), chart({3, 3}), chart({-4, 8, -1})},
    };
}

View pictures() {
    QImage photo{90, 60, QImage::Format_RGB32};
    photo.fill(Qt::darkGreen);
    const QString url = "data:image/png;base64," + encodePicture(photo, "png", -1).toBase64();
    return Row{
        {.spacing = 8},
        Box{{.width = 90, .height = 60}, PictureView{{.source = url, .radius = 14}}},
        Avatar{{.source = url, .size = 50}},
        Avatar{{.name = "ωmega", .size = 72, .radius = 25}},
        Avatar{{.source = "data:image/png;base64,broken", .name = "Mara"}},
    };
}

View pieces() {
    return Column{
        {.spacing = 12},
        SheetHeader{{.icon = Icon::MapPin, .title = "Manage Addresses", .subtitle = awkward}},
        pictures(),
        EmptyState{{.icon = Icon::MapPin, .title = "No addresses", .hint = awkward, .isTinted = true}},
        EmptyState{{.icon = Icon::Heart, .title = "No favourites", .accent = argb(0xFFE74C3C)}},
    };
}

View gallery() {
    const auto column = [](View top, View bottom) { return Expanded{Column{{.spacing = 20}, top, bottom}}; };
    return Row{
        {.spacing = 24, .cross = Cross::Start, .padding = 20},
        column(buttons(), fields()),
        column(tiles(), selectors()),
        column(faces(), {}),
        column(charts(), pieces()),
    };
}

Choices dialCodes() {
    Choices list{.title = "Select Country Code", .selectedValue = "+1"};
    for (const Country& country : Countries::forPhone())
        list.choices.push_back({country.dialCode, texts().t(country.textKey()), {}, country.flag(), country.dialCode});
    return list;
}

Confirmation deletion() {
    return {.icon = Icon::Trash, .title = "Delete Address", .message = awkward, .confirmLabel = "Delete"};
}

} // namespace

class GalleryTest : public WindowTest {
protected:
    GalleryTest() { Appearance::apply({.textScale = 0.88}); }

    void hold(const QString& name, QPoint distance = {}) {
        const QPoint start = find(name).mapTo(&window(), find(name).rect().center());
        QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, start);
        QTest::mouseMove(window().windowHandle(), start + distance);
        settle();
    }

    void letGo() { QTest::mouseRelease(window().windowHandle(), Qt::LeftButton); }
};

// CTest runs this once more at twice the pixels, where edges and icons have to stay sharp.
TEST_F(GalleryTest, EveryControlInItsStates) {
    const QString suffix = qApp->devicePixelRatio() > 1 ? "@2x" : "";
    show(Builder{gallery}, {1560, 1040});
    EXPECT_TRUE(sees(awkward));
    hold("Radius", {40, 0});
    find("Following").setFocus(Qt::TabFocusReason);
    screenshot("gallery" + suffix);
    letGo();

    hold("Swipe me", {-130, 0});
    screenshot("gallery-swipe" + suffix);
    letGo();
}

TEST_F(GalleryTest, SharedSheetsGiveTheUsersAnswer) {
    show(Builder{[] { return OrvantaWindow{OrvantaBottomSheet::buildDesktopPanelHost(520)}; }}, {520, 520});
    auto choice = askChoice(dialCodes);
    settle();
    screenshot("choice-sheet");
    EXPECT_TRUE(isChecked("Canada"));
    EXPECT_FALSE(sees("country_"));
    tap("Russia");
    EXPECT_EQ(await(std::move(choice)), "+7");

    for (const QString answer : {"Close", "Cancel", "Delete"}) {
        auto isConfirmed = askConfirmation(deletion);
        settle();
        if (answer == "Delete")
            screenshot("confirmation-sheet");
        tap(answer);
        EXPECT_EQ(await(std::move(isConfirmed)), answer == "Delete");
    }
}

TEST_F(GalleryTest, EffectsInsideEffectsPaintWhileTheyRun) {
    Animation::setEnabled(true);
    const auto content = [] {
        const View controls = Column{{.spacing = 12, .padding = {20, 120, 20, 20}}, buttons(), selectors()};
        return OrvantaWindow{Entrance{{.duration = 1s, .offset = {0, 20}}, Entrance::staggered(0, controls)}};
    };
    show(Builder{content}, {420, 660});
    TopNotification::success({}, "Saved");
    hold("Add");
    advance(200ms);

    // What the partial repaints have left on screen, which grab() would paint afresh.
    const QImage onScreen = window().screen()->grabWindow(window().winId()).toImage();
    const QPoint inButton = find("Add").mapTo(&window(), QPoint{5, 16});
    const int lightness = onScreen.pixelColor(inButton * window().devicePixelRatio()).lightness();
    EXPECT_THAT(lightness, testing::AllOf(testing::Gt(100), testing::Lt(245)));
    screenshot("animations");
    letGo();
}

TEST_F(GalleryTest, EveryKindOfBanner) {
    show(Builder{[] { return OrvantaWindow{Column{Text{"Underneath"}}}; }}, {420, 200});
    const QString message = awkward + ", " + awkward;
    TopNotification::show({}, message, NotificationType::Warning, awkward);
    advance(1s);
    screenshot("banner-warning");
    EXPECT_EQ(find(message).height(), find(awkward).height() * 3) << "Three lines at most, under a title of one";

    TopNotification::info({}, "");
    advance(1s);
    EXPECT_TRUE(sees("Information"));
    TopNotification::error({}, "Declined", "");
    advance(1s);
    EXPECT_FALSE(sees("Error")) << "An empty title stays empty";
    screenshot("banner-error");
}
