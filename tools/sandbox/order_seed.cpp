#include "sandbox/order_seed.h"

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

const Json::Array produce{
    item("Organic Carrots", 400, "kg", 0.9),
    item("Bramley Apples", 250, "kg", 1.35),
    item("Red Onions", 300, "kg", 0.7),
    item("Waxy Potatoes", 1.2, "t", 380),
    item("Curly Kale", 80, "kg", 2.4),
};

Json::Array firstItems(int count) {
    return {produce.begin(), produce.begin() + count};
}

/// What every seeded order has, with the status and age given.
Json order(qint64 id, const char* status, const QDateTime& ordered, double total, const char* method) {
    const bool isPaid = QStringList{"confirmed", "accepted", "ready_for_pickup", "picked_up", "shipped",
        "buyer_check_in", "delivered", "completed", "refunded"}
                            .contains(status);
    return {
        {"id", id},
        {"status", status},
        {"order_date", dateText(ordered)},
        {"total_amount", total},
        {"payment_method_type", method},
        {"payment_status", isPaid ? "paid" : "pending"},
        {"payment_received", isPaid},
        {"payment_intent_id", QString("pi_3Q%1Demo8fKx2Lm").arg(id)},
        {"seller_username", "hofgut-linde"},
        {"seller_phone", "+49 30 5557 0142"},
        {"items", firstItems(1 + id % 4)},
        {"shipping_address",
            Json{{"name", "Lena Vogel"}, {"street", "Pappelallee"}, {"house_number", "78"}, {"postal_code", "10437"},
                {"city", "Berlin"}, {"country", "Germany"}}},
    };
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

Json::Array seedOrders(const QDateTime& now) {
    const auto ago = [&now](int hours) { return now.addSecs(-3600 * hours); };
    Json::Array orders{
        order(1041, "refunded", ago(24 * 40), 212.5, "card"),
        order(1042, "pending", ago(3), 360.0, "card").set("kordano", 1),
        order(SeededOrder::confirmed, "confirmed", ago(20), 337.5, "saved_card"),
        order(SeededOrder::awaitingTransfer, "waiting", ago(30), 538.0, "sepa")
            .set("sepa_details",
                Json{{"virtual_iban", "DE89 3704 0044 0532 0130 00"}, {"bic", "COBADEFFXXX"},
                    {"account_holder", "Tilvana Payments"}}),
        order(1045, "awaiting", ago(44), 264.0, "ach")
            .set("ach_details",
                Json{{"virtual_routing_number", "021000021"}, {"virtual_account_number", "4417229051"},
                    {"bank_name", "Evolve Bank & Trust"}, {"account_holder", "Tilvana Payments"}}),
        order(SeededOrder::approved, "approval_approved", ago(10), 480.0, "wire")
            .set("wire_details",
                Json{{"swift_code", "CHASUS33"}, {"account_number", "7730 0142 88"}, {"bank_name", "JPMorgan Chase"},
                    {"bank_address", "383 Madison Ave, New York"}}),
        withDriver(order(1047, "accepted", ago(26), 790.0, "card")),
        withDriver(order(1048, "ready_for_pickup", ago(50), 615.0, "wallet")),
        withDriver(order(1049, "picked_up", ago(60), 1020.0, "card")).set("tracking_number", "KRD-7741-2290-DE"),
        withDriver(order(SeededOrder::checkIn, "buyer_check_in", ago(70), 455.0, "card"))
            .merged(waitingAtTheDoor(40 * 60, 15, 30.0))
            .set("securityCode", "4815"),
        withDriver(order(1051, "delivered", ago(24 * 5), 298.0, "card"))
            .merged({{"received_date", dateText(ago(24 * 4))}, {"shipped_date", dateText(ago(24 * 4 + 20))},
                {"requires_cleaning_certificate", 1}, {"cleaning_certificate_fee", 25.0}}),
        order(SeededOrder::completed, "completed", ago(24 * 9), 146.0, "card")
            .set("received_date", dateText(ago(24 * 8))),
        order(1053, "cancelled", ago(24 * 12), 88.0, "card"),
        order(1054, "rejected", ago(24 * 15), 940.0, "approval_request"),
        withDriver(order(1055, "shipped", ago(30), 505.0, "sepa")),
    };
    const QDateTime termsDate = ago(24 * 24);
    // Goods on payment terms travel before they are paid for.
    orders.push_back(order(SeededOrder::terms, "confirmed", termsDate, 1280.0, "payment_30_days")
            .merged({{"kordano", 1}, {"payment_status", "pending"}, {"payment_received", false},
                {"payment_terms_details", termsDetails(30, termsDate, false)}}));
    orders.push_back(order(1057, "pending", ago(5), 2150.0, "payment_60_days")
            .set("payment_terms_details", QString{termsDetails(60, ago(5), true).dump()}));

    // One order split over two vehicles: the parent keeps what was left, its parts travel apart.
    const QDateTime splitDate = ago(28);
    orders.push_back(withDriver(order(SeededOrder::splitParent, "accepted", splitDate, 960.0, "card"))
            .set("split_orders", Json::Array{SeededOrder::splitFirst, SeededOrder::splitSecond}));
    orders.push_back(order(SeededOrder::splitFirst, "confirmed", splitDate, 640.0, "card")
            .merged({{"parent_order_id", SeededOrder::splitParent}, {"split_order_part", 1}, {"split_order", 1},
                {"kordano", 1}})
            .merged(waitingAtTheDoor(36 * 60, 15, 24.0)));
    orders.push_back(order(SeededOrder::splitSecond, "pending", splitDate, 320.0, "card")
            .merged({{"parent_order_id", SeededOrder::splitParent}, {"split_order_part", 2}, {"split_order", 1},
                {"kordano", 1}}));

    // Grain for the direct search of a driver: more than most vehicles take at once.
    orders.push_back(order(SeededOrder::directSearch, "confirmed", ago(8), 5850.0, "card")
            .merged({{"kordano", 1}, {"required_wagon_type", "grain"},
                {"items", Json::Array{item("Malting Barley", 30, "t", 195)}}}));
    return orders;
}

} // namespace sandbox
