#pragma once

#include "components/payment/saved_method_rules.h"
#include "toolkit/view/text_input.h"

#include <QDateTime>

/// One movement of the wallet, as its lists show it.
struct WalletMovement {
    /// Null when the backend sent none, and then there is no receipt to fetch.
    Json id;
    /// The description, else the name of the type.
    QString label;
    /// Without its sign: the type tells the direction.
    double amount = 0;
    bool isCredit = false;
    std::optional<QDateTime> createdAt;

    static WalletMovement read(const Json& record);
    /// The day, month and year without leading zeros, as "5.3.2025", of the date as it was written.
    std::optional<QString> dateText() const;
};

/// "Top-up", "Payment", "Refund" and "Bonus"; any other type as it stands.
QString txTypeLabel(const QString& type);
/// A number, or a text that holds one.
std::optional<double> readAmount(const Json& value);
/// The chart's values, oldest first: the movements come newest first, and those without an amount are left out.
std::vector<double> chartValues(const std::vector<WalletMovement>& movements);

/// A choice of default method: the value that is saved, and how it reads.
struct MethodOption {
    QString value;
    QString label;
};

/// The wallet, then each saved method that has an id.
std::vector<MethodOption> methodOptions(const std::vector<SavedMethod>& methods);
/// A default may name the wallet, a saved method, a kind of method, or something this client does not know.
QString resolveDefaultLabel(const QString& value, const std::vector<SavedMethod>& methods);

/// How much of the payment terms' credit is in use.
struct TermsUsage {
    bool isEnabled = false;
    double used = 0;
    double limit = 75000;
    double available = 0;
    std::optional<QString> daysUntilDue;

    static TermsUsage read(const Json& status);
    /// Between 0 and 1. Nothing used of no credit at all is none of it.
    double utilization() const;
    /// As "37.5%".
    QString utilizationText() const;
};

/// The cards that a top-up can charge.
std::vector<SavedMethod> topUpCards(const std::vector<SavedMethod>& methods);
/// What a top-up of the typed amount sends: nothing below one dollar.
std::optional<double> topUpAmount(const QString& typed);
/// Typed digits as cents, always with "," between thousands and "." before the cents: 123456 gives "1,234.56".
QString formatCents(const QString& typed);

namespace InputFormatters {
InputFormatter cents();
} // namespace InputFormatters
