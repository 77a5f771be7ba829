#include "sandbox/seed.h"

#include "sandbox/sellers.h"

namespace sandbox {
namespace {

QString daysAgo(int days) {
    return QDateTime::currentDateTimeUtc().addDays(-days).toString(Qt::ISODate);
}

Account buyerAccount(int id, const Credentials& credentials, const QString& firstName, const QString& lastName) {
    return {
        .profile =
            {
                {"id", id},
                {"username", credentials.username},
                {"email", credentials.email},
                {"name", QString(firstName + ' ' + lastName)},
                {"firstname", firstName},
                {"lastname", lastName},
                {"country", "Germany"},
                {"createdAt", "2024-03-11T09:30:00Z"},
                {"biometric_enabled", false},
                {"has_2fa_enabled", credentials.twoFactorCode != nullptr},
                {"twofa", QString(credentials.twoFactorCode)},
            },
        .password = credentials.password,
    };
}

struct Place {
    QString street, houseNumber, postalCode, city;
    double latitude, longitude;
};

Json addressRecord(int id, const Place& place, bool isMain) {
    return {
        {"id", id},
        {"address",
            QString("%1 %2, %3 %4, Germany").arg(place.street, place.houseNumber, place.postalCode, place.city)},
        {"street", place.street},
        {"house_number", place.houseNumber},
        {"zip_code", place.postalCode},
        {"city", place.city},
        {"country", "Germany"},
        {"lat", place.latitude},
        {"lng", place.longitude},
        {"isSelected", isMain ? 1 : 0},
    };
}

Json walletMovement(int id, const char* type, double amount, int age) {
    return {{"id", id}, {"type", type}, {"amount", amount}, {"created_at", daysAgo(age)}};
}

Account demoAccount() {
    const Place shop{"Marktgasse", "12", "10115", "Berlin", 52.5321, 13.3849};
    const Place warehouse{"Am Speicherhof", "4", "14482", "Potsdam", 52.3906, 13.1012};

    Account account = buyerAccount(1, demoBuyer, "Lena", "Hartmann");
    account.profile = account.profile.merged({
        {"phone", "+493023125042"},
        {"birthdate", "1988-05-12"},
        {"street", shop.street},
        {"house_number", shop.houseNumber},
        {"postal_code", shop.postalCode},
        {"city", shop.city},
        {"isBusiness", true},
        {"businessName", "Tafelgrün Catering GmbH"},
        {"businessDescription", "Seasonal lunches for offices and schools in Berlin."},
        {"business_size", "11-50"},
        {"business_country", "Germany"},
    });
    account.addresses = {addressRecord(1, shop, true), addressRecord(2, warehouse, false)};
    account.paymentMethods.push_back({
        {"id", "pm_demo_visa"},
        {"type", "card"},
        {"is_default", true},
        {"cardholder_name", account.profile["name"]},
        {"card",
            Json{
                {"brand", "visa"}, {"last4", "4242"}, {"exp_month", 8}, {"exp_year", QDate::currentDate().year() + 3}}},
    });
    account.paymentMethods.push_back({
        {"id", "pm_demo_sepa"},
        {"type", "sepa"},
        {"iban_last4", "3000"},
        {"account_holder_name", account.profile["businessName"]},
    });
    account.paymentDefaults.set("default_payment_product", "pm_demo_visa");
    account.walletBalance = 2500;
    account.walletTransactions = {
        walletMovement(3, "topup", 1450, 6), walletMovement(2, "bonus", 50, 30), walletMovement(1, "topup", 1000, 31)};
    return account;
}

Account memberAccount() {
    Account account = buyerAccount(3, groupMember, "Mira", "Sommer");
    account.addresses = {addressRecord(3, {"Kantinenweg", "7", "12459", "Berlin", 52.4629, 13.5180}, true)};
    return account;
}

Account sellerAccount(const Seller& seller) {
    return {.profile = {
                {"id", seller.id},
                {"username", seller.username},
                {"email", QString("%1@tilvana.example").arg(seller.username)},
                {"name", seller.name},
                {"city", seller.city},
                {"createdAt", "2023-09-04T08:00:00Z"},
                {"isBusiness", true},
                {"businessName", seller.name},
                {"businessDescription", seller.description},
            }};
}

} // namespace

std::list<Account> seedAccounts() {
    std::list<Account> accounts{demoAccount(), buyerAccount(2, twoFactorBuyer, "Jonas", "Albrecht"), memberAccount(),
        buyerAccount(4, groupOwner, "Karl", "Brandt")};
    for (const Seller& seller : sellers::all)
        accounts.push_back(sellerAccount(seller));
    return accounts;
}

} // namespace sandbox
