#include "components/display/display_settings.h"
#include "components/orders/order_card_view.h"
#include "support/window_test.h"
#include "toolkit/clock.h"
#include "toolkit/view/animation.h"
#include "toolkit/view/appearance.h"

namespace {

Json orderWith(int id, bool hasDate, int itemCount, const QString& status = "pending") {
    Json::Array items;
    for (int line = 0; line < itemCount; ++line)
        items.push_back({{"name", QString("Produce %1").arg(line)}, {"quantity", 10 + line}, {"price", 1.5}});
    Json order{{"id", id}, {"status", status}, {"total_amount", 120.0}, {"items", items}};
    if (hasDate)
        order.set("order_date", "2026-11-20T10:15:00");
    return order;
}

} // namespace

class OrderCardsTest : public WindowTest {
protected:
    ~OrderCardsTest() override {
        Appearance::apply({});
        Animation::setEnabled(false);
    }

    View cardOf(Json order, int position = 0) {
        const bool isFinished = order["status"].textOr() == "completed";
        return buildOrderCard({
            .order = std::move(order),
            .display = &display,
            .onViewDetails = [] {},
            .onHide = isFinished ? Callback{[] {}} : Callback{},
            .position = position,
        });
    }

    QRect areaOf(const QString& name) const { return {find(name).mapTo(&window(), QPoint{}), find(name).size()}; }

    DisplaySettings display;
};

// The list places thousands of cards by their estimated heights before it builds them: a card that turns out taller
// or shorter moves every card below it.
TEST_F(OrderCardsTest, EveryCardIsAsHighAsTheListEstimatedItUnderEveryTextScale) {
    struct Shape {
        bool hasDate;
        int items;
        const char* status;
    };
    std::vector<Shape> shapes;
    for (const bool hasDate : {false, true}) {
        for (const int items : {0, 1, 3, 5}) {
            for (const char* status : {"pending", "completed"})
                shapes.push_back({hasDate, items, status});
        }
    }
    for (const double scale : {0.85, 1.0, 1.15, 1.4}) {
        SCOPED_TRACE(scale);
        Appearance::apply({false, scale});
        Views cards;
        std::vector<Landmark> marks(shapes.size());
        for (size_t index = 0; index < shapes.size(); ++index) {
            const Shape& shape = shapes[index];
            cards.push_back(marks[index].at(cardOf(orderWith(2000 + index, shape.hasDate, shape.items, shape.status))));
        }
        show(Scroll{Column{cards}}, {600, 900});
        for (size_t index = 0; index < shapes.size(); ++index) {
            const Shape& shape = shapes[index];
            SCOPED_TRACE(QString("%1 items, %2, %3")
                    .arg(shape.items)
                    .arg(shape.hasDate ? "dated" : "undated", shape.status)
                    .toStdString());
            EXPECT_EQ(marks[index].area().height(), qRound(orderCardHeight(shape.hasDate, shape.items)));
        }
        closeWindow();
    }
}

// Each card that is still entering keeps one timer.
TEST_F(OrderCardsTest, CardsEnterOneAfterAnotherAndNoneTakesLongerThanTheTwentyFirst) {
    Animation::setEnabled(true);
    constexpr size_t count = 22;
    Views cards;
    for (size_t position = 0; position < count; ++position)
        cards.push_back(cardOf(orderWith(3000 + position, true, 0), static_cast<int>(position)));
    show(Column{cards}, {500, 3000});
    const int firstAtStart = areaOf("Order #3000").top(), secondAtStart = areaOf("Order #3001").top();
    EXPECT_EQ(Clock::pendingCount(), count);

    advance(420ms);
    EXPECT_EQ(Clock::pendingCount(), count - 1) << "The first has entered, in 400 ms";
    advance(100ms);
    EXPECT_EQ(Clock::pendingCount(), count - 2) << "The second 100 ms later";

    // The 21st card and every one below it take 400 ms and twenty steps of 100 ms.
    advance(2'380ms - 520ms);
    EXPECT_EQ(Clock::pendingCount(), count - 20);
    advance(40ms);
    EXPECT_EQ(Clock::pendingCount(), 0u) << "The 22nd card entered no later than the 21st";
    EXPECT_EQ(areaOf("Order #3000").top() - 30, firstAtStart) << "The first came down from 30 above";
    EXPECT_EQ(areaOf("Order #3001").top() + 30, secondAtStart) << "The second came up from 30 below";
}

TEST_F(OrderCardsTest, AHiddenCardFoldsUpTowardsItsTopAndThenReportsThatItHasGone) {
    Animation::setEnabled(true);
    int hidden = 0;
    const Json order = orderWith(4000, true, 3, "completed");
    const double fullHeight = orderCardHeight(true, 3);
    show(
        Column{
            buildOrderCard({.order = order, .display = &display, .isFading = true, .onHidden = [&] { ++hidden; }}),
            Text{"Below"},
        },
        {600, 800});
    const int headline = areaOf("Order #4000").top();
    EXPECT_EQ(areaOf("Below").top(), qRound(fullHeight));

    advance(160ms);
    EXPECT_LT(areaOf("Below").top(), qRound(fullHeight) - 20) << "Half way it has given up part of its height";
    EXPECT_GT(areaOf("Below").top(), qRound(fullHeight / 2)) << "Slowly at first";
    EXPECT_EQ(areaOf("Order #4000").top(), headline) << "Its top stays where it was";
    EXPECT_EQ(hidden, 0);

    advance(170ms);
    EXPECT_EQ(areaOf("Below").top(), 0);
    EXPECT_EQ(hidden, 1);
}
