#pragma once

#include "components/payment/saved_method_rules.h"
#include "toolkit/views.h"

/// What a screen shows where a record left a value out, and which types it knows. A method of a type that it does not
/// know reads as a plain "Payment Method".
struct SavedMethodStyle {
    QString brand = "unknown";
    QString last4 = "****";
    QString expMonth = "1";
    QString expYear;
    QString bankLast4 = "????";
    bool showsCardholder = false;
    /// Cards always show theirs.
    bool marksDefaultAccount = false;
    Glyph otherIcon = Icon::CreditCard;
    std::vector<SavedMethod::Type> knownTypes{
        SavedMethod::Type::Card, SavedMethod::Type::Sepa, SavedMethod::Type::Ach, SavedMethod::Type::Wire};

    /// Of the payment methods sheet, which also knows transfer accounts.
    static SavedMethodStyle ofPaymentMethods();
    SavedMethod::Type typeOf(const SavedMethod& method) const;
};

/// How a saved method reads in a list.
struct SavedMethodLabel {
    QString title;
    QString subtitle;
    Glyph icon;
    QColor color;
};

SavedMethodLabel labelOf(const SavedMethod& method, const SavedMethodStyle& style = {});
/// As short as a chip: "VISA ••4242", "IBAN ••3000", or the type in capitals for one of another type.
QString shortLabelOf(const SavedMethod& method);
/// Whether it is drawn as a card or a bank account.
bool hasFace(const SavedMethod& method);

/// The card or the bank account as a picture; nothing for a method of another type.
struct SavedMethodFace : View {
    explicit SavedMethodFace(const SavedMethod& method, const SavedMethodStyle& style = {});
};
