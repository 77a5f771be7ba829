#include "sandbox/marketplace.h"
#include "sandbox/order_seed.h"
#include "sandbox/order_split.h"

#include "support/sandbox_test.h"
#include "toolkit/http.h"

#include <algorithm>
#include <cmath>

using enum Http::Method;
namespace SeededOrder = sandbox::SeededOrder;

namespace {

class SandboxOrders : public SandboxTest {
protected:
    Json call(Http::Method method, const QString& path, const Json& body = {}) {
        const auto response = await(Http::send({.method = method,
            .url = server.url() + "/api" + path,
            .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token.toUtf8()}},
            .body = body.isNull() ? QByteArray() : body.dump()}));
        return response.json().set("status", response.status);
    }

    Json::Array orders() { return call(Get, "/orders")["orders"].items(); }
    Json order(qint64 id) { return call(Get, "/orders/" + QString::number(id))["order"]; }

    /// As the orders page adds it up.
    double totalSpent() {
        double sum = 0;
        for (const Json& order : orders())
            sum += order["total_amount"].toNumber().value_or(0);
        return sum;
    }

    /// The buyer's split by hand: an auction for the order, then the split of that auction.
    qint64 splitByHand(qint64 orderId, double overflow, double kept) {
        const Json started = call(Post, "/orders/" + QString::number(orderId) + "/auction", {{"duration_minutes", 60}});
        const qint64 auction = started["auction"]["id"].toInteger().value_or(0);
        const Json split = call(Post, "/auctions/" + QString::number(auction) + "/split-order",
            {{"section_index", 0}, {"section_capacity", kept}, {"overflow_quantity", overflow}, {"split_unit", "t"}});
        EXPECT_TRUE(split["success"].isTrue()) << split["message"].textOr().toStdString();
        return split["split"]["overflow_order_id"].toInteger().value_or(0);
    }

    /// A driver chosen directly, with what does not fit in the vehicle as a new order.
    qint64 splitWithADriver(qint64 orderId, double overflow) {
        const Json chosen = call(Post, "/orders/" + QString::number(orderId) + "/select-driver",
            {{"driver_id", 501}, {"split_remaining_quantity", overflow}, {"split_remaining_unit", "t"}});
        EXPECT_TRUE(chosen["success"].isTrue()) << chosen["message"].textOr().toStdString();
        return chosen["split"]["order_id"].toInteger().value_or(0);
    }

    sandbox::Marketplace market{server};
    QString token = market.buyer().token();
};

/// The quantity, the money and each item's quantity of an order.
struct Figures {
    double quantity;
    double total;
    double itemQuantity;

    static Figures of(const Json& order) {
        return {order["total_quantity"].toNumber().value_or(-1), order["total_amount"].toNumber().value_or(-1),
            order["items"].at(0)["quantity"].toNumber().value_or(-1)};
    }
    bool operator==(const Figures&) const = default;
};

void PrintTo(const Figures& figures, std::ostream* out) {
    *out << figures.quantity << " t, $" << figures.total << ", items " << figures.itemQuantity << " t";
}

} // namespace

TEST_F(SandboxOrders, ASplitMovesItsShareOfTheOrderAndTheOriginalKeepsTheRest) {
    const qint64 id = SeededOrder::transportNew;
    ASSERT_EQ(Figures::of(order(id)), (Figures{30, 11400, 30}));
    const auto count = orders().size();
    const double spent = totalSpent();

    const qint64 first = splitByHand(id, 10, 20);
    EXPECT_EQ(Figures::of(order(first)), (Figures{10, 3800, 10}));
    EXPECT_EQ(Figures::of(order(id)), (Figures{20, 7600, 20}));
    const qint64 second = splitWithADriver(id, 5);
    EXPECT_EQ(Figures::of(order(second)), (Figures{5, 1900, 5}));
    EXPECT_EQ(Figures::of(order(id)), (Figures{15, 5700, 15}));

    EXPECT_EQ(orders().size(), count + 2);
    EXPECT_DOUBLE_EQ(totalSpent(), spent) << "A split adds no order's worth to what was spent";
    EXPECT_EQ(order(id)["split_orders"], (Json::Array{first, second}));
    for (const qint64 part : {first, second})
        EXPECT_EQ(order(part)["parent_order_id"], id);
    EXPECT_EQ(order(second)["split_order_part"], 3);
    EXPECT_EQ(order(id)["driver_id"], 501);
    EXPECT_TRUE(order(second)["driver_id"].isNull()) << "The new order still needs a vehicle of its own";
}

