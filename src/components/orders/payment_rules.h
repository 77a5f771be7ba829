#pragma once

#include "toolkit/json.h"
#include "toolkit/view/graphics.h"

// How an order is paid, as its sheet tells it.

/// Bank details win over the type: an order typed "sepa" that carries ACH details is paid by ACH.
QString actualPaymentType(const Json& order);
/// "Credit Card", "ACH Bank Transfer", … ; any other type as written, in capitals and without "_".
QString paymentMethodName(const QString& type);
Glyph paymentMethodIcon(const QString& type);

/// "payment_terms_details" as a map, also from its JSON text; null when there is none.
Json paymentTermsRecord(const Json& order);

enum class Verification { None, Accepted, Rejected, Pending };
Verification verificationOf(const Json& terms);

struct DueDateState {
    bool isOverdue = false;
    /// Less than 7 days left.
    bool isSoon = false;
    /// "Overdue", "Today" or "12d left".
    QString chip;
};
DueDateState dueDateState(const Json& dueDate, const QDateTime& now);
/// "Mar 5, 2026", in the zone that the text carries; anything unreadable as it is.
QString formatPaymentTermsDate(const Json& value);

struct LateFeeStep {
    QString title;
    /// "Day 30 · +5% fee".
    QString subtitle;
    Glyph icon;
};
std::vector<LateFeeStep> lateFeeSteps(const Json& schedule);

/// The card that says where to transfer the money.
enum class TransferKind { Ach, Wire, Sepa };
TransferKind transferKindOf(const Json& order);
struct TransferRow {
    QString label;
    QString value;
    bool isCopyable = true;
};
std::vector<TransferRow> transferRows(const Json& order, TransferKind kind);
/// A placeholder such as "Not available" is not worth copying.
bool isCopyableValue(const QString& value);

/// The 48 hours from ordering within which a transfer must arrive.
struct PaymentDeadline {
    enum class Stage { Expired, Urgent, LastDay, Running } stage;
    qint64 days = 0;
    qint64 hours = 0;
    qint64 minutes = 0;
};
std::optional<PaymentDeadline> paymentDeadline(const Json& order, const QDateTime& now);
