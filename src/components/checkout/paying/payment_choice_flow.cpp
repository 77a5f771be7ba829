#include "components/checkout/paying/payment_choice_flow.h"

#include "platform/log.h"
#include "services/backend/api_service.h"

using enum PaymentMethod;

PaymentChoice::PaymentChoice(const CheckoutParameters& checkout) : m_accessToken(checkout.accessToken) {
    card.cardHolderController.setText(checkout.user["name"].textOr().trimmed());
}

void PaymentChoice::load() {
    spawn(loadSavedCards());
    spawn(loadProductPaymentDefault());
}

PaymentSelection PaymentChoice::selection() const {
    const auto& saved = m_selectedPaymentMethod == SavedCard ? m_selectedSavedCard : m_selectedBankMethod;
    const bool isCharged = saved && paymentMethodFor(*saved) == m_selectedPaymentMethod;
    return {m_selectedPaymentMethod, isCharged ? saved : std::nullopt};
}

void PaymentChoice::selectMethod(PaymentMethod method) {
    m_hasBuyerChosen = true;
    setState(m_selectedPaymentMethod, method);
}

bool PaymentChoice::selectSaved(const SavedMethod& saved) {
    const auto method = paymentMethodFor(saved);
    if (method) {
        m_hasBuyerChosen = true;
        apply(*method, saved);
    }
    return method.has_value();
}

void PaymentChoice::clearSaved() {
    m_selectedSavedCard.reset();
    m_selectedBankMethod.reset();
    selectMethod(Card);
}

PaymentSelection PaymentChoice::confirm() {
    m_hasBuyerChosen = true;
    fallBackToNewCard();
    return selection();
}

Task<> PaymentChoice::loadSavedCards() {
    try {
        for (const Json& record : co_await ApiService::getSavedCards(m_accessToken))
            savedCards.push_back(readSavedCard(record));
    } catch (const Failure&) {
        // Not the failure's text, which is the backend's message and may speak of the cards.
        Log::failure("Error loading saved cards");
    }
    m_areCardsLoaded = true;
    if (!savedCards.empty() && !m_selectedSavedCard) {
        const auto marked = std::ranges::find(savedCards, true, &SavedMethod::isDefault);
        m_selectedSavedCard = marked != savedCards.end() ? *marked : savedCards.front();
    }
    fallBackToNewCard();
}

Task<> PaymentChoice::loadProductPaymentDefault() {
    try {
        const QString id = (co_await ApiService::getPaymentDefaults())["default_payment_product"].textOr();
        if (id.isEmpty() || m_hasBuyerChosen)
            co_return;
        if (const auto method = paymentMethodWithId(id); method && method != GooglePay) {
            setState(m_selectedPaymentMethod, *method);
            if (m_areCardsLoaded)
                fallBackToNewCard();
            if (method == Wallet)
                co_return;
        }

        const Json::Array records = co_await ApiService::getUserPaymentMethods();
        const auto record = std::ranges::find(records, id, [](const Json& method) { return method["id"].textOr(); });
        if (record == records.end() || m_hasBuyerChosen)
            co_return;
        const SavedMethod saved = readSavedMethod(*record);
        if (const auto method = paymentMethodFor(saved))
            apply(*method, saved);
    } catch (const Failure&) {
        Log::failure("Error loading the default payment method");
    }
}

void PaymentChoice::apply(PaymentMethod method, const SavedMethod& saved) {
    m_selectedSavedCard.reset();
    m_selectedBankMethod.reset();
    (method == SavedCard ? m_selectedSavedCard : m_selectedBankMethod) = saved;
    setState(m_selectedPaymentMethod, method);
}

void PaymentChoice::fallBackToNewCard() {
    if (m_selectedPaymentMethod == SavedCard && savedCards.empty() && !m_selectedSavedCard)
        m_selectedPaymentMethod = Card;
    changed();
}
