#include "components/wallet/add_payment_method_sheet.h"
#include "components/wallet/payment_methods_modal.h"
#include "sandbox/marketplace.h"
#include "services/backend/api_service.h"
#include "services/design/orvanta.h"
#include "support/console_lines.h"
#include "support/window_test.h"
#include "toolkit/http.h"

namespace {

class PaymentMethodsSheet : public WindowTest {
protected:
    PaymentMethodsSheet() {
        show(Builder{[] { return OrvantaWindow{Row{Spacer{}, OrvantaBottomSheet::buildDesktopPanelHost(520)}}; }},
            {520, 1000});
        ApiService::setAccessToken(buyer().token());
    }

    ~PaymentMethodsSheet() override {
        closeWindow();
        ApiService::clearToken();
    }

    void open() {
        sheet = std::make_shared<PaymentMethodsModal>(display, [this] { ++addRequests; });
        OrvantaBottomSheet::open(sheet);
        settle();
    }

    void topUp(const QString& dollars) {
        tap("Top Up");
        tap(dollars);
        tap("Top Up");
    }

    sandbox::Account& buyer() { return market.buyer(); }

    sandbox::Marketplace market{server};
    std::shared_ptr<DisplaySettings> display = std::make_shared<DisplaySettings>();
    std::shared_ptr<PaymentMethodsModal> sheet;
    int addRequests = 0;
    const ConsoleLines console;
};

} // namespace

TEST_F(PaymentMethodsSheet, ShowsTheWalletWithoutSavedMethodsAndElseItsEmptyState) {
    buyer().paymentMethods.clear();
    open();
    EXPECT_TRUE(sees("$2,500.00"));
    EXPECT_TRUE(sees("PAYMENT DEFAULTS"));
    EXPECT_FALSE(sees("SAVED PAYMENT METHODS"));
    sheet->close();

    server.script("GET /api/wallet", {.reply = Reply::refusal(503, "Down for a moment")});
    server.script("GET /api/wallet/defaults", {.delivery = Delivery::Held});
    open();
    tap("Add Payment Method");
    EXPECT_EQ(addRequests, 1) << "Also while it loads";
    EXPECT_FALSE(sheet->isOpen());
    release();

    server.script("GET /api/wallet", {.reply = Reply::refusal(503, "Down for a moment")});
    open();
    EXPECT_TRUE(sees("No Payment Methods"));
    EXPECT_TRUE(sees("Add a payment method to get started"));
}

TEST_F(PaymentMethodsSheet, ReadsLooseReplies) {
    server.script("GET /api/wallet", {.reply = Reply::ok({{"wallet", Json{{"balance", "12.50"}}}})});
    server.script("GET /api/wallet/defaults", {.reply = Reply::ok({{"default_payment_product", 42}})});
    server.script("GET /api/payment-methods/terms/status", {.reply = Reply::ok({{"enabled", "true"}})});
    open();
    EXPECT_TRUE(sees("$12.50"));
    EXPECT_TRUE(sees("Default for Products, 42"));
    EXPECT_TRUE(sees("Default for Kordano, Card"));
    EXPECT_FALSE(sees("Net 30/60 Credit"));
}

TEST_F(PaymentMethodsSheet, ATopUpAnswersWithWhatTheReplyHolds) {
    open();
    server.script("POST /api/wallet/topup", {.reply = Reply::ok()});
    topUp("$25");
    EXPECT_TRUE(sees("Wallet topped up successfully +$25.00"));
    advance(1s);
    EXPECT_FALSE(sees("$25.00 Top-up")) << "Without a transaction there is no receipt to offer";

    server.script("POST /api/wallet/topup", {.reply = Reply::json({{"success", false}, {"message", "Card limit"}})});
    topUp("$25");
    EXPECT_TRUE(sees("Error, Card limit"));
    EXPECT_EQ(textOf("0.00"), "25.00") << "The sheet stays, with its amount";
    press(Qt::Key_Escape);

    // A top-up whose sheet was closed during the wait still reaches the balance; the receipt needs the sheet.
    server.script("POST /api/wallet/topup", {.delivery = Delivery::Held});
    topUp("$100");
    press(Qt::Key_Escape);
    release();
    EXPECT_TRUE(sees("$2,600.00"));
    sheet->close();
    advance(1s);
    EXPECT_FALSE(sees("$100.00 Top-up"));
}

TEST_F(PaymentMethodsSheet, OnceTheSheetHasClosedATopUpTellsOnlyThatItMayHaveGoneThrough) {
    struct Case {
        const char* name;
        sandbox::Script reply;
        bool closesTheSheet;
        const char* banner;
        bool isShown;
    };
    const Reply refused = Reply::json({{"success", false}, {"message", "Card limit"}});
    const Case cases[] = {
        {"refused while the sheet is shown", {refused, Delivery::Held}, false, "Error, Card limit", true},
        {"refused after the sheet has closed", {refused, Delivery::Held}, true, "Error, Card limit", false},
        {"lost after the sheet has closed", {.delivery = Delivery::Held}, true,
            "Error, Your top-up may have gone through", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        open();
        server.script("POST /api/wallet/topup", test.reply);
        topUp("$25");
        if (test.closesTheSheet)
            sheet->close();
        if (test.reply.reply)
            release();
        else
            advance(Http::exchangeLimit);
        settle();
        EXPECT_EQ(sees(test.banner), test.isShown);
        EXPECT_EQ(server.requests("POST /api/wallet/topup").size(), 1u);
        release();
        OrvantaBottomSheet::closeAll();
        advance(4s);
        server.clearRequests();
    }
}

TEST_F(PaymentMethodsSheet, NoCardNumberReachesTheConsoleWhenASaveFails) {
    OrvantaBottomSheet::open(std::make_shared<AddPaymentMethodSheet>([] {}));
    settle();
    type("1234 5678 9012 3456", "5555555555554444");
    type("MM/YY", "1230");
    type("123", "987");
    type("Alex Sample", "Mira Sommer");
    server.script("POST /api/stripe/payment-methods", {.delivery = Delivery::Dropped});
    tap("Save Payment Method");
    EXPECT_TRUE(sees("Error"));
    EXPECT_EQ(textOf("1234 5678 9012 3456"), "5555 5555 5555 4444") << "Nothing typed is lost";
    EXPECT_TRUE(isEnabled("Save Payment Method"));
    EXPECT_FALSE(console.text().contains("5555") || console.text().contains("987")) << console.text();
}

TEST_F(PaymentMethodsSheet, ATopUpNeedsASavedCard) {
    std::erase_if(buyer().paymentMethods, [](const Json& method) { return method["type"] == "card"; });
    open();
    tap("Top Up");
    EXPECT_TRUE(sees("Please add a card first to top up your wallet."));
    EXPECT_FALSE(isEnabled("Top Up"));
    tap("$500");
    EXPECT_EQ(textOf("0.00"), "500.00");
    EXPECT_TRUE(server.requests("POST /api/wallet/topup").empty());
}
