#pragma once

#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/view/text_input.h"

/// Deletes the account at the backend once the user has given the password.
class DeleteAccountModal final : public Sheet {
public:
    /// `onDeleted` is called even when the user has closed the sheet during the request.
    explicit DeleteAccountModal(Callback onDeleted) : m_onDeleted(std::move(onDeleted)) {}

    View build() override;

private:
    View buildButton(const QString& label, Callback onPressed) const;
    Task<> deleteAccount();

    const Callback m_onDeleted;
    TextController m_password;
    bool m_isDeleting = false;
};
