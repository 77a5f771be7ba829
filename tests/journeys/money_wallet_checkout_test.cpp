#include "journeys/order_money_journey.h"
#include "sandbox/order_seed.h"
#include "services/design/orvanta_bottom_sheet.h"

// The wallet's money across the whole window: a top-up and a payment from the wallet are one record's, whichever sheet
// started them, and their outcomes are the account's that asked.

namespace {

const char topUp[] = "POST /api/wallet/topup";
const char walletPay[] = "POST /api/wallet/pay";

class MoneyOfTheWallet : public OrderMoneyJourney {
protected:
    void openPaymentMethods() {
        tap("Account");
        tap("Payment Methods");
    }

    void startTopUp(const QString& amount) {
        tap("Top Up");
        tap(amount);
        tap("Top Up");
    }

    void checkOutWithTheWallet() {
        market.buyer().cart = {{2, 0, 2}};
        tap("Home");
        tap("Shopping Cart");
        tap("Proceed to Checkout");
        advance(1s);
        for (const char* step : {"Continue to Payment", "Zelmoro Wallet", "Complete Order"})
            tap(step);
        advance(1s);
    }

    /// An accepted order whose shipping the buyer pays from the wallet by Pay Driver Now.
    void payDriverNowFromTheWallet() {
        constexpr qint64 id = sandbox::SeededOrder::splitFirst;
        seedShippingOwedFromTheWallet(id);
        tap("Orders", 0);
        openFromList(id);
        tap("Pay Driver Now $90.00");
        tap("Pay Driver Now · $90.00");
    }

    static QString dollars(double amount) { return QString("$%L1").arg(amount, 0, 'f', 2); }

    size_t count(const char* pattern) const { return server.requests(pattern).size(); }
};

} // namespace

// A top-up under way holds the wallet: a Top Up sheet opened anew offers nothing, and the checkout does not pay from
// the wallet until the top-up has ended. Then each goes through once.
TEST_F(MoneyOfTheWallet, ATopUpUnderWayHoldsTheWalletForEverySheet) {
    startSignedIn();
    openPaymentMethods();
    server.script(topUp, {.delivery = Delivery::Pending});
    startTopUp("$50");
    press(Qt::Key_Escape);
    tap("Top Up");
    EXPECT_FALSE(isEnabled("Top Up")) << "The top-up under way is known to a sheet opened anew";
    screenshot("top-up-under-way");
    press(Qt::Key_Escape);

    checkOutWithTheWallet();
    EXPECT_EQ(count(walletPay), 0u);
    EXPECT_FALSE(isEnabled("Complete Order")) << "The top-up under way holds the payment from the wallet";
    release();
    settle();
    EXPECT_EQ(count(topUp), 1u);
    EXPECT_EQ(market.buyer().walletBalance, 2550);

    advance(4s);
    // The receipt of the top-up is offered over the checkout.
    tap("Close");
    tap("Complete Order");
    advance(1s);
    EXPECT_EQ(count(walletPay), 1u);
    EXPECT_TRUE(sees("Orders Placed Successfully!"));
}

// A top-up whose reply is lost is told as one that may have gone through, in the Top Up sheet and on the wallet card,
// and the wallet, read again, shows that it did; the checkout's payment from the wallet waits for that read.
TEST_F(MoneyOfTheWallet, ATopUpInDoubtIsToldAsDoubtUntilTheWalletIsRead) {
    startSignedIn();
    openPaymentMethods();
    server.script(topUp, {.reply = Reply::json({{"message", "Accepted for processing"}}, 202), .runsRoute = true});
    // Both the sheet's read and the top-up's own are slow.
    server.script("GET /api/wallet", {.delivery = Delivery::Held});
    server.script("GET /api/wallet", {.delivery = Delivery::Held});
    startTopUp("$25");
    EXPECT_TRUE(sees("Your top-up may have gone through"));
    EXPECT_FALSE(sees("Error, ")) << "Doubt is no error";
    advance(4s);
    screenshot("top-up-in-doubt");
    press(Qt::Key_Escape);
    EXPECT_TRUE(sees("Refresh the wallet to see whether it arrived"));
    screenshot("wallet-card-in-doubt");

    checkOutWithTheWallet();
    EXPECT_EQ(count(walletPay), 0u) << "The wallet may hold the top-up or not: nothing is paid from it yet";

    release();
    settle();
    EXPECT_EQ(count(topUp), 1u);
    advance(4s);
    tap("Complete Order");
    advance(1s);
    EXPECT_EQ(count(walletPay), 1u);
}

