#include "journeys/journey.h"
#include "services/backend/api_service.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString amount = "0.00";

class Wallet : public Journey {
protected:
    void openPaymentMethods() {
        startSignedIn();
        tap("Account");
        tap("Payment Methods");
    }

    void openAddSheet(const QString& tab) {
        tap("Add Payment Method");
        tap(tab);
    }

    void addCard(const QString& number) {
        openAddSheet("Card");
        type("1234 5678 9012 3456", number);
        type("MM/YY", "1230");
        type("123", "123");
        type("Alex Sample", "Mira Sommer");
        tap("Save Payment Method");
    }

    /// The holder's field is the same on every tab.
    void addBankAccount(const QString& tab, std::initializer_list<std::pair<QString, QString>> fields) {
        openAddSheet(tab);
        for (const auto& [hint, text] : fields)
            type(hint, text);
        type("Alex Sample", "Hafenwerk AG");
        tap("Save Payment Method");
    }

    void checkOutWith(const QString& method) {
        buyer().cart = {{2, 0, 2}};
        tap("Home");
        tap("Shopping Cart");
        tap("Proceed to Checkout");
        advance(1s);
        for (const QString& step :
            {QString{"Continue to Payment"}, QString{"Use Saved Payment Method"}, method, QString{"Complete Order"}})
            tap(step);
        advance(1s);
    }

    /// The account page's round buttons, whose labels are no controls of their own.
    bool showsQuickActions() const {
        const QWidgetList widgets = window().findChildren<QWidget*>();
        return std::ranges::any_of(widgets, [](const QWidget* widget) {
            const auto* element = dynamic_cast<const Element*>(widget);
            return element && element->isVisible() && element->semantics().role == QAccessible::StaticText
                && element->semantics().name == "History";
        });
    }

    sandbox::Account& buyer() { return market.buyer(); }
    size_t count(const QString& pattern) { return server.requests(pattern).size(); }
};

} // namespace

TEST_F(Wallet, TheSheetShowsTheWalletTheDefaultsTheCreditAndEverySavedMethod) {
    buyer().verifiedBusiness = {{"business_name", "Tafelgrün Catering GmbH"}};
    buyer().paymentMethods.push_back({{"id", "pm_wise"}, {"type", "wise"}, {"account_number_last4", "7781"},
        {"account_holder_name", "Tafelgrün Catering GmbH"}});
    buyer().paymentMethods.push_back({{"id", "pm_paypal"}, {"type", "paypal"}});
    buyer().paymentDefaults.set("default_payment_product", "pm_demo_visa");
    openPaymentMethods();

    EXPECT_TRUE(sees("$2,500.00"));
    EXPECT_TRUE(sees("VISA ••4242"));
    EXPECT_TRUE(sees("Net 30/60 Credit"));
    EXPECT_TRUE(sees("Wise •••• 7781"));
    EXPECT_TRUE(sees("Payment Method"));
    screenshot("payment-methods");
    scrollIntoView(find("Payment Method"));
    settle();
    screenshot("payment-methods-saved");
    tap("View All");
    EXPECT_TRUE(sees("3 Entries"));
    screenshot("wallet-movements");
    tap("Payment Methods");

    tap("Set as Default");
    EXPECT_TRUE(sees("Information, Set default not yet implemented")) << "An information, not a success";
    tap("Delete", 0);
    EXPECT_TRUE(sees("Information, Payment method deletion not yet implemented"));
}

TEST_F(Wallet, TheQuickActionsStayHiddenFromThePaymentMethodsToTheAddSheet) {
    openPaymentMethods();
    EXPECT_FALSE(showsQuickActions());
    tap("Add Payment Method");
    EXPECT_FALSE(showsQuickActions()) << "Until the new method's sheet closes";
    press(Qt::Key_Escape);
    EXPECT_TRUE(showsQuickActions());

    tap("Payment Methods");
    EXPECT_FALSE(showsQuickActions());
    press(Qt::Key_Escape);
    EXPECT_TRUE(showsQuickActions());
}

