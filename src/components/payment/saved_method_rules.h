#pragma once

#include "toolkit/json.h"

/// A saved card or bank account. Its values are the backend's own, and null where it sent none.
struct SavedMethod {
    enum class Type { Card, Sepa, Ach, Wire, Other };

    Type type = Type::Other;
    Json id;
    Json last4;
    bool isDefault = false;
    // Of a card.
    Json brand;
    Json expMonth;
    Json expYear;
    // Of a bank account.
    Json accountHolderName;
    Json routingOrSwift;
};

SavedMethod readSavedMethod(const Json& record);
/// For the list of saved cards, whose records need not name their type.
SavedMethod readSavedCard(const Json& record);
