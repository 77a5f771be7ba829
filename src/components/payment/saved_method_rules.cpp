#include "components/payment/saved_method_rules.h"

namespace {

bool isDefault(const Json& record) {
    return record["is_default"].isTrueOrOne() || record["isDefault"].isTrue();
}

SavedMethod readAccount(const Json& record, SavedMethod::Type type, Json last4, Json routingOrSwift) {
    return {
        .type = type,
        .kind = record["type"].textOr(),
        .id = record["id"],
        .last4 = std::move(last4),
        .isDefault = isDefault(record),
        .accountHolderName = record["account_holder_name"],
        .routingOrSwift = std::move(routingOrSwift),
    };
}

/// A key that holds no whole number is passed over for the next.
std::optional<qint64> firstOrderId(const Json& record) {
    for (const char* key : {"order_id", "invoice_order_id", "latest_order_id", "related_order_id"}) {
        const Json value = record[key];
        if (value.isInteger() || value.isString())
            if (const auto id = value.toInteger())
                return id;
    }
    return std::nullopt;
}

} // namespace

SavedMethod readSavedMethod(const Json& record) {
    using enum SavedMethod::Type;
    const QString type = record["type"].textOr();
    if (type == "card")
        return readSavedCard(record);
    if (type == "sepa")
        return readAccount(record, Sepa, record["iban_last4"], nullptr);
    if (type == "ach")
        return readAccount(record, Ach, record["account_number_last4"], record["routing_number"]);
    if (type == "wire")
        return readAccount(record, Wire, record["account_number_last4"], record.first({"swift_bic", "routing_number"}));
    if (type == "wise") {
        SavedMethod wise = readAccount(record, Wise, record["account_number_last4"], nullptr);
        wise.invoiceOrderId = firstOrderId(record);
        return wise;
    }
    return {.kind = type, .id = record["id"], .isDefault = isDefault(record)};
}

SavedMethod readSavedCard(const Json& record) {
    const auto value = [&](const QString& key) {
        return record["card"][key].orElse(record[key]).orElse(record["card_" + key]);
    };
    return {
        .type = SavedMethod::Type::Card,
        .kind = "card",
        .id = record["id"],
        .last4 = value("last4"),
        .isDefault = isDefault(record),
        .brand = value("brand"),
        .expMonth = value("exp_month"),
        .expYear = value("exp_year"),
        .cardholderName = record["cardholder_name"],
    };
}