// The payment methods sheet reads the wallet, slowly, while the checkout pays from it: that read shows the wallet as it
// was before the payment, and the sheet reads it afresh instead of showing the old balance.
TEST_F(MoneyOfTheWallet, AWalletReadThatBeganBeforeACheckoutPaidFromItIsReadAfresh) {
    startSignedIn();
    server.script("GET /api/wallet", {.delivery = Delivery::Held});
    openPaymentMethods();
    checkOutWithTheWallet();
    EXPECT_EQ(count(walletPay), 1u);
    ASSERT_TRUE(sees("Orders Placed Successfully!"));
    const double balance = market.buyer().walletBalance;
    ASSERT_LT(balance, 2500);
    tap("Done");
    const size_t reads = count("GET /api/wallet");
    release();
    settle();
    EXPECT_EQ(count("GET /api/wallet"), reads + 1) << "The read that began before the payment is read afresh";
    tap("Payment Methods", 0);
    EXPECT_TRUE(sees(QString("$%L1").arg(balance, 0, 'f', 2)));
    EXPECT_FALSE(sees("$2,500.00"));
}

// The buyer starts a top-up and signs out; another account signs in: when the top-up ends, that account sees nothing
// of it, neither the banner nor the first buyer's balance, and tops up its own wallet freely.
TEST_F(MoneyOfTheWallet, ATopUpsOutcomeIsNeverShownToTheNextAccount) {
    startSignedIn();
    openPaymentMethods();
    server.script(topUp, {.delivery = Delivery::Pending});
    startTopUp("$50");
    signOut();

    sandbox::Account& member = market.account(sandbox::groupMember.username);
    member.paymentMethods = market.buyer().paymentMethods;
    signInAs(sandbox::groupMember);
    openPaymentMethods();
    release();
    settle();
    EXPECT_FALSE(sees("Wallet topped up successfully"));
    EXPECT_FALSE(sees("$2,550.00"));
    EXPECT_EQ(market.buyer().walletBalance, 2550);
    startTopUp("$25");
    EXPECT_EQ(count(topUp), 2u) << "The member's wallet is the member's";
    EXPECT_TRUE(sees("Wallet topped up successfully +$25.00"));
    EXPECT_EQ(member.walletBalance, 25);
}

// The payment methods sheet shows the wallet as it read it when a payment from the wallet, started in another sheet,
// ends: the sheet reads the wallet again and shows what the payment left, not the balance that was paid from.
TEST_F(MoneyOfTheWallet, AWalletSheetOpenWhileAPaymentFromTheWalletEndsShowsWhatItLeft) {
    startSignedIn();
    const struct {
        const char* name;
        std::function<void()> pay;
        const char* paid;
    } roads[] = {
        {"the checkout", [this] { checkOutWithTheWallet(); }, "Orders Placed Successfully!"},
        {"Pay Driver Now", [this] { payDriverNowFromTheWallet(); }, "💰 Paid from Zelmoro Wallet: $90.00"},
    };
    for (const auto& [name, pay, paid] : roads) {
        SCOPED_TRACE(name);
        OrvantaBottomSheet::closeAll();
        settle();
        const double before = market.buyer().walletBalance;
        openPaymentMethods();
        ASSERT_TRUE(sees(dollars(before)));
        pay();
        ASSERT_TRUE(sees(paid));
        const double after = market.buyer().walletBalance;
        ASSERT_LT(after, before);
        stack().select(0);
        settle();
        EXPECT_TRUE(sees(dollars(after))) << "The sheet shows what the payment left";
        EXPECT_FALSE(sees(dollars(before)));
    }
}

// A payment's steps end one after another, each telling the wallet's record: the payment methods sheet reads the wallet
// once at a time, since a read under way reads it again by itself when one ends meanwhile, and shows what was left.
TEST_F(MoneyOfTheWallet, AWalletSheetReadsTheWalletOnceAtATime) {
    startSignedIn();
    const struct {
        const char* name;
        std::function<void()> pay;
    } roads[] = {
        {"Pay Driver Now", [this] { payDriverNowFromTheWallet(); }},
        {"a top-up", [this] { startTopUp("$25"); }},
    };
    for (const auto& [name, pay] : roads) {
        SCOPED_TRACE(name);
        OrvantaBottomSheet::closeAll();
        settle();
        openPaymentMethods();
        server.clearRequests();
        server.script("GET /api/wallet", {.delivery = Delivery::Held});
        pay();
        EXPECT_EQ(count("GET /api/wallet"), 1u) << "No second read while the first is under way";
        release();
        EXPECT_LE(count("GET /api/wallet"), 3u);
        OrvantaBottomSheet::closeAll();
        settle();
        openPaymentMethods();
        EXPECT_TRUE(sees(dollars(market.buyer().walletBalance)));
    }
}
