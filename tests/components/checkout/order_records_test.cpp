#include "checkout_fixture.h"

// What the backend receives on each road, key by key and in order.

namespace {

class OrderRecords : public CheckoutTest {
protected:
    /// With the cheese's cleaning certificate, which makes its order differ from that of the apples.
    void buy(const Walk& road) {
        signIn(road.buyer);
        openCheckout();
        tap("Cleaning Certificate");
        walk(road.taps);
    }

    /// In the expected text, "@apples" and "@cheese" stand for a line's item and address, and "@N" for N days from now.
    void expectSent(const Json& body, QString expected) {
        const QString address = R"(, "shippingAddress": )" + buyer->addresses.front().dump();
        expected.replace("@apples",
            R"("items": [{"id": 1, "productId": 1, "name": "Apples", "price": 1.8,
            "quantity": 10.0, "seller": "havelblick", "category": "Fruit", "variantIdx": 0}])"
                + address);
        expected.replace("@cheese",
            R"("items": [{"id": 2, "productId": 2, "name": "Cheese", "price": 21.0,
            "quantity": 2.5, "seller": "Unknown Seller", "category": "General", "variantIdx": 1}])"
                + address);
        expected.replace("@address", buyer->addresses.front().dump());
        for (const int days : {34, 32, 30, 25, 2})
            expected.replace(QString("@%1").arg(days),
                Clock::now().addSecs(days * 86400).toString("yyyy-MM-ddTHH:mm:ss.zzz"));
        EXPECT_EQ(body.dump(), Json::parse(expected.toUtf8()).dump());
    }

    Json sent(const QString& pattern, int index = 0) const { return Json(bodiesOf(pattern)).at(index); }
    Json order(int index) const { return sent(createOrder, index); }
};

constexpr char openAccount[] = "POST /api/stripe/generate-virtual-account";

Json lastKeys(const Json& record, int count) {
    return Json::Object(record.members().end() - count, record.members().end());
}

} // namespace

TEST_F(OrderRecords, SavedCard) {
    server.script(createIntent, {Reply::ok({{"payment_intent_id", "pi_1"}})});
    openCheckout();
    walk(Walks::savedCard.taps);
    expectSent(sent(createIntent), R"({"amount": 75.5, "currency": "usd", "payment_method": "saved_card",
        "payment_data": {"type": "saved_card", "saved_card_id": "pm_demo_visa", "last4": "4242", "brand": "visa"},
        "customer_email": "demo@tilvana.example", "description": "Tilvana Order - 2 items",
        "metadata": {"order_items_count": "2", "shipping_cost": "5.0", "commission_rate": "0.0"}})");
    expectSent(order(0), R"({"paymentIntentId": "pi_1", "totalAmount": 23.0, @apples, "paymentMethodId": "pm_demo_visa",
        "status": "confirmed", "payment_status": "paid", "shipping_cost": 5.0, "subtotal": 18.0, "commission_rate": 0.0,
        "platform_commission": 0.0, "seller_amount": 23.0, "payment_method_type": "saved_card",
        "shipping_type": "kordano", "requires_cleaning_certificate": 0, "cleaning_certificate_fee": 0.0})");
    expectSent(sent("POST /api/notifications/order-success", 1),
        R"({"productName": "Cheese", "totalAmount": 52.5, "orderId": "1076"})");

    screenshot("checkout-paid");
    EXPECT_EQ(completedCount, 0);
    tap("Done");
    EXPECT_TRUE(sees("2 orders placed successfully! Total: $75.50"));
    EXPECT_FALSE(sees("Checkout"));
}

