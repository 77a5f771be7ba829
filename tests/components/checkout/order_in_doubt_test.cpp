#include "checkout_fixture.h"

#include "toolkit/http.h"

#include <numeric>

// A paid purchase of two or three lines, whose order creations and whose look among the buyer's orders go wrong in
// every way there is, and a buyer who keeps trying. Whatever the replies: never two orders for one paid line, never a
// paid line left without one while the checkout says that all were placed, and the notice always tells what the
// backend may hold.

namespace {

/// What becomes of one request to create an order.
struct Creation {
    const char* name;
    sandbox::Script script;
    /// Whether it leaves open if the backend holds the order.
    bool isInDoubt = true;
};

const Creation created{"created", {}, false};
const Creation createdWithoutId{"created without id", {.reply = Reply::ok(), .runsRoute = true}, false};
const Creation createdUnconfirmed{
    "created, with a reply that confirms nothing", {.reply = Reply::json(Json::object()), .runsRoute = true}};
const Creation droppedAfter{"dropped after creation", {.delivery = Delivery::Dropped}};
const Creation droppedBefore{"dropped before creation", {.reply = Reply::ok(), .delivery = Delivery::Dropped}};
const Creation truncated{"truncated", {.delivery = Delivery::Truncated}};
const Creation timedOut{"timed out", {.delivery = Delivery::Held}};
const Creation failedAfter{"500 after creation", {.reply = Reply::refusal(500, "Internal error"), .runsRoute = true}};
const Creation unavailable{"503 before creation", {.reply = Reply::refusal(503, "Unavailable")}};
const Creation acceptedLater{
    "202 after creation", {.reply = Reply::json({{"message", "Accepted"}}, 202), .runsRoute = true}};
const Creation invalid{"refused with 400", {.reply = Reply::refusal(400, "Invalid order")}, false};
const Creation declined{"refused with 402", {.reply = Reply::refusal(402, "Payment required")}, false};

const std::vector<const Creation*> eachKindOfSuccess{&created, &createdWithoutId};
const std::vector<const Creation*> everyFailure{&createdUnconfirmed, &droppedAfter, &droppedBefore, &truncated,
    &timedOut, &failedAfter, &unavailable, &acceptedLater, &invalid, &declined};
const std::vector<const Creation*> everyCreation = [] {
    std::vector<const Creation*> all = eachKindOfSuccess;
    all.insert(all.end(), everyFailure.begin(), everyFailure.end());
    return all;
}();
/// One of each kind that the look among the orders tells apart: the backend holds the order, or not.
const std::vector<const Creation*> eachKindOfDoubt{&failedAfter, &unavailable};

/// What the first look among the buyer's orders answers, given the orders that the backend holds.
struct Lookup {
    const char* name;
    std::function<sandbox::Script(Json::Array orders, const QString& reference)> script;
    /// Whether the look may count what the list holds.
    bool isTrusted = false;
    bool isUnreadable = false;
};

Reply listOf(Json::Array orders, Json extra) {
    orders.insert(orders.begin(), std::move(extra));
    return Reply::ok({{"orders", orders}});
}

const Lookup lookups[] = {
    {"ListsThem", [](auto, auto) { return sandbox::Script{}; }, true},
    {"FailsWithAnEmptyList",
        [](auto, auto) { return sandbox::Script{Reply::json({{"success", false}, {"orders", Json::array()}})}; }},
    {"HoldsNoList", [](auto, auto) { return sandbox::Script{Reply::ok()}; }},
    {"HoldsAnUnreadableOrderOfThePayment",
        [](Json::Array orders, const QString& reference) {
            return sandbox::Script{listOf(orders, {{"payment_intent_id", reference}, {"status", "confirmed"}})};
        },
        false, true},
    {"HoldsAnOrderOfAnotherPayment",
        [](Json::Array orders, auto) {
            return sandbox::Script{listOf(orders, {{"id", 990001}, {"payment_intent_id", "pi_another"}})};
        },
        true},
    {"IsDropped", [](auto, auto) { return sandbox::Script{.delivery = Delivery::Dropped}; }},
};

void PrintTo(const Lookup& lookup, std::ostream* out) {
    *out << lookup.name;
}

struct Case {
    int lineCount;
    /// For the creation requests in the order in which they go out, whichever line each is for.
    std::vector<const Creation*> creations;
};

bool leavesDoubt(const Case& test) {
    return std::ranges::any_of(test.creations, &Creation::isInDoubt);
}

/// Every pair and triple of the lists, in turn.
std::vector<Case> combinations(int lineCount, std::initializer_list<std::vector<const Creation*>> choices) {
    std::vector<Case> cases{{lineCount, {}}};
    for (const auto& choice : choices) {
        std::vector<Case> longer;
        for (const Case& shorter : cases) {
            for (const Creation* creation : choice) {
                longer.push_back(shorter);
                longer.back().creations.push_back(creation);
            }
        }
        cases = std::move(longer);
    }
    return cases;
}

class OrderInDoubt : public CheckoutTest, public testing::WithParamInterface<Lookup> {
protected:
    void buyThroughEvery(const std::vector<Case>& cases) {
        for (const Case& test : cases) {
            if (lookup.isTrusted || leavesDoubt(test))
                buy(test);
        }
    }

private:
    void buy(const Case& test) {
        QStringList names;
        for (const Creation* creation : test.creations)
            names << creation->name;
        SCOPED_TRACE(QString("%1 lines: ").arg(test.lineCount) + names.join(", "));
        begin(test.lineCount);
        for (const Creation* creation : test.creations)
            server.script(createOrder, creation->script);

        walk(Walks::savedCard.taps);
        bool hasLooked = false;
        for (int attempt = 0; attempt <= std::ssize(test.creations) && !isDone(); ++attempt) {
            const bool looksNext = sees("An order may have been placed");
            if (looksNext && !hasLooked) {
                server.script("GET /api/orders", lookup.script(buyer->allOrders(), reference()));
                hasLooked = true;
                tryAgain();
                expectTheLookupsVerdict();
            } else {
                tryAgain();
            }
        }
        EXPECT_TRUE(isDone());
        walk({"Done"});
        EXPECT_EQ(completedCount, 1);
        EXPECT_EQ(ordersPerLine(), std::vector<int>(test.lineCount, 1));
        EXPECT_EQ(buyer->charges.size(), 1);
    }

