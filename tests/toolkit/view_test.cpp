#include "support/window_test.h"

#include "toolkit/http.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

View button(const QString& label, Callback onTap) {
    return Pressable{{.onTap = std::move(onTap)}, Padding{8, Text{label}}};
}

struct Form : State {
    View build() override {
        ++builds;
        Views rows;
        for (int row = 0; row < 60; ++row)
            rows.push_back(button(QString{"Row %1"}.arg(row), [this] { ++taps; }));
        return Column{
            when(showsNotice, button("Notice", [] {})),
            TextInput{{.controller = name, .hint = "Name", .formatters = formatters}},
            Expanded{Scroll{Column{rows}}},
        };
    }

    TextController name;
    std::vector<InputFormatter> formatters;
    bool showsNotice = false;
    int builds = 0;
    int taps = 0;
};

struct Payment : State {
    Payment(QUrl url, int& status) : url(std::move(url)), status(status) {}

    View build() override { return button(isBusy ? "Paying" : "Pay", action(&Payment::pay)); }

    Task<> pay() {
        const Busy busy{*this, isBusy};
        const auto response = co_await Http::send({.url = url});
        wasMountedAtTheEnd = mounted();
        status = response.status;
    }

    QUrl url;
    int& status;
    bool isBusy = false;
    static inline bool wasMountedAtTheEnd = true;
};

} // namespace

class ViewTest : public WindowTest {
protected:
    QRect areaOf(const QString& name) const { return {find(name).mapTo(&window(), QPoint{}), find(name).size()}; }

    void turnWheel(QPoint position, QPoint angle) {
        QWheelEvent event{position, window().mapToGlobal(position), {}, angle, {}, {}, Qt::NoScrollPhase, false};
        QSpontaneKeyEvent::setSpontaneous(&event); // Only a real turn travels outwards.
        qApp->notify(window().windowHandle(), &event);
        settle();
    }

    std::shared_ptr<Form> form = std::make_shared<Form>();
};

TEST_F(ViewTest, ARebuildKeepsFocusCaretAndScrollPosition) {
    show(Screen{form});
    drag(find("Row 10"), {0, -200});
    type("Name", "Apples");
    press(Qt::Key_Left);
    const int scrolled = areaOf("Row 10").top() - areaOf("Name").top();

    const int builds = form->builds;
    form->setState(form->showsNotice, true);
    form->changed();
    settle();

    EXPECT_EQ(form->builds, builds + 1);
    EXPECT_TRUE(sees("Notice"));
    EXPECT_TRUE(find("Name").hasFocus());
    EXPECT_EQ(qobject_cast<QLineEdit*>(&find("Name"))->cursorPosition(), 5);
    EXPECT_EQ(areaOf("Row 10").top() - areaOf("Name").top(), scrolled);
    EXPECT_LT(areaOf("Row 0").top(), 0);
    EXPECT_EQ(form->taps, 0) << "A drag that began on a button is no tap";
}

TEST_F(ViewTest, TabFollowsTheOrderOnScreenAndKeysPress) {
    show(Screen{form});
    form->setState(form->showsNotice, true); // Created last, shown first.
    tap("Name");
    press(Qt::Key_Backtab);
    EXPECT_TRUE(find("Notice").hasFocus());

    press(Qt::Key_Backtab);
    EXPECT_TRUE(window().rect().contains(areaOf("Row 59")));
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    EXPECT_EQ(form->taps, 2);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&find("Row 59"))->role(), QAccessible::Button);
}

TEST_F(ViewTest, FormattersAreChainedAndKeepTheCaret) {
    form->formatters = {InputFormatters::digitsOnly(), InputFormatters::limitLength(4)};
    show(Screen{form});
    type("Name", "1a2-3");
    press(Qt::Key_Left);
    press(Qt::Key_X);
    press(Qt::Key_9);
    press(Qt::Key_End);
    press(Qt::Key_5);
    press(Qt::Key_Home);
    press(Qt::Key_7);
    EXPECT_EQ(form->name.text(), "1293") << "A full field takes nothing more, wherever the caret is";
    form->name.setText("set");
    EXPECT_EQ(textOf("Name"), "set");
}

