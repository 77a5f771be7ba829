#include "components/checkout/paying/paid_road_flow.h"

#include "components/checkout/purchase/order_rules.h"
#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
#include "config/app_config.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"
#include "services/localization/client_texts.h"

using enum PaymentMethod;

namespace {

std::optional<QString> objectionTo(const PaidRoad::Payment& payment) {
    const auto unless = [](bool isInOrder, QString message) {
        return isInOrder ? std::nullopt : std::optional{std::move(message)};
    };
    const bool hasSaved = payment.selection.saved.has_value();
    switch (payment.selection.method) {
    case Card: return unless(payment.card.isComplete(), texts().fillAllPaymentFields());
    case SavedCard: return unless(hasSaved, texts().pleaseSelectASavedCard());
    case Sepa: return unless(hasSaved, texts().pleaseSelectASepaPaymentMethod());
    case Ach: return unless(hasSaved, texts().pleaseSelectAnAchPaymentMethod());
    case Wire: return unless(hasSaved, texts().pleaseSelectAWireTransferMethod());
    case Wallet:
    case GooglePay: return std::nullopt;
    case Net30:
    case Net60: break;
    }
    return texts().chooseHowYouWantToPay();
}

Json paymentDataOf(const PaidRoad::Payment& payment) {
    const auto& [method, saved] = payment.selection;
    if (method == Card) {
        return {
            {"type", "new_card"},
            {"card_number", payment.card.cardNumberController.text()},
            {"expiry_date", payment.card.expiryDateController.text()},
            {"cvv", payment.card.cvvController.text()},
            {"cardholder_name", payment.card.cardHolderController.text()},
        };
    }
    const Json data{{"type", idOf(method)}};
    if (!saved)
        return data;
    if (method == SavedCard)
        return data.merged({{"saved_card_id", saved->id}, {"last4", saved->last4}, {"brand", saved->brand}});
    return data.merged({
        {"payment_method_id", saved->id},
        {method == Sepa ? "iban_last4" : "account_number_last4", saved->last4},
        {"account_holder_name", saved->accountHolderName},
    });
}

QString walletPaymentReference() {
    return "wallet_" + QString::number(Clock::now().toMSecsSinceEpoch());
}

Task<QString> processZelmoroWalletPayment(double total, std::shared_ptr<OrderCharges> wallet, quint64 payer) {
    // Invariant: the wallet is debited once for a purchase. A payment that the wallet, read after it ended, lists as
    // its own pays for the orders: they are placed on it, with no second debit.
    if (wallet->takeFoundPayment(total, payer))
        co_return walletPaymentReference();
    // Held from before the request until it has ended, so that neither a top-up nor another checkout moves the
    // wallet meanwhile, and a read of it that began before does not show it as it was.
    auto claim = wallet->mayOffer(Control::PayFromWallet) ? wallet->claim(Money::Balance) : std::nullopt;
    if (!claim)
        throw Failure{texts().processingPayment()};
    // The wallet's movements tell whether the payment went through only against those that it listed before.
    if (!wallet->listedBefore()) {
        const WalletRead read = co_await readWallet(wallet);
        // Nothing was sent.
        if (!wallet->noteWalletMove(WalletMove::Kind::Payment, total, payer))
            throw Failure{read.reply.first({"error", "message"}).string().value_or("Wallet payment failed")};
    } else {
        wallet->noteWalletMove(WalletMove::Kind::Payment, total, payer);
    }
    const Answer answer = co_await answerOf(*claim, ApiService::payFromWallet(total), RequestKind::WalletPayment);
    if (answer.isDone())
        co_return walletPaymentReference();
    // The wallet may have been debited: it is not debited again until it has been read.
    if (answer.isInDoubt())
        wallet->leaveInDoubt(Money::Balance, OrderCharges::Record::Order, RequestKind::WalletPayment);
    // Whatever is not the finished answer, a refusal too, leaves the wallet to a read: its movements tell whether it
    // was debited, and then the orders are placed on that payment.
    co_await readWallet(wallet);
    if (wallet->takeFoundPayment(total, payer))
        co_return walletPaymentReference();
    // The wallet shows no such payment and its balance as it was: it was not done.
    if (!wallet->awaitsOrderRead() && answer.isInDoubt())
        throw Failure{ClientTexts::walletPaymentNotMade()};
    if (!answer.isInDoubt())
        throw Failure{
            answer.reply.first({"message", "error"}).string().value_or(answer.reasonOr("Wallet payment failed"))};
    throw Failure{"The wallet gave no clear answer", Failure::Kind::ServerError};
}

Task<> presentGooglePay(QString clientSecret) {
    PaymentSheet& sheet = component<PaymentSheet>();
    if (!buildSettings().stripePublishableKey.isEmpty())
        sheet.setPublishableKey(buildSettings().stripePublishableKey);
    co_await sheet.prepare({
        .clientSecret = clientSecret,
        .merchantDisplayName = "Tilvana",
        .merchantCountryCode = "US",
        .currencyCode = "USD",
        .isTestEnvironment = buildSettings().googlePayTestEnvironment,
    });
    co_await sheet.present();
}

/// Sets `isRefusedAfterAnAnswer` when a finished reply says no: the failure is told in its own words, but the
/// intent may have been made and charged before that answer, and nothing the client can read tells.
Task<QString> completePayment(Json request, QString accessToken, bool isGooglePay, bool& isRefusedAfterAnAnswer) {
    const Json reply = co_await ApiService::answerPaymentIntent(request, accessToken);
    Json intent;
    try {
        intent = ApiService::paymentIntentOf(reply);
    } catch (const Failure&) {
        isRefusedAfterAnAnswer = true;
        throw;
    }
    const auto clientSecret = intent["client_secret"].string();
    if (isGooglePay && !clientSecret)
        throw Failure{"Client secret not received from server"};
    // Before Google Pay's sheet, so that nobody pays for orders that could not name the payment.
    // Only a text names a payment: the loose reader would turn true or {} into a reference.
    const QString reference = intent["payment_intent_id"].string().value_or("");
    if (reference.isEmpty())
        throw Failure{"Payment reference not received from server", Failure::Kind::Format};
    if (isGooglePay)
        co_await presentGooglePay(*clientSecret);
    co_return reference;
}

} // namespace