TEST_F(OrderRecords, SavedBankAccountAndWallet) {
    buy(Walks::savedBank);
    expectSent(sent(createIntent)["payment_data"], R"({"type": "sepa", "payment_method_id": "pm_demo_sepa",
        "iban_last4": "3000", "account_holder_name": "Tafelgrün Catering GmbH"})");
    EXPECT_EQ(order(0),
        order(0).merged({{"paymentMethodId", nullptr}, {"status", "waiting"}, {"payment_status", "pending"}}));

    buy(Walks::wallet);
    EXPECT_TRUE(bodiesOf(createIntent).empty());
    EXPECT_EQ(buyer->walletBalance, 2500 - 75.5);
    EXPECT_EQ(order(1)["paymentIntentId"].textOr(), QString("wallet_%1").arg(Clock::now().toMSecsSinceEpoch()));

    signIn(Walks::savedBank.buyer);
    buyer->paymentMethods.push_back({{"id", "pm_wire"}, {"type", "wire"}, {"account_number_last4", "6789"},
        {"account_holder_name", "Tafelgrün"}, {"routing_number", "021000021"}, {"swift_bic", "COBADEFF"}});
    openCheckout();
    walk({"Continue to Payment", "Use Saved Payment Method", "Wire •••• 6789"});
    EXPECT_TRUE(isChecked("Wire Transfer") && sees("COBADEFF"));
    tap("Complete Order");
    expectSent(sent(createIntent)["payment_data"], R"({"type": "wire", "payment_method_id": "pm_wire",
        "account_number_last4": "6789", "account_holder_name": "Tafelgrün"})");
    EXPECT_EQ(order(1)["payment_method_type"], "wire");
    EXPECT_EQ(order(1)["status"], "confirmed");
}

TEST_F(OrderRecords, NewCard) {
    buy(Walks::newCard);
    expectSent(sent(createIntent)["payment_data"], R"({"type": "new_card", "card_number": "5555 4444 3333 1111",
        "expiry_date": "12/30", "cvv": "9753", "cardholder_name": "Lena Hartmann"})");
    expectSent(lastKeys(order(0), 2), R"({"split_order": 1, "split_order_part": 1})");
    expectSent(lastKeys(order(1), 7), R"({"payment_method_type": "card", "shipping_type": "kordano",
        "requires_cleaning_certificate": 1, "cleaning_certificate_fee": 25.0, "split_order": 1, "split_order_part": 2,
        "parent_order_id": 1075})");
    screenshot("checkout-card-paid");

    signIn(Walks::newCard.buyer);
    parameters.user.set("email", " ");
    openCheckout();
    walk(Walks::newCard.taps);
    EXPECT_EQ(sent(createIntent)["customer_email"], "customer@customers.tilvana.example");
}

TEST_F(OrderRecords, Transfers) {
    buy(Walks::sepa);
    expectSent(sent(openAccount), R"({"payment_type": "sepa", "business_name": "Lena Hartmann",
        "business_email": "demo@tilvana.example", "country": "Germany"})");
    expectSent(order(1), R"({"totalAmount": 52.5, @cheese, "status": "waiting", "payment_method_type": "sepa",
        "shipping_cost": 0.0, "subtotal": 52.5, "commission_rate": 0.0, "platform_commission": 0.0,
        "seller_amount": 52.5, "shipping_type": "kordano", "requires_cleaning_certificate": 1,
        "cleaning_certificate_fee": 25.0, "payment_due_date": "@2", "sepa_details": {
        "virtual_iban": "DE00000000007000000001", "account_holder": "Lena Hartmann", "customer_iban": "",
        "transfer_due_date": "@2"}})");
    EXPECT_TRUE(sees("2 orders created! Please transfer $75.50 within 48 hours."));
    EXPECT_TRUE(bodiesOf("POST /api/notifications/order-success").empty());

    buy(Walks::ach);
    EXPECT_EQ(sent(openAccount), sent(openAccount).merged({{"payment_type", "ach"}, {"country", "US"}}));
    expectSent(lastKeys(order(0), 3), R"({"shipping_type": "kordano", "payment_due_date": "@2", "ach_details": {
        "virtual_account_number": "7000000002", "virtual_routing_number": "000000000",
        "account_holder": "Lena Hartmann", "customer_account_number": "", "customer_routing_number": "",
        "transfer_due_date": "@2"}})");

    buy(Walks::wire);
    EXPECT_EQ(sent(openAccount), sent(openAccount).merged({{"payment_type", "ach"}, {"country", "Germany"}}));
    expectSent(lastKeys(order(0), 2), R"({"shipping_type": "kordano", "wire_details": {
        "virtual_routing_number": "000000000", "virtual_account_number": "7000000003",
        "account_holder": "Lena Hartmann", "customer_routing_number": "", "customer_account_number": ""}})");
}

