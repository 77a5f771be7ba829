#pragma once

#include "services/backend/api_service.h"
#include "utils/countries.h"

/// What the profile sheet shows and edits.
struct ProfileForm {
    QString username;
    QString firstName;
    QString lastName;
    QString email;
    PhoneNumber phone;
    /// The phone as the record has it.
    QString storedPhone;
    std::optional<QDate> birthdate;
    std::optional<QString> profileImage;

    QString street;
    QString houseNumber;
    QString postalCode;
    QString city;
    QString country;

    QString businessName;
    QString businessDescription;
    QString businessSize;
    QString businessCountry;

    static ProfileForm fromRecord(const Json& user);

    bool hasRequiredValues() const;
    ApiService::ProfileUpdate toUpdate() const;
};

/// The saved values under the keys of the profile record, without the user name and the picture.
using ProfileEditResult = Json;
ProfileEditResult resultOf(const ApiService::ProfileUpdate& update);
