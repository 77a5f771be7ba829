#pragma once

#include "components/checkout/transfer/transfer_road_flow.h"
#include "toolkit/views.h"

/// The texts in which the three transfers differ.
struct TransferTexts {
    Glyph icon;
    QString title;
    QString subtitle;
    QString holderHeading;
    QString processingTime;
    QString validatedSubtitle;
    QString confirmLabel;
    QString waiting;
    QString instructionsTitle;
    QString instructions;
};

TransferTexts transferTexts(PaymentMethod method);

/// The account that has been opened, before the buyer confirms.
View validatedAccountView(const VirtualAccount& account, const QString& holderAsTyped, const QString& amount);
/// What to transfer where, once the orders exist.
View transferInstructionsView(const Receipt& receipt, const VirtualAccount& account, Callback onDone);
