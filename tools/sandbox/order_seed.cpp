#include "sandbox/order_seed.h"

#include "sandbox/order_split.h"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

/// As the backend writes dates: local time, without a zone.
QString dateText(const QDateTime& time) {
    return time.toString("yyyy-MM-ddTHH:mm:ss");
}

Json item(const char* name, Json quantity, const char* unit, double price) {
    return {{"name", name}, {"quantity", quantity}, {"unit", unit}, {"price", price}};
}

Json carrots(Json kilograms) {
    return item("Organic Carrots", kilograms, "kg", 0.9);
}
Json apples(Json kilograms) {
    return item("Bramley Apples", kilograms, "kg", 1.35);
}
Json onions(Json kilograms) {
    return item("Red Onions", kilograms, "kg", 0.7);
}
Json potatoes(Json tonnes) {
    return item("Waxy Potatoes", tonnes, "t", 380);
}

/// What every seeded order has, with the status, age and items given; it costs what its items are worth.
Json order(qint64 id, const char* status, const QDateTime& ordered, Json::Array items, const char* method) {
    const bool isPaid = QStringList{"confirmed", "accepted", "ready_for_pickup", "picked_up", "shipped",
        "buyer_check_in", "delivered", "completed", "refunded"}
                            .contains(status);
    return withItems(
        {
            {"id", id},
            {"status", status},
            {"order_date", dateText(ordered)},
            {"payment_method_type", method},
            {"payment_status", isPaid ? "paid" : "pending"},
            {"payment_received", isPaid},
            {"payment_intent_id", QString("pi_3Q%1Demo8fKx2Lm").arg(id)},
            {"seller_username", "hofgut-linde"},
            {"seller_phone", "+49 30 5557 0142"},
            {"shipping_address",
                Json{{"name", "Lena Vogel"}, {"street", "Pappelallee"}, {"house_number", "78"},
                    {"postal_code", "10437"}, {"city", "Berlin"}, {"country", "Germany"}}},
        },
        std::move(items));
}

Json withDriver(Json order) {
    return order.merged({{"kordano", 1}, {"driver_id", 77}, {"driver_username", "tomasz.k"},
        {"driver_phone", "+48 600 555 017"}, {"incoterm", "dap"}, {"buyer_pays_shipping", true},
        {"shipping_cost", 180.0}, {"shipping_payment_status", "paid"}});
}

/// How long the driver waited at the door, and what the backend charges for it: the time beyond the free minutes at
/// the hourly rate, to the cent.
Json waitingAtTheDoor(int seconds, int freeMinutes, double ratePerHour) {
    const int chargeable = std::clamp(seconds - freeMinutes * 60, 0, seconds);
    return {
        {"buyer_waiting_seconds", seconds},
        {"waiting_free_minutes", freeMinutes},
        {"waiting_rate_per_hour", ratePerHour},
        {"buyer_waiting_charges", std::round(chargeable * ratePerHour / 36) / 100},
        {"waiting_charges_paid", false},
    };
}

Json termsDetails(int days, const QDateTime& ordered, bool isOverLimit) {
    const auto step = [](int day, double fee, const char* action) {
        return Json{{"day", day}, {"fee_percent", fee}, {"action", action}};
    };
    return {
        {"term_days", days},
        {"due_date", dateText(ordered.addDays(days))},
        {"business_info",
            Json{{"business_name", "Tafelgrün Catering GmbH"}, {"tax_id", "DE318845120"},
                {"email", "einkauf@tafelgruen.example"}, {"phone", "+49 30 2312 5042"}, {"street", "Pappelallee"},
                {"house_number", "78"}, {"postal_code", "10437"}, {"city", "Berlin"}, {"country", "Germany"},
                {"verification_status", "approved"}}},
        {"virtual_account_number", "9100 4417 2290"},
        {"virtual_routing_number", "021000021"},
        {"account_holder", "Tilvana Payments"},
        {"is_over_limit", isOverLimit},
        {"over_limit_fee", isOverLimit ? 45.0 : 0.0},
        {"late_fee_schedule",
            Json{{"first_reminder", step(days, 5, "First Reminder")},
                {"account_suspended", step(days + 2, 15, "Account Suspended")},
                {"legal_action", step(days + 4, 0, "Legal Action - Lawsuit")}}},
    };
}

} // namespace

Json withItems(Json order, Json::Array items) {
    const double subtotal = std::round(worthInCents(items)) / 100;
    return order.merged({{"items", std::move(items)}, {"subtotal", subtotal}, {"total_amount", subtotal}});
}