TEST_F(SandboxOrders, ASplitOfNothingOrOfTheWholeOrderIsRefused) {
    const qint64 id = SeededOrder::transportBidding;
    const QString auction = market.auctions.at(id).record["id"].textOr();
    const auto count = orders().size();
    for (const double overflow : {30.0, 31.0, 0.0, -2.0}) {
        const Json refused = call(Post, "/auctions/" + auction + "/split-order",
            {{"section_index", 0}, {"section_capacity", 10}, {"overflow_quantity", overflow}, {"split_unit", "t"}});
        EXPECT_EQ(refused["status"], 400) << overflow;
    }
    EXPECT_EQ(Figures::of(order(id)), (Figures{30, 11400, 30}));
    EXPECT_EQ(orders().size(), count);
}

TEST_F(SandboxOrders, EveryWaitingChargeIsTheChargeableTimeAtTheRate) {
    int charged = 0;
    for (const Json& order : orders()) {
        const double charge = order["buyer_waiting_charges"].toNumber().value_or(0);
        if (charge <= 0)
            continue;
        ++charged;
        const qint64 waited = order["buyer_waiting_seconds"].toInteger().value_or(0);
        const qint64 chargeable =
            std::clamp(waited - 60 * order["waiting_free_minutes"].toInteger().value_or(15), qint64{0}, waited);
        const double rate = order["waiting_rate_per_hour"].toNumber().value_or(0);
        EXPECT_DOUBLE_EQ(charge, std::round(chargeable * rate / 36) / 100) << order["id"].textOr().toStdString();
    }
    EXPECT_GE(charged, 2);
    const Json checkIn = order(SeededOrder::checkIn);
    EXPECT_EQ(checkIn["buyer_waiting_charges"], 12.5) << "The charge the journeys pay";
    EXPECT_EQ(checkIn["waiting_rate_per_hour"], 30.0);
}

// The orders page counts every order but those closed or cancelled, and so does the assistant.
TEST_F(SandboxOrders, TheAssistantCountsTheOrdersAsTheOrdersPageDoesAndListsTheNewest) {
    const auto ask = [this](const char* question) {
        return call(Post, "/chat/quibo", {{"message", question}})["response"].textOr();
    };
    const auto counted = [this] {
        const auto count = std::ranges::count_if(orders(), [](const Json& order) {
            return !QStringList{"closed", "cancelled"}.contains(order["status"].textOr().toLower());
        });
        return "You have placed " + QString::number(count) + " orders with Tilvana.";
    };
    ASSERT_TRUE(std::ranges::any_of(orders(), [](const Json& order) { return order["status"] == "cancelled"; }));
    EXPECT_EQ(ask("How many orders do I have?"), counted());

    const Json placed = call(Post, "/orders/create",
        {{"totalAmount", 42.0}, {"items", Json::Array{Json{{"name", "Curly Kale"}, {"quantity", 10}}}},
            {"shippingAddress", Json{{"city", "Berlin"}}}});
    ASSERT_TRUE(placed["success"].isTrue());
    EXPECT_EQ(ask("How many orders do I have?"), counted());
    EXPECT_TRUE(ask("Show my recent orders").startsWith("Your latest orders:\n• #" + placed["orderId"].textOr() + ' '));
    const auto listed = orders().size();
    ASSERT_TRUE(call(Delete, "/orders/" + placed["orderId"].textOr())["success"].isTrue());
    EXPECT_EQ(orders().size(), listed) << "A cancelled order is still listed";
    EXPECT_EQ(ask("How many orders do I have?"), counted()) << "but no longer counted";
}

// Every seeded order costs what its items are worth (the driver's shipping is charged on its own), and an order over
// the limit of its payment terms adds the fee of its terms.
TEST_F(SandboxOrders, EverySeededOrderCostsWhatItsItemsAreWorth) {
    const Json::Array seeded = orders();
    ASSERT_GE(seeded.size(), 26u);
    for (const Json& order : seeded) {
        SCOPED_TRACE(order["id"].textOr().toStdString());
        double worth = 0;
        for (const Json& item : order["items"].items())
            worth += item["price"].toNumber().value_or(0) * item["quantity"].toNumber().value_or(0);
        ASSERT_FALSE(order["items"].isEmpty());
        EXPECT_DOUBLE_EQ(order["subtotal"].toNumber().value_or(-1), std::round(worth * 100) / 100);
        const double fee = order["payment_terms_details"].decoded()["over_limit_fee"].toNumber().value_or(0);
        EXPECT_NEAR(order["total_amount"].toNumber().value_or(-1), order["subtotal"].toNumber().value_or(0) + fee,
            1e-9);
    }
}

