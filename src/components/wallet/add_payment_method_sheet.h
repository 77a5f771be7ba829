#pragma once

#include "components/wallet/new_method_rules.h"
#include "services/design/orvanta_bottom_sheet.h"

/// Saves a new card, SEPA, ACH or wire account at the backend, under a face that shows what is being typed.
class AddPaymentMethodSheet final : public Sheet {
public:
    /// `onSaved` follows a save that the backend accepted.
    explicit AddPaymentMethodSheet(Callback onSaved) : m_onSaved(std::move(onSaved)) {}

    View build() override;

private:
    View buildForm();
    void selectKind(int index) { setState(m_form.kind, methodKinds.at(index)); }
    Task<> savePaymentMethod();

    const Callback m_onSaved;
    NewMethodForm m_form;
    bool m_isSaving = false;
};