    void begin(int lineCount) {
        signIn(sandbox::demoBuyer.username);
        if (lineCount == 3) {
            parameters.items
                .push_back(Json::parse(R"({"productId": 3, "variantIdx": 0, "name": "Honey", "price": 8})"));
            parameters.subtotal += 8;
            buyer->cart.push_back({3, 0, 1});
        }
        openCheckout();
    }

    void tryAgain() {
        m_sentBefore = bodiesOf(createOrder).size();
        tap("Try Again");
    }

    /// Checks what the screen says once the attempt has ended.
    bool isDone() {
        endHeldExchange();
        expectTheScreenToTellTheBackendsOrders();
        return offers("Done");
    }

    /// A reply that never came runs out with the exchange's limit.
    void endHeldExchange() {
        if (server.heldCount() == 0)
            return;
        advance(Http::exchangeLimit);
        release();
    }

    void expectTheLookupsVerdict() {
        if (lookup.isTrusted)
            return;
        // Nothing was placed on a list that cannot be trusted.
        EXPECT_EQ(bodiesOf(createOrder).size(), m_sentBefore);
        EXPECT_TRUE(sees(lookup.isUnreadable ? "The Orders page shows what was placed."
                                             : "An order may have been placed although no clear answer came back."));
    }

    /// What the checkout says of the orders agrees with what the backend holds.
    void expectTheScreenToTellTheBackendsOrders() {
        const std::vector<int> held = ordersPerLine();
        for (int count : held)
            EXPECT_LE(count, 1) << "two orders for one paid line";
        const qsizetype lineCount = held.size();
        if (sees("Orders Placed Successfully!")) {
            EXPECT_EQ(held, std::vector<int>(lineCount, 1)) << "a paid line without its order, although all are placed";
            return;
        }
        int placed = 0;
        while (placed <= lineCount && !sees(QString("Orders confirmed: %1 of %2.").arg(placed).arg(lineCount)))
            ++placed;
        ASSERT_LE(placed, lineCount) << "the checkout does not say how many were placed";
        const int heldCount = std::accumulate(held.begin(), held.end(), 0);
        EXPECT_EQ(std::count(held.begin(), held.begin() + placed, 1), placed) << "a line counted without its order";
        if (sees("Trying again places the rest")) {
            EXPECT_EQ(heldCount, placed) << "an order that the checkout does not know of";
        } else {
            EXPECT_TRUE(sees("An order may have been placed") || sees("The Orders page shows what was placed."));
            EXPECT_LE(heldCount, placed + 1);
        }
    }

