#include "components/checkout/checkout_modal.h"

#include "components/checkout/items/items_page.h"
#include "components/checkout/paying/payment_page.h"
#include "components/checkout/purchase/open_purchases.h"
#include "components/checkout/purchase/purchase_notice_view.h"
#include "components/checkout/sheet_presenter.h"
#include "components/money/charge_doubt_view.h"
#include "services/backend/api_service.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"
#include "services/design/step_indicator.h"

bool CheckoutModal::isUnderWay() const {
    return m_currentStep == Payment || (m_parts.purchase && m_parts.purchase->isProcessing());
}

void CheckoutModal::initState() {
    m_parts = {
        .purchase = OpenPurchases::purchaseFor(m_parameters),
        .payment = std::make_shared<PaymentChoice>(m_parameters),
        .terms = std::make_shared<TermsApplication>(m_parameters.accessToken),
        .presenter = std::make_shared<SheetPresenter>(context()),
    };
    m_attachment = m_parts.purchase->attachCheckout(action(&Sheet::close));
    m_walletReads = m_parts.purchase->wallet()->onReadAsked(action(&CheckoutModal::readWallet));
    m_paymentPage = std::make_shared<PaymentPage>(m_parts);
    m_currentStep = m_parts.purchase->selection() ? Payment : Items;
    m_parts.payment->load();
    m_parts.terms->spawn(m_parts.terms->loadWeeklyUsage());
}

void CheckoutModal::dispose() {
    m_attachment.reset();
    m_walletReads.reset();
}

View CheckoutModal::build() {
    watch(*m_parts.purchase);
    watch(*m_parts.purchase->wallet());
    const View steps = StepIndicator{{
        .labels = {texts().productInfo(), texts().payment()},
        .current = m_currentStep,
        .size = 32,
        .doneColor = argb(0xFF4CAF50),
        .transition = {300ms, Curves::easeInOut},
    }};
    return Column{
        Column{
            {.spacing = 16, .padding = {6, 4, 6, 12}},
            SheetHeader{{.icon = Icon::ShoppingBag, .title = texts().checkout()}},
            steps,
        },
        Expanded{SlidingPager{
            {
                .index = m_currentStep,
                .transition = {400ms, Curves::easeInOutCubic},
                .onSettled = action(&CheckoutModal::onPageSettled),
            },
            {ItemsPage{m_parts.purchase->basket}, Screen{m_paymentPage}},
        }},
        OrvantaDivider{Insets{0}},
        Column{
            {.spacing = 12, .padding = {6, 12, 6, 0}},
            PurchaseNotice{*m_parts.purchase},
            buildWalletDoubt(),
            when(m_currentStep == Payment, TotalRow{m_parts.purchase->basket}),
            buildButtons(),
        },
    };
}

View CheckoutModal::buildButtons() {
    OrvantaButton::Options main = mainButton();
    main.isLoading = m_parts.purchase->isProcessing();
    main.width = fill;
    // The second half of a double click on "Continue" must not land on "Complete Order".
    main.onPressed = enabledIf(!m_isSliding, main.onPressed);
    const View back = OrvantaButton{{
        .label = texts().back(),
        .onPressed = action(&CheckoutModal::goTo, Items),
        .isSecondary = true,
        .width = fill,
    }};
    return Row{{.spacing = 12}, when(m_currentStep == Payment, Expanded{back}), Expanded{OrvantaButton{main}, 2}};
}

OrvantaButton::Options CheckoutModal::mainButton() {
    const Purchase& purchase = *m_parts.purchase;
    if (purchase.isInterrupted())
        return {texts().tryAgain(), action(&CheckoutModal::tryAgain)};
    if (m_currentStep == Items)
        return {texts().continueToPayment(), enabledIf(purchase.isOpen(), action(&CheckoutModal::continueToPayment))};
    // Asked of the wallet's record: a top-up or a payment from the wallet that is under way, waits for a read or may
    // have gone through holds it, whichever sheet sent it.
    const bool mayPay = !paysFromTheWallet() || purchase.wallet()->mayOffer(Control::PayFromWallet);
    return {texts().completeOrder(),
        enabledIf(purchase.isOpen() && mayPay, m_paymentPage->action(&PaymentPage::processPayment))};
}

bool CheckoutModal::paysFromTheWallet() const {
    return m_currentStep == Payment && m_parts.payment->selection().method == PaymentMethod::Wallet;
}

View CheckoutModal::buildWalletDoubt() {
    const Purchase& purchase = *m_parts.purchase;
    watch(*m_parts.payment);
    // The purchase's own notice tells of its payment from the wallet.
    if (!paysFromTheWallet() || purchase.isPaymentInDoubt() || !purchase.isOpen())
        return {};
    // Once a read has settled it, what the read found, beside Complete Order offered again.
    const auto doubt = purchase.wallet()->doubtHolding(Control::PayFromWallet);
    return doubt ? chargeInDoubtNotice(purchase.wallet(), *doubt, RequestKind::WalletPayment)
                 : walletFindingNotice(purchase.wallet(), purchase.parameters.payer);
}

Task<> CheckoutModal::continueToPayment() {
    if (!m_parts.purchase->basket->quote().hasAllAddresses())
        TopNotification::error(context(), texts().pleaseSelectDeliveryAddressForAllItems());
    else if (co_await m_parts.purchase->clearForPayment(m_parts.presenter))
        goTo(Payment);
}

Task<> CheckoutModal::tryAgain() {
    return m_parts.purchase->resume(m_parts.presenter);
}

Task<> CheckoutModal::readWallet() {
    // The flow of a payment from the wallet reads the wallet itself once its answer is in.
    if (m_parts.purchase->isProcessing())
        co_return;
    // What was read before a payment or a top-up ended tells nothing of it: the wallet is read afresh, and its
    // movements settle what they can tell.
    const WalletRead read = co_await ::readWallet(m_parts.purchase->wallet());
    if (!read.isTaken)
        co_return;
    // Written as the checkout writes its amounts, without pricing the basket for it.
    const Quote format{.numberFormat = m_parts.purchase->parameters.numberFormat};
    const Context where = mounted() ? context() : Context{};
    if (!read.settled.empty())
        co_return tellWalletSettled(read.settled, where,
            [format](double dollars) { return format.formatCurrency(dollars); });
    const auto balance = read.reply["wallet"]["balance"].toNumber();
    if (read.reply["success"].isTrue() && balance && mounted())
        TopNotification::show(context(), texts().currentBalanceAmount(format.formatCurrency(*balance).remove('$')),
            NotificationType::Info);
}

void CheckoutModal::goTo(Step step) {
    m_isSliding |= step != m_currentStep;
    setState(m_currentStep, step);
}

void CheckoutModal::onPageSettled() {
    setState(m_isSliding, false);
}