TEST_F(OrderRecords, PaymentTermsOverTheLimit) {
    // 3,775 beyond the limit make a fee of 37.75, which is half of the total.
    server.script("GET /api/stripe/monthly-payment-terms-usage", {Reply::ok({{"total_usage", 78'699.5}})});
    openCheckout();
    walk(Walks::net30.taps);
    expectSent(sent(openAccount), R"({"payment_type": "sepa", "business_name": "Tafelgrün",
        "business_email": "books@example.org", "country": "DE"})");
    expectSent(order(0), R"({"totalAmount": 34.5, @apples, "status": "confirmed",
        "payment_method_type": "payment_30_days", "shipping_cost": 5.0, "subtotal": 18.0, "commission_rate": 0.0,
        "platform_commission": 0.0, "seller_amount": 34.5, "shipping_type": "kordano", "payment_terms_details": {
        "term_days": 30, "due_date": "@30", "reminder_date": "@25", "first_late_fee_date": "@30",
        "second_late_fee_date": "@32", "legal_action_date": "@34", "business_info": {"business_name": "Tafelgrün",
        "tax_id": "123/4567/8901", "email": "books@example.org", "phone": "+49 (301) 2345-67", "street": "Marktgasse",
        "house_number": "12", "postal_code": "10115", "city": "Berlin", "country": "Germany", "duns_number": "",
        "verification_status": "approved"}, "over_limit_fee": 11.5, "is_over_limit": true, "payment_system": "sepa",
        "account_holder": "Tafelgrün", "virtual_iban": "DE00000000007000000001", "virtual_bic": "TILVDEB0XXX",
        "late_fee_schedule": {"first_reminder": {"day": 30, "fee_percent": 5, "action": "First Reminder"},
        "account_suspended": {"day": 32, "fee_percent": 15, "action": "Account Suspended"},
        "legal_action": {"day": 34, "fee_percent": 0, "action": "Legal Action - Lawsuit"}}}})");
    expectSent(sent("POST /api/stripe/schedule-payment-reminder"), R"({"order_id": "1075",
        "customer_email": "demo@tilvana.example", "business_name": "Tafelgrün", "total_amount": 34.5,
        "due_date": "@30", "reminder_date": "@25"})");
    EXPECT_EQ(order(1)["totalAmount"], 78.75);
    EXPECT_TRUE(sees("$113.25") && sees("10 × $1.80"));
    EXPECT_TRUE(sees("$-3,812.75 remaining"));
    screenshot("checkout-invoice");
    tap("Done");
    EXPECT_TRUE(sees("2 orders created and marked as paid."));
}

TEST_F(OrderRecords, GroupApproval) {
    buy(Walks::approval);
    expectSent(order(0), R"({"items": [{"id": 1, "name": "Apples", "quantity": 10.0, "price": 1.8, "unit": "kg",
        "seller_username": "havelblick", "variantIdx": 0}], "shippingAddress": @address, "totalAmount": 48.0,
        "productSubtotal": 18.0, "shippingCost": 30.0, "shippingType": "kordano", "commission": 0.0,
        "sellerAmount": 18.0, "status": "approval_requested", "paymentIntentId": null,
        "payment_method_type": "approval_request", "kordano": 1, "groupId": 1})");
    expectSent(sent("POST /api/groups/1/approvals"), R"({"cart_items": [
        {"product_id": 1, "product_name": "Apples", "quantity": 10, "price": 1.8, "seller_username": "havelblick"},
        {"product_id": 2, "product_name": "Cheese", "quantity": "2,5", "price": "21", "seller_username": null}],
        "total_amount": 75.5, "shipping_cost": 5.0, "shipping_address": @address})");
    EXPECT_TRUE(sees("Orders saved & approval request sent!"));
}