TEST_F(SandboxOrders, ANewOrderIsNumberedAfterEveryOrderThereIs) {
    qint64 highest = 0;
    for (const Json& order : orders())
        highest = std::max(highest, order["id"].toInteger().value_or(0));
    ASSERT_EQ(highest, SeededOrder::transportDeferred);
    const auto place = [this] {
        return call(Post, "/orders/create",
            {{"totalAmount", 9.0}, {"items", Json::Array{Json{{"name", "Curly Kale"}, {"quantity", 1}}}},
                {"shippingAddress", Json{{"city", "Berlin"}}}})["orderId"]
            .textOr();
    };
    EXPECT_EQ(place(), QString::number(highest + 1));
    EXPECT_EQ(splitByHand(SeededOrder::transportNew, 10, 20), highest + 2) << "A split's new order counts too";
    EXPECT_EQ(place(), QString::number(highest + 3));
    token = market.account(sandbox::groupMember.username).token();
    EXPECT_EQ(place(), QString::number(highest + 4)) << "Numbers are the marketplace's, not the buyer's";
}

// Shipping put on payment terms before the driver is accepted stays on them: the acceptance charges nothing and says
// so, and the order reads the same afterwards. Without terms the acceptance charges the default card, as before.
TEST_F(SandboxOrders, ShippingPutOnTermsBeforeTheAcceptanceIsNotChargedAtIt) {
    const auto acceptFirstBid = [this](qint64 id) {
        const QString auction = "/orders/" + QString::number(id) + "/auction";
        return call(Post, auction + "/accept", {{"bid_id", call(Get, auction)["bids"].at(0)["id"]}});
    };
    const auto onTerms = [this](qint64 id) {
        return call(Post, "/kordano/orders/" + QString::number(id) + "/pay-shipping",
            {{"payment_type", "payment_30_days"}, {"seller_username", "hofgut-linde"}});
    };
    const auto charges = market.buyer().charges.size();
    const qint64 id = SeededOrder::transportBidding;
    const Json deferred = onTerms(id);
    ASSERT_TRUE(deferred["deferred"].isTrue());
    const QString due = Clock::now().addDays(30).toString("yyyy-MM-dd");
    EXPECT_EQ(deferred["due_date"], due);

    const Json accepted = acceptFirstBid(id);
    EXPECT_TRUE(accepted["success"].isTrue());
    EXPECT_FALSE(accepted.contains("auto_charge"));
    for (const Json& record : {accepted, order(id)}) {
        EXPECT_EQ(record["shipping_payment_status"], "deferred");
        EXPECT_EQ(record["shipping_payment_type"], "payment_30_days");
        EXPECT_EQ(record["shipping_payment_due_date"], due);
    }
    EXPECT_EQ(order(id)["driver_id"], 77);
    EXPECT_EQ(market.buyer().charges.size(), charges) << "Nothing was taken";
    EXPECT_EQ(onTerms(id)["due_date"], due) << "Asked again, as after a lost reply, the terms are those granted";
    EXPECT_EQ(market.shippingCharges[id], 1);

    ASSERT_TRUE(call(Post, "/orders/1070/auction", {{"duration_minutes", 60}})["success"].isTrue());
    advance(30s);
    const Json charged = acceptFirstBid(SeededOrder::transportNew);
    EXPECT_TRUE(charged["auto_charge"]["paid"].isTrue());
    EXPECT_EQ(order(SeededOrder::transportNew)["shipping_payment_status"], "paid");
    EXPECT_EQ(market.buyer().charges.size(), charges + 1);
}

