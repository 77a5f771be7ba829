#include "components/checkout/paying/card_payment_sheet.h"

#include "components/checkout/items/items_page.h"
#include "components/checkout/paying/paid_result_view.h"
#include "components/checkout/paying/paid_road_flow.h"
#include "components/checkout/purchase/purchase_notice_view.h"
#include "components/checkout/sheet_presenter.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"
#include "services/design/sheet_header.h"

namespace {

View cardFields(const CardForm& card) {
    const Qt::InputMethodHints secretDigits = Qt::ImhPreferNumbers | Qt::ImhSensitiveData;
    const View expiry = OrvantaTextField{{
        .controller = card.expiryDateController,
        .hintText = "MM/YY",
        .label = texts().expiryDate(),
        .keyboardType = secretDigits,
        .inputFormatters = {InputFormatters::expiryDate()},
    }};
    const View securityCode = OrvantaTextField{{
        .controller = card.cvvController,
        .hintText = "•••",
        .label = "CVV",
        .obscureText = true,
        .keyboardType = secretDigits,
        .inputFormatters = {InputFormatters::digitsOnly(), InputFormatters::limitLength(4)},
    }};
    return Column{
        {.spacing = 16},
        OrvantaTextField{{
            .controller = card.cardHolderController,
            .hintText = texts().holderSample(),
            .label = texts().cardholderName1(),
        }},
        OrvantaTextField{{
            .controller = card.cardNumberController,
            .hintText = "1234 5678 9012 3456",
            .label = texts().cardNumber(),
            .keyboardType = secretDigits,
            .inputFormatters = {InputFormatters::cardNumber()},
        }},
        Row{{.spacing = 12}, Expanded{expiry}, Expanded{securityCode}},
    };
}

} // namespace

/// Shows the outcome as a page of the sheet, for as long as that is open.
class CardPaymentSheet::Presenter final : public SheetPresenter {
public:
    explicit Presenter(CardPaymentSheet& sheet)
        : SheetPresenter(sheet.context()), m_sheet(sheet.shared_from_this(), &sheet) {}

    Task<> showCardPayment(Receipt receipt, QString last4) override {
        if (!m_sheet->isOpen())
            return SheetPresenter::showCardPayment(receipt, last4);
        m_sheet->m_receipt = receipt;
        m_sheet->m_last4 = last4;
        m_sheet->setState(m_sheet->m_page, Page::Success);
        return m_sheet->m_closed.task();
    }

    void showFailure(const QString& message, const Failure& cause, std::optional<QString> title) override {
        m_sheet->m_error = cause.text();
        m_sheet->m_failureTitle = title;
        m_sheet->setState(m_sheet->m_page, Page::Failure);
        if (!m_sheet->context().isVisible())
            SheetPresenter::showFailure(message, cause, title);
    }

    void reopenCheckout(const CheckoutParameters& checkout) override {
        if (!m_sheet->isOpen())
            SheetPresenter::reopenCheckout(checkout);
    }

private:
    std::shared_ptr<CardPaymentSheet> m_sheet;
};

View CardPaymentSheet::build() {
    switch (m_page) {
    case Page::Form: return buildForm().keyed("form");
    case Page::Processing:
        return LoadingView{texts().processingPayment(), texts().pleaseWaitWhileWeProcessYourPayment()};
    case Page::Success: return cardPaymentView(m_receipt, m_last4, action(&Sheet::close)).keyed("success");
    case Page::Failure: break;
    }
    return buildFailure().keyed("failure");
}

View CardPaymentSheet::buildForm() {
    const View assurance = OrvantaNotice{{
        .icon = filled(Icon::ShieldCheck),
        .title = texts().securePayment(),
        .text = texts().yourDataIsSslEncryptedAndSecure(),
        .tone = Tones::green,
    }};
    const bool canPay = !purchase().isProcessing() && !m_isFormSettling;
    return Column{
        {.spacing = 20, .padding = {6, 4, 6, 0}},
        SheetHeader{{
            .icon = filled(Icon::CreditCard),
            .title = texts().creditDebitCard(),
            .subtitle = texts().instantPaymentProcessing(),
        }},
        Expanded{Scroll{Column{{.spacing = 20}, cardFields(m_parts.payment->card), assurance}}},
        PurchaseNotice{purchase()},
        TotalRow{purchase().basket},
        cardButton(texts().payNow(), enabledIf(canPay, action(&CardPaymentSheet::payNow))),
    };
}

View CardPaymentSheet::buildFailure() {
    return ResultView{
        // The notice tells of a payment that was taken, or may have been: no headline says that it failed.
        when(!m_failureTitle,
            ResultHeader{{
                .icon = filled(Icon::WarningCircle),
                .tone = Tones::red,
                .title = texts().paymentFailed(),
                .text = m_error.isEmpty() ? texts().anErrorOccurredWhileProcessingYourPayment() : m_error,
            }}),
        PurchaseNotice{purchase()},
        OrvantaButton{{
            .label = texts().tryAgain(),
            .onPressed = action(&CardPaymentSheet::tryAgain),
            .isSecondary = true,
            .width = fill,
        }},
    };
}

Task<> CardPaymentSheet::payNow() {
    if (!m_parts.payment->card.isComplete())
        co_return TopNotification::error(context(), texts().pleaseFillInAllFields());
    if (!purchase().admitsRoad(*m_parts.presenter))
        co_return;
    m_parts.payment->selectMethod(PaymentMethod::Card);
    co_await process();
}

Task<> CardPaymentSheet::tryAgain() {
    // The form would suggest that there is something to pay again.
    if (purchase().isInterrupted())
        co_return co_await process();
    if (m_page != Page::Failure)
        co_return;
    // "Pay Now" takes this button's place, and must not get the second half of a double click.
    const Busy settling{*this, m_isFormSettling};
    setState(m_page, Page::Form);
    co_await Clock::delay(500ms);
}

Task<> CardPaymentSheet::process() {
    setState(m_page, Page::Processing);
    const auto road = std::make_shared<CardSheetRoad>(purchase().parameters, purchase().wallet(), m_parts.payment->card,
        m_parts.terms->businessInfo);
    co_await purchase().buy(road, std::make_shared<Presenter>(*this));
    if (m_page != Page::Processing)
        co_return;
    // Nothing was paid: the road met an objection, or the group's approval took its place.
    if (purchase().isOpen())
        setState(m_page, Page::Form);
    else
        close();
}