PaidRoad::PaidRoad(const CheckoutParameters& checkout, std::shared_ptr<OrderCharges> wallet, const Payment& payment)
    : Road(checkout),
      m_wallet(std::move(wallet)),
      m_payer(checkout.payer),
      m_selection(payment.selection),
      m_objection(objectionTo(payment)),
      m_paymentData(paymentDataOf(payment)),
      m_businessInfo(payment.businessInfo) {}

Task<> PaidRoad::prepare(Quote quote) {
    // An interrupted road can be kept for long; it keeps no card data.
    const Json request = paymentIntentRequest(quote, std::exchange(m_paymentData, {}));
    if (m_selection.method == Wallet)
        m_paymentReference = co_await processZelmoroWalletPayment(quote.total(), m_wallet, m_payer);
    else
        m_paymentReference =
            co_await completePayment(request, m_accessToken, m_selection.method == GooglePay, m_isRefusedAfterAnAnswer);
}

Json PaidRoad::paymentIntentRequest(const Quote& quote, const Json& paymentData) const {
    const QString count = QString::number(quote.lines.size());
    const Json metadata{
        {"order_items_count", count},
        {"shipping_cost", decimalText(quote.shippingCost())},
        {"commission_rate", "0.0"},
    };
    return {
        {"amount", quote.total()},
        {"currency", "usd"},
        {"payment_method", idOf(m_selection.method)},
        {"payment_data", paymentData},
        {"customer_email", customerEmail()},
        {"description", QString("Tilvana Order - %1 items").arg(count)},
        {"metadata", metadata},
    };
}

