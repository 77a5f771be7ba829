#pragma once

#include "components/addresses/address_rules.h"
#include "services/design/orvanta_bottom_sheet.h"

/// The address book. The backend owns the list: every change is one request, followed by a reload.
class AddressesModal final : public Sheet {
public:
    /// `onChanged` follows every change that the backend has accepted; any of them can move the main address.
    AddressesModal(QString accessToken, Callback onChanged);

    void initState() override;
    View build() override;

private:
    View buildAddressesList();
    View buildAddressCard(const AddressRecord& address);

    Task<> loadAddresses();
    Task<> showAddressActions(AddressRecord address);
    Task<> selectAddress(AddressRecord address);
    /// The book is read again even when the form was closed during the save.
    void editAddress(AddressRecord address);
    Task<> deleteAddress(AddressRecord address);
    Task<> showAddAddressDialog();
    /// The backend may have changed the book in more than one place.
    void reloadIfOpen();
    void finishChange(const QString& message);
    void showError(const QString& message);

    const QString m_accessToken;
    const Callback m_onChanged;
    /// The main address first.
    std::vector<AddressRecord> m_addresses;
    bool m_isLoading = true;
};
