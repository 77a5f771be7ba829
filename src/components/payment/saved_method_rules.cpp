#include "components/payment/saved_method_rules.h"

namespace {

bool isDefault(const Json& record) {
    return record["is_default"].isTrue() || record["isDefault"].isTrue();
}

SavedMethod readBankAccount(const Json& record, SavedMethod::Type type, Json last4, Json routingOrSwift) {
    return {
        .type = type,
        .id = record["id"],
        .last4 = std::move(last4),
        .isDefault = isDefault(record),
        .accountHolderName = record["account_holder_name"],
        .routingOrSwift = std::move(routingOrSwift),
    };
}

} // namespace

SavedMethod readSavedMethod(const Json& record) {
    using enum SavedMethod::Type;
    const QString type = record["type"].textOr();
    if (type == "card")
        return readSavedCard(record);
    if (type == "sepa")
        return readBankAccount(record, Sepa, record["iban_last4"], nullptr);
    if (type == "ach")
        return readBankAccount(record, Ach, record["account_number_last4"], record["routing_number"]);
    if (type == "wire")
        return readBankAccount(record, Wire, record["account_number_last4"],
            record.first({"swift_bic", "routing_number"}));
    return {.id = record["id"]};
}

SavedMethod readSavedCard(const Json& record) {
    const auto value = [&](const QString& key) {
        return record["card"][key].orElse(record[key]).orElse(record["card_" + key]);
    };
    return {
        .type = SavedMethod::Type::Card,
        .id = record["id"],
        .last4 = value("last4"),
        .isDefault = isDefault(record),
        .brand = value("brand"),
        .expMonth = value("exp_month"),
        .expYear = value("exp_year"),
    };
}