TEST_F(ViewTest, APasteIntoOneLineLosesItsLineEndAndOnlyItsOwnExcess) {
    form->formatters = {InputFormatters::limitLength(6)};
    show(Screen{form});
    type("Name", "ad");
    press(Qt::Key_Left);
    QApplication::clipboard()->setText("b\r\n");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->name.text(), "abd");
    QApplication::clipboard()->setText("cc🍎🍎");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->name.text(), "abccd");
}

TEST_F(ViewTest, TheWheelPassesOverARowToItsPageAndTheHoverFollows) {
    const auto block = [](QString name) {
        return Hoverable{[name](Interaction interaction) {
            return Box{{.width = 900, .height = 60}, Text{interaction.isHovered ? name + " hovered" : name}};
        }};
    };
    show(Scroll{Column{Scroll{{.axis = Axis::Horizontal}, block("Chips")}, block("Below"), Gap{2000}}});
    QTest::mouseMove(window().windowHandle(), {300, 30});
    turnWheel({300, 30}, {-120, 0});
    EXPECT_EQ(areaOf("Chips hovered").topLeft(), QPoint(-72, 0));

    turnWheel({300, 30}, {0, -120});
    EXPECT_EQ(areaOf("Chips").topLeft(), QPoint(-72, -72));
    turnWheel({300, 30}, {-120, 0});
    EXPECT_EQ(areaOf("Below hovered").top(), -12);
}

TEST_F(ViewTest, ScrollingContentKeepsClearOfTheBarThatLiesOverIt) {
    const auto rows = [](int count) {
        Views column;
        for (int row = 0; row < count; ++row)
            column.push_back(Box{{.height = 60, .color = Colors::black}, Text{QString{"Row %1"}.arg(row)}});
        return Column{column};
    };
    struct Case {
        int rows;
        double paddingRight;
        bool scrolls;
        int right;
    };
    // The window is 600 wide; -1 stands for the left edge of the bar.
    for (const auto& [count, paddingRight, scrolls, right] : {
             Case{3, 0, false, 600},
             Case{40, 0, true, -1},
             Case{40, 4, true, -1},
             Case{40, 16, true, 600 - 16},
         }) {
        show(Scroll{{.padding = {0, 0, paddingRight, 0}}, rows(count)});
        QScrollBar* bar = nullptr;
        for (QScrollBar* candidate : window().findChildren<QScrollBar*>())
            bar = candidate->isVisible() ? candidate : bar;
        ASSERT_EQ(bar != nullptr, scrolls) << count << " rows";
        // The column stretches the rows, and each row its text.
        const QRect row = areaOf("Row 0");
        const int expected = right < 0 ? bar->mapTo(&window(), QPoint{}).x() : right;
        EXPECT_EQ(row.right() + 1, expected) << count << " rows, padded " << paddingRight;
        closeWindow();
    }
}

TEST_F(ViewTest, TextSizesAreFractional) {
    const QString text = QString{"Apples "}.repeated(8);
    show(Column{{.cross = Cross::Start}, Text{text, {.size = 10.56}}, Text{text, {.size = 11.44}}});
    EXPECT_NEAR(1.0 * find(text, 1).width() / find(text, 0).width(), 11.44 / 10.56, 0.01);
}

TEST_F(ViewTest, AFlowFinishesAfterItsScreenHasClosed) {
    int status = 0;
    auto payment = std::make_shared<Payment>(server.url(), status);
    const std::weak_ptr weak = payment;
    server.script("*", {Reply::ok(), Delivery::Held});
    show(Screen{std::move(payment)});
    tap("Pay");
    EXPECT_TRUE(sees("Paying"));

    closeWindow();
    release();

    EXPECT_EQ(status, 200);
    EXPECT_FALSE(Payment::wasMountedAtTheEnd);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ViewTest, LongTextsGiveWayAndNothingLeavesItsRow) {
    const QString longText = QString{"<b>Σπανάκι</b> & шпинат "}.repeated(20);
    show(
        Column{
            Row{{.spacing = 8}, IconView{Icon::Tag, 16}, Text{longText, {}, oneLine}, Text{"12.50"}},
            Row{Expanded{Text{"Label"}}, Text{longText + '!', {}, {.maxLines = 3}}},
            Text{"Last"},
        },
        {300, 400});

    const int line = areaOf("Last").height();
    EXPECT_EQ(areaOf(longText).height(), line);
    EXPECT_EQ(areaOf("12.50").height(), line);
    EXPECT_LT(areaOf("12.50").right(), 300);
    EXPECT_EQ(areaOf("Label").height(), line);
    EXPECT_EQ(areaOf("Last").top(), 4 * line) << "A column packs to the top";
}

