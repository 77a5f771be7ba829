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
        sheet = std::make_shared<PaymentMethodsModal>(display, charges, [this] { ++addRequests; });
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
    std::shared_ptr<ChargesUnderWay> charges = std::make_shared<ChargesUnderWay>();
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
        {"lost after the sheet has closed", {.delivery = Delivery::Held}, true, "Your top-up may have gone through",
            true},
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
        EXPECT_FALSE(sees("Error, Your top-up")) << "No in-doubt banner is titled Error";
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

namespace {

/// One answer to a top-up of $25, and whether the backend put the money into the wallet.
struct TopUpAnswer {
    const char* name;
    sandbox::Script script;
    enum Outcome { Done, Refused, InDoubt } outcome;
    bool arrives;
};

const TopUpAnswer topUpAnswers[] = {
    {"finished", {}, TopUpAnswer::Done, true},
    {"202 after the top-up", {.reply = Reply::json({{"message", "Accepted for processing"}}, 202), .runsRoute = true},
        TopUpAnswer::InDoubt, true},
    {"204 after the top-up", {.reply = Reply{204, "", ""}, .runsRoute = true}, TopUpAnswer::InDoubt, true},
    {"206 saying success", {.reply = Reply::json({{"success", true}}, 206), .runsRoute = true}, TopUpAnswer::InDoubt,
        true},
    {"redirect", {Reply::json({{"message", "Found"}}, 302)}, TopUpAnswer::InDoubt, false},
    {"declined", {Reply::json({{"success", false}, {"message", "Card declined"}}, 402)}, TopUpAnswer::Refused, false},
    {"500 after the top-up", {.reply = Reply::refusal(500, "Internal"), .runsRoute = true}, TopUpAnswer::InDoubt, true},
    {"lost after the top-up", {.delivery = Delivery::Dropped}, TopUpAnswer::InDoubt, true},
    {"cut off", {.delivery = Delivery::Truncated}, TopUpAnswer::InDoubt, true},
    {"too late", {.delivery = Delivery::Held}, TopUpAnswer::InDoubt, true},
};

} // namespace

// Every answer, pressed twice: the card is charged once, a refusal is told and offered again, and an open outcome is
// told where the button stood, in this sheet and in any sheet opened anew, until the wallet, read again, shows it.
TEST_F(PaymentMethodsSheet, ATopUpIsSentOnceAndAnOpenOutcomeHoldsEveryTopUpSheetUntilTheWalletTells) {
    for (const TopUpAnswer& answer : topUpAnswers) {
        SCOPED_TRACE(answer.name);
        buyer().walletBalance = 2500;
        open();
        server.script("POST /api/wallet/topup", answer.script);
        // The read that the doubt asks for is slow, so that it can be seen what stands meanwhile.
        server.script("GET /api/wallet", {.delivery = Delivery::Held});
        tap("Top Up");
        tap("$25");
        doubleTap("Top Up");
        if (answer.script.delivery == Delivery::Held)
            advance(Http::exchangeLimit);
        settle();
        EXPECT_EQ(server.requests("POST /api/wallet/topup").size(), 1u);
        EXPECT_EQ(buyer().walletBalance, answer.arrives ? 2525 : 2500);

        switch (answer.outcome) {
        case TopUpAnswer::Done:
            EXPECT_TRUE(sees("Wallet topped up successfully +$25.00"));
            EXPECT_TRUE(sees("$2,525.00"));
            break;
        case TopUpAnswer::Refused:
            EXPECT_TRUE(sees("Error, Card declined"));
            EXPECT_TRUE(isEnabled("Top Up")) << "A clear no is offered again";
            break;
        case TopUpAnswer::InDoubt:
            EXPECT_TRUE(sees("Your top-up may have gone through"));
            EXPECT_FALSE(sees("Error")) << "No in-doubt banner is an error";
            EXPECT_TRUE(findAll("Top Up").isEmpty()) << "The notice stands where the button stood";
            // A second sheet knows of it, and sends nothing.
            press(Qt::Key_Escape);
            tap("Top Up");
            tap("$25");
            EXPECT_TRUE(sees("Your top-up may have gone through"));
            EXPECT_TRUE(findAll("Top Up").isEmpty());
            // The wallet, read, shows what became of it, and the buyer may top up again.
            release();
            settle();
            EXPECT_TRUE(isEnabled("Top Up"));
            press(Qt::Key_Escape);
            EXPECT_TRUE(sees(answer.arrives ? "$2,525.00" : "$2,500.00"));
            EXPECT_FALSE(sees("Your top-up may have gone through"));
            break;
        }
        EXPECT_EQ(server.requests("POST /api/wallet/topup").size(), 1u);
        release();
        OrvantaBottomSheet::closeAll();
        advance(4s);
        server.clearScripts();
        server.clearRequests();
    }
}

// A read of the wallet that began before a top-up ended never shows the wallet as it was before it.
TEST_F(PaymentMethodsSheet, AWalletReadThatBeganBeforeATopUpEndedIsReadAfresh) {
    server.script("GET /api/wallet", {.delivery = Delivery::Held});
    open();
    // One sheet reads the wallet, slowly, while another tops it up.
    topUp("$25");
    EXPECT_TRUE(sees("$2,525.00"));
    release();
    settle();
    EXPECT_TRUE(sees("$2,525.00"));
    EXPECT_FALSE(sees("$2,500.00"));
    EXPECT_EQ(server.requests("POST /api/wallet/topup").size(), 1u);
}

// The outcome of a top-up belongs to the account that asked: another that signs in meanwhile hears nothing of it, and
// the one that asked finds its doubt when it comes back.
TEST_F(PaymentMethodsSheet, ATopUpsOutcomeIsNotShownToTheNextAccount) {
    for (const sandbox::Script& late :
        {sandbox::Script{.delivery = Delivery::Held},
            sandbox::Script{.reply = Reply::refusal(500, "Internal"), .delivery = Delivery::Held, .runsRoute = true}}) {
        open();
        server.script("POST /api/wallet/topup", late);
        topUp("$25");
        OrvantaBottomSheet::closeAll();
        sandbox::Account& next = market.account(sandbox::groupMember.username);
        ApiService::setAccessToken(next.token());
        open();
        const QString nextBalance = display->formatDollars(next.walletBalance);
        release();
        settle();
        EXPECT_FALSE(sees("Wallet topped up successfully"));
        EXPECT_FALSE(sees("Your top-up may have gone through"));
        EXPECT_FALSE(sees("$2,525.00"));
        EXPECT_TRUE(sees(nextBalance));
        EXPECT_TRUE(isEnabled("Top Up"));

        OrvantaBottomSheet::closeAll();
        ApiService::setAccessToken(buyer().token());
        buyer().walletBalance = 2500;
        server.clearScripts();
    }
}
