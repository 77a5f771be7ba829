#pragma once

#include "toolkit/json.h"

/// A saved card or bank account. Its values are the backend's own, and null where it sent none.
///
/// Records come in three forms: card values nested under "card", prefixed as "card_brand" and "card_last4", or flat
/// as "brand" and "last4" with "isDefault"; one reader takes them all.
struct SavedMethod {
    enum class Type { Card, Sepa, Ach, Wire, Wise, Other };

    Type type = Type::Other;
    /// The type as the backend wrote it.
    QString kind;
    Json id;
    Json last4;
    bool isDefault = false;
    // Of a card.
    Json brand;
    Json expMonth;
    Json expYear;
    Json cardholderName;
    // Of a bank account.
    Json accountHolderName;
    Json routingOrSwift;
    /// Of a transfer account: the order whose invoice it was opened for.
    std::optional<qint64> invoiceOrderId;
};

SavedMethod readSavedMethod(const Json& record);
/// For the list of saved cards, whose records need not name their type.
SavedMethod readSavedCard(const Json& record);