namespace {

/// An order of items at their prices, as checkout places it; `extra` is what it adds to them, as shipping.
Json orderOf(Json::Array items, double subtotal, double extra = 0) {
    return {{"id", 1}, {"subtotal", subtotal}, {"total_amount", subtotal + extra}, {"totalAmount", subtotal + extra},
        {"items", std::move(items)}};
}

Json line(double price, double quantity) {
    return {{"name", "Produce"}, {"price", price}, {"quantity", quantity}};
}

/// In cents, unrounded: each item's own line amount, else its price times its quantity.
double worthInCents(const Json& order) {
    double cents = 0;
    for (const Json& item : order["items"].items()) {
        cents += item["subtotal"].toNumber().value_or(item["price"].toNumber().value_or(0)
                     * item["quantity"].toNumber().value_or(0))
            * 100;
    }
    return cents;
}

qint64 cents(const Json& amount) {
    return std::llround(amount.toNumber().value_or(0) * 100);
}

} // namespace

// Each part of a split costs what its own items are worth, to the cent; what the order added to them is shared with
// the quantity; and the two parts add up to the order before.
TEST(OrderSplit, EachPartCostsWhatItsOwnItemsAreWorth) {
    const struct {
        const char* name;
        Json order;
        double quantity;
    } cases[] = {
        {"0.20 by a third, in two lines of their own",
            orderOf({line(0.1, 1).set("subtotal", 0.1), line(0.1, 1).set("subtotal", 0.1)}, 0.2), 2.0 / 3},
        {"one cent in halves", orderOf({line(0.01, 1)}, 0.01), 0.5},
        {"a third of an odd quantity",
            orderOf({line(380, 7)}, 2660).merged({{"total_quantity", 7}, {"quantity_unit", "t"}}), 7.0 / 3},
        {"several items and a shipping", orderOf({line(0.9, 400), line(1.35, 250), line(0.7, 300)}, 907.5, 12.34), 100},
        {"prices below a cent", orderOf({line(0.003, 7), line(0.015, 3)}, 0.07, 0.01), 3},
        {"no subtotal of its own", orderOf({line(2.4, 5)}, 12).remove("subtotal"), 1},
    };
    for (const auto& [name, whole, quantity] : cases) {
        SCOPED_TRACE(name);
        Json kept = whole;
        const Json moved = sandbox::splitOff(kept, 2, quantity, "");
        const double extra = whole["total_amount"].toNumber().value_or(0) - whole["subtotal"].toNumber().value_or(0);
        for (const Json& part : {kept, moved}) {
            const double subtotal = part["subtotal"].toNumber().value_or(part["total_amount"].toNumber().value_or(0));
            EXPECT_LE(std::abs(subtotal * 100 - worthInCents(part)), 0.5 + 1e-6) << part.dump().toStdString();
            EXPECT_EQ(part["total_amount"], part["totalAmount"]);
        }
        for (const char* key : {"subtotal", "total_amount", "totalAmount"}) {
            if (whole.contains(key))
                EXPECT_EQ(cents(kept[key]) + cents(moved[key]), cents(whole[key])) << key;
        }
        double wholeQuantity = 0;
        for (qsizetype index = 0; index < whole["items"].size(); ++index) {
            const double itemQuantity = whole["items"].at(index)["quantity"].toNumber().value_or(0);
            wholeQuantity += itemQuantity;
            EXPECT_NEAR(kept["items"].at(index)["quantity"].toNumber().value_or(0)
                    + moved["items"].at(index)["quantity"].toNumber().value_or(0),
                itemQuantity, 1e-9);
        }
        const double share = quantity / whole["total_quantity"].toNumber().value_or(wholeQuantity);
        const double movedExtra =
            moved["total_amount"].toNumber().value_or(0) - moved["subtotal"].toNumber().value_or(0);
        if (whole.contains("subtotal"))
            EXPECT_NEAR(movedExtra, extra * share, 0.005 + 1e-9) << "Its share of the shipping";
    }
}

TEST_F(SandboxOrders, EveryAccountDefaultsToAMethodThatTheClientCanName) {
    for (const sandbox::Account& account : market.accounts) {
        QStringList named{"wallet", "card", "sepa", "ach", "wire"};
        for (const Json& method : account.paymentMethods)
            named.append(method["id"].textOr());
        for (const char* key : {"default_payment_product", "default_payment_shipping"})
            EXPECT_TRUE(named.contains(account.paymentDefaults[key].textOr())) << account.username() << ": " << key;
    }
    EXPECT_EQ(market.buyer().paymentDefaults["default_payment_product"], "pm_demo_visa");
}
