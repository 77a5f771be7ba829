#pragma once

#include "components/checkout/checkout_modal.h"
#include "sandbox/marketplace.h"
#include "support/window_test.h"

/// Google Pay's sheet, in which the buyer pays unless a test says otherwise.
struct FakePaymentSheet : PaymentSheet {
    QString publishableKey;
    Setup setup;
    bool isCancelled = false;
    int paidCount = 0;

    void setPublishableKey(const QString& key) override { publishableKey = key; }
    Task<> prepare(Setup prepared) override;
    Task<> present() override;
};

/// The controls that a buyer taps to take a road, from the checkout's first page on.
struct Walk {
    const char* name;
    QStringList taps;
    bool isCharged = false;
    const char* buyer = sandbox::demoBuyer.username;
    /// What the buyer types as the business's name, where a form asks for one.
    const char* business = "Tafelgrün";
};

namespace Walks {
extern const Walk savedCard, savedBank, wallet, googlePay, newCard, sepa, ach, wire, net30, net60, approval;
}

inline constexpr char createOrder[] = "POST /api/orders/create";
inline constexpr char createIntent[] = "POST /api/stripe/create-payment-intent";
inline constexpr char cardNumber[] = "5555 4444 3333 1111";
inline constexpr char securityCode[] = "9753";

/// The sheet panel, and a cart of two lines: apples for $18.00 plus $5.00 of shipping, and cheese for $52.50.
class CheckoutTest : public WindowTest {
protected:
    CheckoutTest();
    ~CheckoutTest() override;

    /// Starts afresh, with a full cart and nothing bought.
    void signIn(const QString& username);
    void openCheckout();
    /// Closes every tab that the user can close.
    void closeSheets();
    /// Makes those of the taps that are on offer, and fills in each form that comes up.
    void walk(const QStringList& taps);
    bool offers(const QString& name) const;
    /// Puts the text into the field in one edit.
    void paste(const QString& field, const QString& text);
    Json::Array bodiesOf(const QString& pattern) const;

    sandbox::Marketplace market{server};
    sandbox::Account* buyer = nullptr;
    FakePaymentSheet& paymentSheet = platform.add<FakePaymentSheet>();
    /// The program's record of money in flight, which the home page holds.
    std::shared_ptr<ChargesUnderWay> charges;
    CheckoutParameters parameters;
    QString businessName = "Tafelgrün";
    int completedCount = 0;
    QString console;

private:
    void fillInForms();

    const std::list<sandbox::Account> m_seed = market.accounts;
};
