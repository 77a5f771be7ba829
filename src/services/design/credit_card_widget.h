#pragma once

#include "toolkit/views.h"

// Payment methods as dark cards, as wide as their parent offers and of a bank card's proportions. Their captions are
// English in every language. A shadow needs room around the card, so a card in a selection frame goes without.

struct CreditCardWidget : View {
    struct Options {
        QString brand;
        QString last4;
        QString expMonth;
        QString expYear;
        bool isDefault = false;
        QString cardholderName;
        bool hasShadow = false;
    };

    explicit CreditCardWidget(const Options& options);

    static QString brandLabel(const QString& brand);
    /// As "03/27".
    static QString expiry(const QString& month, const QString& year);
};

struct BankAccountWidget : View {
    struct Options {
        /// "sepa", "ach", "wire" or another kind.
        QString type;
        QString last4;
        QString accountHolderName;
        QString routingOrSwift;
        bool isDefault = false;
        bool hasShadow = false;
    };

    explicit BankAccountWidget(const Options& options);

    static QString typeLabel(const QString& type);
    static QString routingLabel(const QString& type);
    static Glyph icon(const QString& type);
};
