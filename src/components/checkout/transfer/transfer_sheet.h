#pragma once

#include "components/checkout/road_sheet.h"
#include "components/checkout/transfer/transfer_road_flow.h"

/// Opens a virtual account for a SEPA, ACH or wire transfer, shows it, and orders once the buyer confirms.
class TransferSheet final : public RoadSheet {
public:
    TransferSheet(CheckoutParts parts, PaymentMethod method) : RoadSheet(std::move(parts)), m_method(method) {}

    View build() override;

private:
    View buildForm() const;
    View buildValidateButton();
    View buildConfirmButton();
    Task<> validateAccount();
    Task<> confirm();

    PaymentMethod m_method;
    TextController m_holderNameController;
    bool m_isValidating = false;
    std::optional<VirtualAccount> m_account;
};