    /// How many orders of the payment the backend holds for each line.
    std::vector<int> ordersPerLine() const {
        std::vector<int> counts;
        for (const Json& line : parameters.items) {
            counts.push_back(std::ranges::count_if(buyer->orders,
                [&](const Json& order) { return order["items"].at(0)["productId"] == line["productId"]; }));
        }
        return counts;
    }

    QString reference() const { return bodiesOf(createOrder).front()["paymentIntentId"].textOr(); }

    const Lookup& lookup = GetParam();
    size_t m_sentBefore = 0;
};

} // namespace

TEST_P(OrderInDoubt, TwoLinesNeverGetTwoOrdersNorOneTooFew) {
    // Each outcome of the second line, after a first placed with or without its id.
    buyThroughEvery(combinations(2, {eachKindOfSuccess, everyCreation}));
    // Each failure of the first line, then a success or a failure of the next request: for the first line again, or,
    // where the look has found its order, for the second.
    buyThroughEvery(combinations(2, {everyFailure, {&created, &failedAfter}}));
}

TEST_P(OrderInDoubt, ThreeLinesNeverGetTwoOrdersNorOneTooFew) {
    // Lines placed with and without their ids stand before the one in doubt, and the look must tell them apart.
    buyThroughEvery(combinations(3, {eachKindOfSuccess, eachKindOfSuccess, eachKindOfDoubt}));
    // A doubt that the look clears, and then another.
    buyThroughEvery(combinations(3, {eachKindOfSuccess, {&failedAfter}, eachKindOfDoubt}));
}

INSTANTIATE_TEST_SUITE_P(Checkout, OrderInDoubt, testing::ValuesIn(lookups),
    [](const auto& test) { return test.param.name; });

// A list may hold an order of the payment that no line sent, such as a late copy of a lost one: only one line was in
// doubt, so the look takes one order for it, and the line after it is still placed.
TEST_F(CheckoutTest, ALookAmongTheOrdersTakesOneOrderForTheOneLineInDoubt) {
    signIn(sandbox::demoBuyer.username);
    parameters.items.push_back(Json::parse(R"({"productId": 3, "variantIdx": 0, "name": "Honey", "price": 8})"));
    parameters.subtotal += 8;
    buyer->cart.push_back({3, 0, 1});
    openCheckout();
    server.script(createOrder, {});
    server.script(createOrder, {.reply = Reply::refusal(500, "Internal error"), .runsRoute = true});
    walk(Walks::savedCard.taps);
    ASSERT_TRUE(sees("An order may have been placed"));

    Json::Array listed = buyer->allOrders();
    listed.push_back(Json{{"id", 990001}, {"payment_intent_id", buyer->orders.front()["payment_intent_id"]}});
    server.script("GET /api/orders", {Reply::ok({{"orders", listed}})});
    tap("Try Again");
    ASSERT_TRUE(offers("Done"));
    for (const Json& line : parameters.items) {
        EXPECT_EQ(std::ranges::count_if(buyer->orders,
                      [&](const Json& order) { return order["items"].at(0)["productId"] == line["productId"]; }),
            1);
    }
}