TEST_F(ViewTest, AGridBuildsOnlyTheCellsInViewUnderAPinnedHeader) {
    show(Scroll{Column{
        Gap{50},
        Pinned{Text{"Header"}},
        LazyGrid{{
            .count = 10'000,
            .shapeFor = [](int) { return LazyGrid::Shape{2, 100}; },
            .cell = [](int index) { return Text{QString{"Cell %1"}.arg(index)}; },
        }},
    }});
    drag(find("Cell 14"), {0, -700});

    EXPECT_EQ(areaOf("Header").top(), 0);
    EXPECT_TRUE(findAll("Cell 0").isEmpty());
    EXPECT_TRUE(window().rect().intersects(areaOf("Cell 28")));
    EXPECT_LT(window().findChildren<QWidget*>().size(), 100);
}

TEST_F(ViewTest, AListOfAnyHeightsBuildsWhatIsInViewAndStaysAtItsEnd) {
    // Every tenth item is far taller than guessed: once built, it is measured and nothing overlaps it.
    const ScrollController scroll;
    const auto item = [](int index) {
        const Text text{QString{"Item %1"}.arg(index)};
        return index % 10 ? View{text} : View{Box{{.height = 300}, text}};
    };
    int count = 10'000;
    Notifier changes;
    show(Builder{[&] {
        watch(changes);
        return Scroll{{.controller = scroll},
            LazyList{{
                .count = count,
                .spacing = 4,
                .item = item,
                .estimate = [](int, int) { return 20.0; },
            }}};
    }});
    scroll.toEnd();
    settle();
    EXPECT_TRUE(window().rect().contains(areaOf("Item 9999")));
    EXPECT_LT(window().findChildren<QWidget*>().size(), 200);

    ++count;
    changes.changed();
    settle();
    EXPECT_TRUE(window().rect().contains(areaOf("Item 10000"))) << "A new item at the end stays in view";
    EXPECT_GE(areaOf("Item 10000").top(), areaOf("Item 9999").bottom());
    EXPECT_GE(areaOf("Item 9999").top(), areaOf("Item 9990").top() + 300);

    drag(find("Item 9995"), {0, 400});
    ++count;
    changes.changed();
    settle();
    EXPECT_TRUE(findAll("Item 10001").isEmpty()) << "Once the user has scrolled, the list no longer follows its end";
}

TEST_F(ViewTest, AListThatLosesItemsKeepsTheRowsThatStay) {
    int count = 100;
    Notifier changes;
    show(Builder{[&] {
        watch(changes);
        return Scroll{LazyList{{
            .count = count,
            .item = [](int index) { return View{Text{QString{"Item %1"}.arg(index)}}; },
            .estimate = [](int, int) { return 20.0; },
        }}};
    }});
    const QWidget* first = &find("Item 0");
    count = 3;
    changes.changed();
    settle();
    EXPECT_EQ(&find("Item 0"), first) << "A row that stays is not built again";
    EXPECT_TRUE(findAll("Item 3").isEmpty());
}