Json::Array seedOrders(const QDateTime& now) {
    const auto ago = [&now](int hours) { return now.addSecs(-3600 * hours); };
    Json::Array orders{
        order(1041, "refunded", ago(24 * 40), {carrots(150), apples(100)}, "card"),
        order(1042, "pending", ago(3), {carrots(400), apples(250), onions(300)}, "card").set("kordano", 1),
        order(SeededOrder::confirmed, "confirmed", ago(20), {carrots(100), apples(50), onions(80), potatoes(0.5)},
            "saved_card"),
        order(SeededOrder::awaitingTransfer, "waiting", ago(30), {carrots(600)}, "sepa")
            .set("sepa_details",
                Json{{"virtual_iban", "DE89 3704 0044 0532 0130 00"}, {"bic", "COBADEFFXXX"},
                    {"account_holder", "Tilvana Payments"}}),
        order(1045, "awaiting", ago(44), {carrots(200), apples(80)}, "ach")
            .set("ach_details",
                Json{{"virtual_routing_number", "021000021"}, {"virtual_account_number", "4417229051"},
                    {"bank_name", "Evolve Bank & Trust"}, {"account_holder", "Tilvana Payments"}}),
        order(SeededOrder::approved, "approval_approved", ago(10), {carrots(250), apples(150), onions(100)}, "wire")
            .set("wire_details",
                Json{{"swift_code", "CHASUS33"}, {"account_number", "7730 0142 88"}, {"bank_name", "JPMorgan Chase"},
                    {"bank_address", "383 Madison Ave, New York"}}),
        withDriver(order(1047, "accepted", ago(26), {carrots(300), apples(200), onions(150), potatoes(1)}, "card")),
        withDriver(order(1048, "ready_for_pickup", ago(50), {carrots(700)}, "wallet")),
        withDriver(order(1049, "picked_up", ago(60), {carrots(500), apples(300)}, "card"))
            .set("tracking_number", "KRD-7741-2290-DE"),
        withDriver(order(SeededOrder::checkIn, "buyer_check_in", ago(70), {carrots(150), apples(100), onions(200)},
                       "card"))
            .merged(waitingAtTheDoor(40 * 60, 15, 30.0))
            .set("securityCode", "4815"),
        withDriver(order(1051, "delivered", ago(24 * 5), {carrots(400), apples(250), onions(300), potatoes(1.2)},
                       "card"))
            .merged({{"received_date", dateText(ago(24 * 4))}, {"shipped_date", dateText(ago(24 * 4 + 20))},
                {"requires_cleaning_certificate", 1}, {"cleaning_certificate_fee", 25.0}}),
        order(SeededOrder::completed, "completed", ago(24 * 9), {carrots(160)}, "card")
            .set("received_date", dateText(ago(24 * 8))),
        order(1053, "cancelled", ago(24 * 12), {carrots(50), apples(30)}, "card"),
        order(1054, "rejected", ago(24 * 15), {carrots(500), apples(300), onions(200)}, "approval_request"),
        withDriver(order(1055, "shipped", ago(30), {carrots(200), apples(100), onions(100), potatoes(0.5)}, "sepa")),
    };
    const QDateTime termsDate = ago(24 * 24);
    // Goods on payment terms travel before they are paid for.
    orders.push_back(order(SeededOrder::terms, "confirmed", termsDate, {carrots(1400)}, "payment_30_days")
            .merged({{"kordano", 1}, {"payment_status", "pending"}, {"payment_received", false},
                {"payment_terms_details", termsDetails(30, termsDate, false)}}));
    // Over the limit: the fee comes on top of the goods.
    const Json overLimit = termsDetails(60, ago(5), true);
    Json onSixtyDays = order(1057, "pending", ago(5), {carrots(1000), apples(800)}, "payment_60_days");
    onSixtyDays.set("total_amount",
        onSixtyDays["subtotal"].toNumber().value_or(0) + overLimit["over_limit_fee"].toNumber().value_or(0));
    orders.push_back(onSixtyDays.set("payment_terms_details", QString{overLimit.dump()}));

    // One order split over two vehicles: the parent keeps what was left, its parts travel apart.
    const QDateTime splitDate = ago(28);
    orders.push_back(withDriver(order(SeededOrder::splitParent, "accepted", splitDate, {carrots(400)}, "card"))
            .set("split_orders", Json::Array{SeededOrder::splitFirst, SeededOrder::splitSecond}));
    orders.push_back(order(SeededOrder::splitFirst, "confirmed", splitDate, {carrots(800)}, "card")
            .merged({{"parent_order_id", SeededOrder::splitParent}, {"split_order_part", 1}, {"split_order", 1},
                {"kordano", 1}})
            .merged(waitingAtTheDoor(36 * 60, 15, 24.0)));
    orders.push_back(order(SeededOrder::splitSecond, "pending", splitDate, {carrots(400)}, "card")
            .merged({{"parent_order_id", SeededOrder::splitParent}, {"split_order_part", 2}, {"split_order", 1},
                {"kordano", 1}}));

    // Grain for the direct search of a driver: more than most vehicles take at once.
    orders.push_back(order(SeededOrder::directSearch, "confirmed", ago(8), {item("Malting Barley", 30, "t", 195)},
        "card")
            .merged({{"kordano", 1}, {"required_wagon_type", "grain"}}));
    return orders;
}

} // namespace sandbox
