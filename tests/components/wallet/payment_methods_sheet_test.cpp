#include "components/money/charge_doubt_view.h"
#include "components/wallet/add_payment_method_sheet.h"
#include "components/wallet/payment_methods_modal.h"
#include "sandbox/marketplace.h"
#include "services/backend/api_service.h"
#include "services/design/orvanta.h"
#include "services/localization/client_texts.h"
#include "support/console_lines.h"
#include "support/wallet_answers.h"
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
        // The wallet, read by the top-up itself, shows that it arrived.
        {"lost after the sheet has closed", {.delivery = Delivery::Held}, true, "Wallet topped up successfully +$25.00",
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

// Every answer, pressed twice, where the backend did the top-up and where it did not: the card is charged at most
// once, and the wallet's movements tell what became of it. The top-up's own movement is told, and ends the sheet, as
// the finished answer does; no movement and the balance as it was is told as not done, and offered again with the
// amount still typed. Either way a press after it tops up again, once.
TEST_F(PaymentMethodsSheet, TheWalletsMovementsSettleEveryTopUpThatGotNoFinishedAnswer) {
    for (const WalletAnswer& answer : walletAnswers("Card declined", 2525)) {
        for (const bool isDone : {true, false}) {
            if (answer.isFinished && !isDone)
                continue;
            SCOPED_TRACE(QString(answer.name) + (isDone ? ", done" : ", not done"));
            buyer().walletBalance = 2500;
            const qsizetype before = buyer().walletTransactions.size();
            open();
            sandbox::Script script = answer.script;
            script.runsRoute = isDone && !answer.isFinished;
            if (!isDone && !answer.script.reply)
                script.reply = Reply::refusal(500, "Internal");
            server.script("POST /api/wallet/topup", script);
            tap("Top Up");
            tap("$25");
            doubleTap("Top Up");
            if (answer.script.delivery == Delivery::Held) {
                advance(Http::exchangeLimit);
                release();
            }
            settle();
            ASSERT_EQ(server.requests("POST /api/wallet/topup").size(), 1u) << "a double press";
            EXPECT_EQ(buyer().walletTransactions.size(), before + isDone);
            EXPECT_EQ(buyer().walletBalance, isDone ? 2525 : 2500);
            EXPECT_FALSE(sees("Error, Your top-up")) << "No in-doubt banner is titled Error";
            if (isDone) {
                EXPECT_TRUE(sees("Wallet topped up successfully +$25.00"));
            } else if (answer.isRefusal) {
                EXPECT_TRUE(sees("Error, Card declined")) << "The refusal in the reply's words";
            } else {
                EXPECT_TRUE(sees("The wallet shows no such top-up: nothing was added. You can top up again."));
            }
            advance(4s);
            if (!answer.isFinished) {
                server.clearScripts();
                if (isDone) {
                    EXPECT_TRUE(findAll("0.00").isEmpty())
                        << "Found made, the sheet ends as the finished answer ends it";
                    tap("Top Up");
                    tap("$25");
                } else {
                    ASSERT_TRUE(isEnabled("Top Up")) << "The wallet has told";
                    EXPECT_EQ(textOf("0.00"), "25.00") << "The amount is still typed";
                }
                tap("Top Up");
                settle();
                EXPECT_EQ(server.requests("POST /api/wallet/topup").size(), 2u);
                EXPECT_EQ(buyer().walletTransactions.size(), before + isDone + 1);
            }
            OrvantaBottomSheet::closeAll();
            advance(4s);
            server.clearScripts();
            server.clearRequests();
            buyer().charges.clear();
        }
    }
}

// A top-up whose reply is lost and whose wallet cannot be read after it: the doubt stands where Top Up stood, in every
// Top Up sheet, with a Refresh that reads the wallet; once it reads, the top-up's own movement settles it.
TEST_F(PaymentMethodsSheet, ATopUpInDoubtIsSettledByTheRefreshOfItsNotice) {
    open();
    server.script("POST /api/wallet/topup", {.delivery = Delivery::Dropped});
    for (int read = 0; read < 4; ++read)
        server.script("GET /api/wallet", {.reply = Reply::refusal(503, "Down for a moment")});
    topUp("$25");
    settle();
    EXPECT_TRUE(sees("Your top-up may have gone through"));
    EXPECT_TRUE(findAll("Top Up").isEmpty()) << "The notice stands where the button stood";
    EXPECT_EQ(buyer().walletBalance, 2525);
    screenshot("top-up-in-doubt");
    press(Qt::Key_Escape);
    tap("Top Up");
    EXPECT_TRUE(sees("Your top-up may have gone through")) << "A sheet opened anew knows of it";
    server.clearScripts();
    tap("Refresh");
    settle();
    EXPECT_TRUE(sees("Wallet topped up successfully +$25.00"));
    EXPECT_TRUE(isEnabled("Top Up"));
    EXPECT_EQ(server.requests("POST /api/wallet/topup").size(), 1u);
}

// A top-up in doubt whose wallet could not be read after it, settled by the Refresh of its notice: beside Top Up
// offered again the sheet tells what the wallet showed, in the words of a finished answer, never the doubt's, until the
// buyer tops up again.
TEST_F(PaymentMethodsSheet, ATopUpSettledByAReadIsToldAsWhatTheReadFound) {
    const struct {
        const char* name;
        bool isDone;
        const char* told;
    } cases[] = {
        {"done", true, "Wallet topped up successfully"},
        {"not done", false, "The wallet shows no such top-up: nothing was added. You can top up again."},
    };
    for (const auto& [name, isDone, told] : cases) {
        SCOPED_TRACE(name);
        buyer().walletBalance = 2500;
        open();
        server.script("POST /api/wallet/topup", {.reply = Reply::refusal(500, "Internal"), .runsRoute = isDone});
        for (int read = 0; read < 4; ++read)
            server.script("GET /api/wallet", {.reply = Reply::refusal(503, "Down for a moment"), .skip = read ? 0 : 1});
        topUp("$25");
        settle();
        ASSERT_TRUE(sees("Your top-up may have gone through"));
        server.clearScripts();
        tap("Refresh");
        settle();
        // The banner that told of the read has gone; the sheet still says what it found.
        advance(8s);
        EXPECT_FALSE(sees("may have gone through")) << "The wallet has told";
        EXPECT_FALSE(sees("before you top up again"));
        EXPECT_TRUE(sees(told));
        ASSERT_TRUE(isEnabled("Top Up"));
        if (!isDone) {
            screenshot("top-up-not-made");
            tap("Top Up");
            settle();
            EXPECT_EQ(server.requests("POST /api/wallet/topup").size(), 2u);
            EXPECT_FALSE(sees(told)) << "The buyer has acted";
        }
        EXPECT_EQ(buyer().walletBalance, 2525) << "Topped up once";
        OrvantaBottomSheet::closeAll();
        advance(4s);
        server.clearRequests();
    }
}

// A Top Up sheet closes with the payment methods sheet that opened it, so that none is left whose Refresh reads for a
// sheet that is gone; the top-up it sent still reads the wallet, and is settled by it.
TEST_F(PaymentMethodsSheet, ATopUpSheetClosesWithItsOwnerAndItsTopUpSettlesItself) {
    open();
    server.script("POST /api/wallet/topup",
        {.reply = Reply::json({{"success", "true"}}), .delivery = Delivery::Held, .runsRoute = true});
    topUp("$25");
    sheet->close();
    settle();
    EXPECT_TRUE(findAll("Top Up Wallet").isEmpty()) << "The Top Up sheet closed with its owner";
    release();
    settle();
    EXPECT_TRUE(charges->wallet()->mayOffer(Control::TopUp)) << "The wallet, read, told";
    EXPECT_TRUE(sees("Wallet topped up successfully +$25.00"));
    EXPECT_EQ(buyer().walletBalance, 2525);
}

// A payment from the wallet in doubt holds Top Up: a Top Up sheet opened anew tells it in the words of a payment from
// the wallet, never in the checkout's own, and never as a top-up of its own.
TEST_F(PaymentMethodsSheet, AFreshTopUpSheetTellsAWalletPaymentsDoubtInItsWords) {
    open();
    // The read that the doubt asks for is slow, so that it can be seen what stands meanwhile.
    server.script("GET /api/wallet", {.delivery = Delivery::Held});
    auto payment = charges->wallet()->claim(Money::Balance);
    charges->wallet()->noteRequestSent(Money::Balance);
    charges->wallet()->leaveInDoubt(Money::Balance, OrderCharges::Record::Order, RequestKind::WalletPayment);
    payment.reset();
    tap("Top Up");
    EXPECT_TRUE(sees("Your payment may have gone through"));
    EXPECT_TRUE(sees("No clear answer came back. Refresh the wallet to see whether the payment was taken before you "
                     "pay again."));
    EXPECT_FALSE(sees("check your account")) << "The checkout's words";
    EXPECT_FALSE(sees("Your top-up may have gone through"));
    EXPECT_TRUE(findAll("Top Up").isEmpty()) << "The notice stands where the button stood";
    release();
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

// A top-up that ends with no clear answer once another account has signed in is settled by the wallet of the account
// that asked, and by no other: nothing is read in the next account's name, whose wallet, with no such top-up and the
// same balance, would pass it for one not made and offer it again. The buyer, back, finds it made.
TEST_F(PaymentMethodsSheet, ATopUpIsSettledByTheWalletOfTheAccountThatAskedAlone) {
    open();
    server.script("POST /api/wallet/topup",
        {.reply = Reply::refusal(500, "Internal"), .delivery = Delivery::Held, .runsRoute = true});
    topUp("$25");
    OrvantaBottomSheet::closeAll();
    sandbox::Account& next = market.account(sandbox::groupMember.username);
    next.walletBalance = 2500;
    next.walletTransactions = {};
    ApiService::setAccessToken(next.token());
    server.clearRequests();
    release();
    settle();
    EXPECT_TRUE(server.requests("GET /api/wallet").empty()) << "Nothing is read in the next account's name";

    ApiService::setAccessToken(buyer().token());
    EXPECT_TRUE(charges->wallet()->isInDoubt(Money::Balance)) << "Only the buyer's wallet tells";
    open();
    EXPECT_FALSE(charges->wallet()->isInDoubt(Money::Balance));
    EXPECT_TRUE(sees("Wallet topped up successfully +$25.00"));
    tap("Top Up");
    EXPECT_FALSE(sees(ClientTexts::topUpNotMade()));
}
