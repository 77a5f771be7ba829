#pragma once

#include "components/addresses/address_rules.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/view/text_input.h"

/// Adds an address, or edits the given one, and closes with true once it is saved.
class AddressFormBottomSheet final : public SheetWithResult<bool> {
public:
    /// `onSaved` is called even when the user has closed the form during the request.
    AddressFormBottomSheet(std::optional<AddressRecord> address, QString accessToken, Callback onSaved);

    View build() override;

private:
    View buildFields();
    View buildCountryRow();
    View buildMainSwitch();

    QString selectedCountry() const;
    Task<> showCountrySelector();
    void setMainAddress(bool isMain) { setState(m_isMainAddress, isMain); }

    Task<> save();
    Task<std::optional<Coordinates>> locate(PostalAddress place);
    Task<> send(PostalAddress place, Coordinates coordinates);

    const bool m_isEditing;
    const AddressRecord m_address;
    const QString m_accessToken;
    const Callback m_onSaved;

    TextController m_street{m_address.place.street};
    TextController m_houseNumber{m_address.place.houseNumber};
    TextController m_postalCode{m_address.place.postalCode};
    TextController m_city{m_address.place.city};
    /// A text key and no name, since the language can change while the form is open. Empty for the stored country.
    QString m_countryKey = m_address.place.country.isEmpty() ? "country_us" : "";
    bool m_isMainAddress = m_address.isMain;
    bool m_isLocating = false;
    bool m_isSaving = false;
};