TEST_F(Wallet, AddsEachKindOfMethodAndRefusesWhatTheBackendWouldRefuse) {
    openPaymentMethods();
    openAddSheet("Card");
    type("1234 5678 9012 3456", "5555555555554444");
    type("MM/YY", "1230");
    type("123", "123");
    type("Alex Sample", " Mira Sommer ");
    EXPECT_EQ(textOf("1234 5678 9012 3456"), "5555 5555 5555 4444");
    EXPECT_EQ(textOf("MM/YY"), "12/30");
    screenshot("add-card");
    doubleTap("Save Payment Method");
    EXPECT_TRUE(sees("Payment method saved successfully!"));
    EXPECT_EQ(count("POST /api/stripe/payment-methods"), 1);
    ASSERT_EQ(buyer().paymentMethods.size(), 3);
    EXPECT_EQ(buyer().paymentMethods.back()["card"]["last4"], "4444");

    // Letters typed on the wire tab are no routing number.
    tap("Payment Methods");
    openAddSheet("Wire");
    type("AAAADEBBXXX", "deutdeff");
    type("000123456789", "12345678");
    type("Alex Sample", "Hafenwerk AG");
    tap("ACH");
    EXPECT_EQ(textOf("123456789"), "deutdeff");
    tap("Save Payment Method");
    EXPECT_TRUE(sees("Routing number must be 9 digits"));
    type("123456789", "123456789");
    tap("Save Payment Method");
    EXPECT_TRUE(sees("Invalid routing number"));
    type("123456789", "021000021");
    screenshot("add-ach");
    tap("Save Payment Method");
    EXPECT_TRUE(sees("Payment method saved successfully!"));
    EXPECT_EQ(buyer().paymentMethods.back()["routing_number"], "021000021");

    tap("Payment Methods");
    openAddSheet("Wire");
    type("AAAADEBBXXX", "deutdeff");
    type("000123456789", "12345678");
    type("Alex Sample", "Hafenwerk AG");
    tap("Save Payment Method");
    EXPECT_EQ(buyer().paymentMethods.back()["swift_bic"], "DEUTDEFF");

    tap("Payment Methods");
    openAddSheet("SEPA");
    type("DE00 1234 5678 9012 3456 78", "de89 3704 0044 0532 0130 01");
    type("Alex Sample", "Hafenwerk AG");
    tap("Save Payment Method");
    EXPECT_TRUE(sees("Invalid IBAN"));
    type("DE00 1234 5678 9012 3456 78", "de89370400440532013000");
    EXPECT_EQ(textOf("DE00 1234 5678 9012 3456 78"), "DE89 3704 0044 0532 0130 00");
    tap("Save Payment Method");
    EXPECT_EQ(buyer().paymentMethods.back()["iban_last4"], "3000");
    EXPECT_EQ(server.requests("POST /api/payment-methods/sepa").back().json["iban"], "DE89370400440532013000");

    tap("Payment Methods");
    openAddSheet("Card");
    type("1234 5678 9012 3456", "4000000000000002");
    type("MM/YY", "1230");
    type("123", "123");
    type("Alex Sample", "Mira Sommer");
    tap("Save Payment Method");
    EXPECT_TRUE(sees("Your card was declined."));
    EXPECT_EQ(count("POST /api/payment-methods/card"), 1) << "The second endpoint is offered the refused card";
    EXPECT_EQ(buyer().paymentMethods.size(), 6);
}

TEST_F(Wallet, ASavedMethodIsToldSavedAndTheSessionStaysWhateverTheAccountWouldAnswer) {
    openPaymentMethods();
    for (const int status : {401, 500}) {
        SCOPED_TRACE(status);
        server.script("GET /api/users/profile", {.reply = Reply::refusal(status, "Not now")});
        const size_t profileReads = count("GET /api/users/profile");
        addCard("5555555555554444");
        EXPECT_TRUE(sees("Payment method saved successfully!"));
        EXPECT_EQ(count("GET /api/users/profile"), profileReads) << "Nothing is read after a save";
        EXPECT_TRUE(ApiService::getToken());
        server.clearScripts();
        advance(4s);
        tap("Payment Methods");
    }
}

