#pragma once

#include <QStringList>

struct Country {
    QString code; ///< As "DE".
    QString name; ///< In English, as it is stored.
    QString dialCode;

    QString flag() const;
    /// The key of its name in the user's language; the countries of Countries::forPhone() have one.
    QString textKey() const { return "country_" + code.toLower(); }
};

struct PhoneNumber {
    QString dialCode;
    QString number;
};

/// What each selector offers, in the order in which it is shown.
namespace Countries {

const QList<Country>& forPhone();
/// Where a business can apply for payment terms.
const QList<Country>& forBusiness();
/// Of a delivery address: those of forPhone() in another order.
const QList<Country>& forDelivery();
/// Of the address in the profile; "Other" is one of them.
QStringList namesForAddress();

/// Splits off the first dial code of forPhone() that fits. Without one it is "+49", and the whole text the number.
PhoneNumber splitPhone(const QString& phone);

} // namespace Countries