TEST_F(ViewTest, AListShownAnewFillsTheWidgetsOfTheItemsThatLeft) {
    QStringList names{"Stays", "Leaves 1", "Leaves 2", "Leaves 3"};
    Notifier changes;
    show(Builder{[&] {
        watch(changes);
        return Scroll{LazyList{{
            .count = static_cast<int>(names.size()),
            .item = [&](int index) { return View{Text{names[index]}}; },
            .keyOf = [&](int index) { return names[index]; },
            .estimate = [](int, int) { return 20.0; },
        }}};
    }});
    const QWidget* stays = &find("Stays");
    const QWidgetList before = window().findChildren<QWidget*>();

    names = {"Comes 1", "Comes 2", "Stays", "Comes 3"};
    changes.changed();
    settle();
    EXPECT_EQ(&find("Stays"), stays) << "An item that stays keeps its widgets wherever it moves";
    EXPECT_GT(areaOf("Stays").top(), areaOf("Comes 2").top());
    for (const QString& name : {"Comes 1", "Comes 2", "Comes 3"})
        EXPECT_TRUE(before.contains(&find(name))) << qPrintable(name) << " shows in the widgets of one that left";
    EXPECT_EQ(window().findChildren<QWidget*>().size(), before.size());
}

TEST_F(ViewTest, TheFocusNeverPassesToAnItemThatTakesOverWidgets) {
    QStringList names{"Stays", "Focused", "Leaves"};
    Notifier changes;
    show(Builder{[&] {
        watch(changes);
        return Scroll{LazyList{{
            .count = static_cast<int>(names.size()),
            .item =
                [&](int index) { return View{Pressable{{.onTap = [] {}, .name = names[index]}, Text{names[index]}}}; },
            .keyOf = [&](int index) { return names[index]; },
            .estimate = [](int, int) { return 20.0; },
        }}};
    }});
    find("Focused").setFocus();
    names = {"Stays", "Comes 1", "Comes 2"};
    changes.changed();
    settle();
    const QWidget* focus = QApplication::focusWidget();
    for (const QString& name : names)
        EXPECT_FALSE(focus && (&find(name) == focus || find(name).isAncestorOf(focus))) << qPrintable(name);
}

TEST_F(ViewTest, AGradientPaintsOnlyWhereItTintsAndExactlyAsAWholeFill) {
    const QColor ground{200, 40, 40};
    const Gradient shades[]{
        {{Colors::transparent, argb(0x38000000)}, {0, 0.5}, {0, 1}},
        {{argb(0x8020C060), Colors::transparent}, {0.7, 0}, {0.2, 0}},
        {{Colors::transparent, argb(0xFF102030), Colors::transparent}, {0, 0.25}, {0, 0.75}},
        {{Colors::transparent, Colors::white}, {0, 0}, {1, 1}},
        {{Colors::white, Colors::transparent}, {0, 1}, {0, 0.6}},
    };
    for (const Gradient& shade : shades) {
        show(Stack{Box{{.color = ground}}, Box{{.gradient = shade}}}, {120, 90});
        QImage expected{window().size(), QImage::Format_ARGB32_Premultiplied};
        expected.fill(ground);
        QPainter painter{&expected};
        QLinearGradient linear{shade.from, shade.to};
        linear.setCoordinateMode(QGradient::ObjectMode);
        for (qsizetype index = 0; index < shade.colors.size(); ++index)
            linear.setColorAt(index / (shade.colors.size() - 1.0), shade.colors[index]);
        painter.fillPath(
            [&] {
                QPainterPath whole;
                whole.addRect(QRectF{QPointF{}, window().size()});
                return whole;
            }(),
            linear);
        painter.end();
        EXPECT_EQ(window().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected)
            << "From " << shade.from.x() << "," << shade.from.y() << " to " << shade.to.x() << "," << shade.to.y();
    }
}

TEST_F(ViewTest, NestedTransformsPaintAndAnAnimationComesToRest) {
    Animation::setEnabled(true);
    int ends = 0;
    const View square = Transform{{.opacity = 0.5}, Box{{.width = fill, .height = fill, .color = Colors::black}}};
    show(Animated{
        {.from = 0, .to = 0.5, .transition = {200ms}, .onEnd = [&] { ++ends; }},
        [square](double opacity) { return Transform{{.opacity = opacity}, square}; },
    });
    advance(1s);

    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(window().grab().toImage().pixelColor(300, 400).red(), 191, 3);
}
