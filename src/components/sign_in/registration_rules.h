#pragma once

#include "services/backend/api_service.h"
#include "toolkit/view/text_input.h"
#include "utils/countries.h"

enum class RegistrationStep { Person, Credentials, Contact, Business };

/// How a country's tax identifier is named and written, in the language in force.
struct TaxIdFormat {
    QString label;
    QString hint;
    QString note;
    /// Of the identifier in upper case and without its separators.
    QString pattern;

    static TaxIdFormat of(const Country& country);
    bool accepts(const QString& taxId) const;
};

/// The number as "+" and digits, with the country's dial code unless it has its own; nothing when it is no number.
std::optional<QString> internationalPhone(const QString& typed, const Country& country);

/// What the user has entered.
struct RegistrationForm {
    std::optional<QString> profileImage;
    TextController firstName, lastName;
    std::optional<QDate> birthdate;

    TextController username, email, password, repeatedPassword;

    Country country{"DE", "Germany", "+49"};
    TextController phone, street, houseNumber, zipCode, city;

    QString businessSize = "1-10";
    TextController companyName, taxId, website, description;

    /// The first thing that is wrong on that step; empty when nothing is.
    QString problemOn(RegistrationStep step) const;
    ApiService::Registration toRegistration() const;
};
