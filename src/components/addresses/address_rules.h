#pragma once

#include "toolkit/json.h"

struct PostalAddress {
    QString street;
    QString houseNumber;
    QString postalCode;
    QString city;
    QString country;

    /// As it is sent: without blanks around its parts, and with the country in English.
    PostalAddress normalized() const;
    /// All of it in one line, as the backend stores it.
    QString line() const;
    /// What to ask the geocoder, the most precise first.
    QStringList geocodingQueries() const;

    bool operator==(const PostalAddress&) const = default;
};

struct Coordinates {
    double latitude = 0;
    double longitude = 0;
};

/// A saved delivery address.
struct AddressRecord {
    std::optional<qint64> id;
    PostalAddress place;
    /// The stored line, which is all that older records have.
    std::optional<QString> line;
    std::optional<Coordinates> coordinates;
    bool isMain = false;

    static AddressRecord fromJson(const Json& record);
    /// As the address book shows it.
    QString displayLine() const;
};

/// Tidies a free-text address, and moves a country at its start to its end.
QString parseAndFormatAddress(const QString& text);

/// The English name of a country that is named in the user's language. Any other text is only trimmed.
QString countryToEnglish(const QString& name);
