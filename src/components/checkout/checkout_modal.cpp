#include "components/checkout/checkout_modal.h"

#include "components/checkout/items/items_page.h"
#include "components/checkout/paying/payment_page.h"
#include "components/checkout/purchase/open_purchases.h"
#include "components/checkout/purchase/purchase_notice_view.h"
#include "components/checkout/sheet_presenter.h"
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
    return {texts().completeOrder(), enabledIf(purchase.isOpen(), m_paymentPage->action(&PaymentPage::processPayment))};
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
    // Only the buyer's own Refresh: the payment that has just been left in doubt asks too, and a read then would
    // settle it before the buyer has seen the wallet.
    if (m_parts.purchase->isProcessing())
        co_return;
    const std::shared_ptr<OrderCharges> wallet = m_parts.purchase->wallet();
    const int session = ApiService::currentSessionId();
    FreshRead fresh;
    try {
        // What was read before a payment or a top-up ended tells nothing of it: the wallet is read afresh.
        fresh = co_await readFresh(wallet, [] { return ApiService::getWallet(); });
    } catch (const Failure&) {
        co_return;
    }
    if (session != ApiService::currentSessionId() || m_parts.purchase->isProcessing())
        co_return;
    const Json& reply = fresh.reply;
    const auto balance = reply["wallet"]["balance"].toNumber();
    if (!reply["success"].isTrue() || !balance)
        co_return;
    wallet->takeOrderRead(fresh.began);
    if (mounted()) {
        // Written as the checkout writes its amounts, without pricing the basket for it.
        const Quote format{.numberFormat = m_parts.purchase->parameters.numberFormat};
        TopNotification::show(context(), texts().currentBalanceAmount(format.formatCurrency(*balance).remove('$')),
            NotificationType::Info);
    }
}

void CheckoutModal::goTo(Step step) {
    m_isSliding |= step != m_currentStep;
    setState(m_currentStep, step);
}

void CheckoutModal::onPageSettled() {
    setState(m_isSliding, false);
}
