#pragma once

#include "components/payment/saved_method_rules.h"
#include "services/design/orvanta_bottom_sheet.h"

class PaymentMethodsModal;

/// Charges a saved card and puts the amount into the wallet. A top-up is sent once: while one is under way, from this
/// sheet or another, none is offered, and one whose outcome is open is not offered again until the wallet, read
/// again, shows what became of it.
class TopUpSheet final : public Sheet {
public:
    /// The owner hears of the outcome also when this sheet has closed meanwhile.
    TopUpSheet(std::shared_ptr<PaymentMethodsModal> owner, std::vector<SavedMethod> cards);

    View build() override;

private:
    View buildCardChips();
    View buildQuickAmounts();
    Task<> topUp();
    void select(Json cardId) { setState(m_selectedId, std::move(cardId)); }
    void fillIn(double dollars);

    const std::shared_ptr<PaymentMethodsModal> m_owner;
    const std::vector<SavedMethod> m_cards;
    TextController m_amount;
    /// Null without a card to charge.
    Json m_selectedId;
};

/// Offers the receipt of a top-up: true when the user asks for it.
class ReceiptAvailableSheet final : public SheetWithResult<bool> {
public:
    explicit ReceiptAvailableSheet(QString amount) : m_amount(std::move(amount)) {}

    View build() override;

private:
    const QString m_amount;
};
