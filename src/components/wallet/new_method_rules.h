#pragma once

#include "components/payment/method_fields_view.h"
#include "components/payment/saved_method_rules.h"
#include "services/backend/api_service.h"
#include "toolkit/view/graphics.h"
#include "toolkit/view/text_input.h"

#include <variant>

enum class MethodKind { Card, Sepa, Ach, Wire };

inline constexpr std::array methodKinds{MethodKind::Card, MethodKind::Sepa, MethodKind::Ach, MethodKind::Wire};

/// What a saved method is sent as.
using NewMethodRequest = std::variant<ApiService::Card, ApiService::SepaAccount, ApiService::AchAccount>;

/// The entries of a new card or bank account. They survive a change of tab, and the ACH and wire tabs share theirs:
/// a routing number on the one is the SWIFT/BIC of the other. Their texts go to the backend and nowhere else.
class NewMethodForm {
public:
    MethodKind kind = MethodKind::Card;

    TextController cardNumber, expiry, securityCode, cardholderName;
    TextController iban, sepaHolder, bankName;
    TextController routing, accountNumber, accountHolder;

    /// In their order on screen.
    std::vector<MethodField> fields() const;
    /// The first check of the active kind that fails, in the order in which they are made.
    std::optional<QString> problem() const;
    /// Once the checks have passed.
    NewMethodRequest request() const;
    /// What the face above the form shows.
    SavedMethod preview() const;
};

/// The brand that a number's first digit tells: "visa", "mastercard", "amex", "discover", else "card".
QString cardBrandOf(const QString& digits);

namespace InputFormatters {
/// Groups of four characters.
InputFormatter groupsOfFour();
/// "1225" as "12/25": the slash comes with the third digit.
InputFormatter monthSlashYear();
InputFormatter lettersAndDigits();
} // namespace InputFormatters