TEST_F(Wallet, MethodsAddedHereArePaidWithInCheckout) {
    openPaymentMethods();
    addCard("5555555555554444");
    tap("Payment Methods");
    addBankAccount("SEPA", {{"DE00 1234 5678 9012 3456 78", "GB82WEST12345698765432"}});
    tap("Payment Methods");
    addBankAccount("ACH", {{"123456789", "021000021"}, {"000123456789", "000123456789"}});
    tap("Payment Methods");
    addBankAccount("Wire", {{"AAAADEBBXXX", "DEUTDEFF"}, {"000123456789", "12345678"}});
    ASSERT_EQ(buyer().paymentMethods.size(), 6);

    const std::pair<QString, QString> roads[] = {
        {"MASTERCARD •••• 4444", "saved_card"},
        {"SEPA •••• 5432", "sepa"},
        {"ACH •••• 6789", "ach"},
        {"Wire •••• 5678", "wire"},
    };
    for (const auto& [method, type] : roads) {
        checkOutWith(method);
        ASSERT_FALSE(buyer().orders.empty()) << method;
        EXPECT_EQ(buyer().orders.back()["payment_method_type"], type);
        tap("Done");
    }
    EXPECT_EQ(buyer().orders.size(), 4);
}

TEST_F(Wallet, ChangesBothDefaultsWithARefusalInBetween) {
    openPaymentMethods();
    EXPECT_TRUE(sees("Default for Products, VISA ••4242") && sees("Default for Kordano, Card"));
    scrollIntoView(find("Default for Products, VISA ••4242"));
    settle();
    screenshot("payment-defaults");
    tap("Default for Products");
    tap("Zelmoro Wallet");
    EXPECT_TRUE(sees("Default updated"));
    EXPECT_EQ(buyer().paymentDefaults["default_payment_product"], "wallet");

    server.script("PUT /api/wallet/defaults", {.reply = Reply::json({{"success", false}})});
    tap("Default for Kordano");
    tap("VISA ••4242");
    EXPECT_TRUE(sees("Failed to update setting"));
    EXPECT_TRUE(sees("Error"));
    EXPECT_TRUE(sees("Default for Kordano, Card")) << "The saved value is shown again";

    advance(4s);
    server.script("PUT /api/wallet/defaults", {.delivery = Delivery::Dropped});
    tap("Default for Kordano");
    tap("VISA ••4242");
    EXPECT_TRUE(sees("Error"));
    EXPECT_TRUE(sees("Default for Kordano, Card"));
    advance(4s);

    tap("Default for Kordano");
    screenshot("default-picker");
    tap("VISA ••4242");
    EXPECT_TRUE(sees("Default updated"));
    EXPECT_EQ(buyer().paymentDefaults["default_payment_shipping"], "pm_demo_visa");
    EXPECT_EQ(server.requests("PUT /api/wallet/defaults").back().body,
        R"({"default_payment_shipping":"pm_demo_visa"})");
}

TEST_F(Wallet, TopsUpOnceAndOpensTheReceipt) {
    openPaymentMethods();
    tap("Top Up");
    tap("$50");
    EXPECT_EQ(textOf(amount), "50.00");
    screenshot("top-up");
    server.script("POST /api/wallet/topup", {.delivery = Delivery::Held});
    doubleTap("Top Up");
    release();
    ASSERT_EQ(count("POST /api/wallet/topup"), 1);
    EXPECT_EQ(server.requests("POST /api/wallet/topup")[0].body, R"({"amount":50.0,"paymentMethodId":"pm_demo_visa"})");
    EXPECT_TRUE(sees("Wallet topped up successfully +$50.00"));
    EXPECT_TRUE(sees("$2,550.00"));

    advance(800ms);
    EXPECT_TRUE(sees("Sheet 2")) << "The receipt has no title of its own";
    screenshot("top-up-receipt");
    tap("Receipt");
    ASSERT_EQ(platform.fileOpener.opened.size(), 1);
    const QString path = platform.fileOpener.opened[0];
    EXPECT_EQ(QFileInfo{path}.fileName(), "wallet_receipt_5003.pdf");
    QFile file{path};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
}

