#pragma once

#include "components/checkout/checkout_parts.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "services/design/orvanta_button.h"

class PaymentPage;

/// The sheet that turns the cart into orders: first the items, then the payment. While a purchase of the same goods
/// is under way or lacks orders, it shows that one instead.
class CheckoutModal : public Sheet {
public:
    explicit CheckoutModal(CheckoutParameters parameters) : m_parameters(std::move(parameters)) {}

    /// The buyer has gone on to the payment, or a purchase runs: a new checkout must not take its place.
    bool isUnderWay() const;

    void initState() override;
    void dispose() override;
    View build() override;

private:
    enum Step { Items, Payment };

    View buildButtons();
    OrvantaButton::Options mainButton();
    Task<> continueToPayment();
    Task<> tryAgain();
    /// Whether a payment from the wallet or a top-up went through: the wallet's movements tell.
    Task<> readWallet();
    /// Whether the main button pays from the wallet, which the wallet's record may hold.
    bool paysFromTheWallet() const;
    /// The doubt that holds the payment from the wallet, in the words of the request that left it.
    View buildWalletDoubt();
    void goTo(Step step);
    void onPageSettled();

    CheckoutParameters m_parameters;
    CheckoutParts m_parts;
    std::shared_ptr<PaymentPage> m_paymentPage;
    Subscription m_attachment;
    Subscription m_walletReads;
    Step m_currentStep = Items;
    bool m_isSliding = false;
};
