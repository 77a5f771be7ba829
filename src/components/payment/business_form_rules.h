#pragma once

#include "toolkit/json.h"
#include "toolkit/view/text_input.h"

/// What a business enters to pay on terms. Copies share the texts.
struct BusinessForm {
    TextController businessNameController;
    TextController taxIdController;
    TextController streetController;
    TextController houseNumberController;
    TextController postalCodeController;
    TextController cityController;
    /// The English name; empty until one is chosen.
    TextController countryController;
    TextController phoneController;
    TextController businessEmailController;
    TextController dunsController;

    /// The message about the first field that is not in order, or nothing.
    std::optional<QString> validateBusinessInfo() const;
    /// Also empties the tax id, whose form depends on the country, and starts a phone number that is still missing.
    void chooseCountry(const QString& name) const;
    QString countryCode() const;
    /// Its parts in one line.
    QString address() const;
    /// The texts as an order carries them.
    Json record() const;
};

/// "US" for a name that is not known.
QString countryNameToCode(const QString& name);
QString getTaxIdHint(const QString& countryName);
QString formatTaxId(const QString& typed, const QString& countryCode);
QString formatPhoneNumber(const QString& typed);