// Its doubt lasts until the wallet, read again, shows the top-up: then the sheet ends as the finished answer ends it.
// The top-up sheet and the payment methods under it both read the wallet; whichever read lands first settles it.
TEST_F(Wallet, ATopUpWhoseReplyIsLostIsNotSentAgainAndTheWalletTellsThatItWentThrough) {
    openPaymentMethods();
    const std::pair<std::optional<int>, QString> rows[] = {
        {std::nullopt, "$2,620.00"},
        {0, "$2,740.00"},
        {1, "$2,860.00"},
    };
    int sent = 0;
    for (const auto& [heldRead, balance] : rows) {
        SCOPED_TRACE(heldRead.value_or(-1));
        tap("Top Up");
        type(amount, "12000");
        server.script("POST /api/wallet/topup", {.delivery = Delivery::Dropped});
        if (heldRead)
            server.script("GET /api/wallet", {.delivery = Delivery::Held, .skip = *heldRead});
        tap("Top Up");
        advance(30s);
        release();
        advance(1s);
        EXPECT_EQ(count("POST /api/wallet/topup"), ++sent);
        EXPECT_FALSE(sees("Your top-up may have gone through")) << "The wallet has told";
        EXPECT_TRUE(findAll(amount).isEmpty()) << "The sheet ended as the finished answer ends it";
        EXPECT_TRUE(sees(balance)) << "The wallet was read again, and shows that it did";
        advance(10s);
    }
}

TEST_F(Wallet, AReceiptIdIsOneSegmentOfThePathAndASafeFileName) {
    buyer().walletTransactions.insert(buyer().walletTransactions.begin(),
        Json{{"id", "../../x y"}, {"type", "refund"}, {"amount", -5}, {"description", "Returned crate"}});
    openPaymentMethods();
    EXPECT_TRUE(sees("+$5.00"));
    tap("Receipt", 0);
    const auto requests = server.requests("GET /api/wallet/receipt/*");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].path, "/api/wallet/receipt/..%2F..%2Fx%20y");
    ASSERT_EQ(platform.fileOpener.opened.size(), 1);
    EXPECT_EQ(QFileInfo{platform.fileOpener.opened[0]}.fileName(), "wallet_receipt_______x_y.pdf");
}

TEST_F(Wallet, ATransferInvoiceIsSavedAndItsOutcomeTold) {
    buyer().orders.push_back({{"id", 88}, {"status", "confirmed"}});
    buyer().paymentMethods.push_back({{"id", "pm_wise"}, {"type", "wise"}, {"order_id", "A12"}, {"latest_order_id", 88},
        {"account_number_last4", "7781"}});
    buyer().paymentMethods.push_back({{"id", "pm_wise_2"}, {"type", "wise"}});
    platform.fileOpener.result = FileOpener::Result::NoApplication;
    openPaymentMethods();
    drag(find("Wise •••• 7781"), {-150, 0});
    EXPECT_TRUE(sees("Invoice saved. No app to open PDF files."));
    EXPECT_EQ(count("GET /api/orders/88/invoice"), 1);

    drag(find("Wise •••• ????"), {-150, 0});
    EXPECT_TRUE(sees("Error, Error downloading invoice")) << "An error, whatever its words";
}

TEST_F(Wallet, TheOrderHistoryListsEveryOrderWithItsFirstItems) {
    buyer().pastOrders = {};
    buyer().orders = {
        {{"id", 7}, {"order_number", "TV-0007"}, {"total_amount", "1250.5"}, {"status", "ready_for_pickup"},
            {"created_at", "2024-03-01T14:30:00"},
            {"items",
                Json::Array{{{"name", "Wheat"}, {"quantity", 0.5}}, {{"title", "Rye"}, {"qty", "2"}},
                    {{"productName", "Oats"}}, {{"name", "Barley"}}, {{"name", "Spelt"}}}}},
        {{"id", 8}, {"status", "CANCELLED"}, {"total_amount", 19.99}},
    };
    startSignedIn();
    tap("Account");
    tap("Order History");
    EXPECT_TRUE(sees("#TV-0007"));
    EXPECT_TRUE(sees("$1,250.50"));
    EXPECT_TRUE(sees("0.5× Wheat"));
    EXPECT_TRUE(sees("2× Rye"));
    EXPECT_TRUE(sees("+3 more"));
    EXPECT_TRUE(sees("Ready For Pickup"));
    EXPECT_TRUE(sees("Cancelled"));
    // The newest comes first, and without items its card is only as tall as its status line needs.
    const auto top = [this](const QString& name) { return find(name).mapTo(&window(), QPoint{}).y(); };
    EXPECT_LT(top("#TV-0007") - top("Cancelled"), 120);
    screenshot("order-history");
}