QString PaidRoad::customerEmail() const {
    const QString email = m_user["email"].textOr().trimmed();
    return email.isEmpty() ? QString("customer@") + placeholderMailDomain : email;
}

Json PaidRoad::nextOrderRecord(const Receipt& receipt) {
    Json record = paidOrderRecord(receipt.nextLine(), m_selection, m_paymentReference);
    return m_businessInfo.isNull() ? record : record.set("business_info", m_businessInfo);
}

Task<> PaidRoad::announce(PricedLine line, QString orderId) {
    return ApiService::sendOrderNotification(m_accessToken, orderId, line.name(), line.total());
}

Task<> PaidRoad::showResult(std::shared_ptr<PurchasePresenter> presenter, Receipt receipt) {
    return presenter->showPaidOrders(receipt);
}

QString PaidRoad::successText(const Receipt& receipt) const {
    return QString::number(receipt.orderIds.size())
        + " orders placed successfully! Total: " + receipt.quote.formatCurrency(receipt.quote.total());
}

std::optional<QString> PaidRoad::wait() const {
    if (m_selection.method != Wallet)
        return std::nullopt;
    // A top-up or a payment from the wallet is under way, waits for a read of the wallet, or may have gone through:
    // the wallet is read first. Asked again here, right before the payment is sent.
    const OrderCharges& wallet = *m_wallet;
    if (wallet.mayOffer(Control::PayFromWallet))
        return std::nullopt;
    if (const auto doubt = wallet.doubtHolding(Control::PayFromWallet))
        return doubtWordsOf(wallet.doubtOf(*doubt).value_or(RequestKind::WalletPayment)).title;
    return texts().processingPayment();
}

bool PaidRoad::hasFoundPayment(const Quote& quote) const {
    return m_selection.method == Wallet && m_wallet->hasFoundPayment(quote.total(), m_payer);
}

QString PaidRoad::failureText(const Failure& failure) const {
    // Nothing says that a payment failed when it went through, or may have.
    if (!m_paymentReference.isEmpty())
        return failure.text();
    // The wallet tells of a payment from it.
    if (answerOf(failure).isInDoubt())
        return m_selection.method == Wallet ? ClientTexts::walletTellsWhetherPaid()
                                            : ClientTexts::noAnswerCheckYourAccount();
    return "Payment failed: " + failure.text();
}

std::optional<QString> PaidRoad::failureTitle(const Failure& failure) const {
    if (!m_paymentReference.isEmpty())
        return ClientTexts::paymentReceived();
    if (answerOf(failure).isInDoubt())
        return ClientTexts::paymentMayHaveGoneThrough();
    return std::nullopt;
}

CardSheetRoad::CardSheetRoad(const CheckoutParameters& checkout, std::shared_ptr<OrderCharges> wallet,
    const CardForm& card, const Json& businessInfo)
    : PaidRoad(checkout, std::move(wallet), {{Card}, card, businessInfo}), m_last4(card.last4()) {}

Json CardSheetRoad::nextOrderRecord(const Receipt& receipt) {
    Json record = PaidRoad::nextOrderRecord(receipt);
    if (receipt.quote.lines.size() > 1)
        record.set("split_order", 1).set("split_order_part", receipt.orderIds.size() + 1);
    if (!receipt.orderIds.isEmpty())
        record.set("parent_order_id", Json(receipt.orderIds.first()).toInteger());
    return record;
}

Task<> CardSheetRoad::showResult(std::shared_ptr<PurchasePresenter> presenter, Receipt receipt) {
    return presenter->showCardPayment(receipt, m_last4);
}

QString CardSheetRoad::ordersPlacedText(const Receipt& receipt) {
    const qsizetype count = receipt.orderIds.size();
    return QString("%1 %2 placed successfully!").arg(count).arg(count > 1 ? "orders" : "order");
}
