#include "components/orders/split_family_rules.h"

#include "components/orders/order_rules.h"

#include <algorithm>

std::optional<qint64> baseOrderIdFor(const Json& order) {
    if (const auto parent = toOrderInt(order["parent_order_id"]))
        return parent;
    return toOrderInt(order["id"]);
}

QString displayOrderNumberFor(const Json& order) {
    const auto base = baseOrderIdFor(order);
    if (!base)
        return {};
    const auto part = toOrderInt(order["split_order_part"]);
    return part && *part >= 1 ? QString("%1.%2").arg(*base).arg(*part) : QString::number(*base);
}

Json splitFamilyEntry(const Json& order) {
    Json entry{{"id", toOrderInt(order["id"])}, {"status", order["status"].textOr("pending")}};
    if (const Json amount = order.first({"total_amount", "amount"}); !amount.isNull())
        entry.set("amount", amount);
    return entry.set("parent_order_id", order["parent_order_id"])
        .set("split_order_part", order["split_order_part"])
        .set("split_order", order["split_order"]);
}

namespace {

constexpr qint64 missingPart = 999;

qint64 partOf(const Json& order) {
    return toOrderInt(order["split_order_part"]).value_or(missingPart);
}

bool comesBefore(const Json& a, const Json& b) {
    return std::pair{partOf(a), toOrderInt(a["id"]).value_or(0)}
    < std::pair{partOf(b), toOrderInt(b["id"]).value_or(0)};
}

} // namespace

Json::Array splitFamilyEntriesFor(const Json& order, const Json::Array& allOrders) {
    const auto id = toOrderInt(order["id"]);
    if (!id)
        return {};
    const qint64 root = toOrderInt(order["parent_order_id"]).value_or(*id);
    std::map<qint64, Json> members{{*id, order}};
    for (const Json& other : allOrders) {
        const auto otherId = other.isObject() ? toOrderInt(other["id"]) : std::nullopt;
        if (otherId && (*otherId == root || toOrderInt(other["parent_order_id"]) == root))
            members[*otherId] = other;
    }
    Json::Array family;
    for (const auto& [_, member] : members)
        family.push_back(member);
    std::ranges::stable_sort(family, comesBefore);
    Json::Array entries;
    for (const Json& member : family)
        entries.push_back(splitFamilyEntry(member));
    return entries;
}

std::vector<FamilyMember> linkedSplitOrders(const Json& order, const Json::Array& openerEntries) {
    std::map<qint64, QString> members;
    const auto add = [&members](const Json& rawId, const Json& status) {
        const auto id = toOrderInt(rawId);
        if (!id)
            return;
        QString& known = members[*id];
        if (!status.isNull())
            known = status.textOr();
    };
    const auto addEntry = [&add](const Json& entry) { add(entry.first({"id", "order_id"}), entry["status"]); };

    for (const Json& entry : openerEntries) {
        if (entry.isObject())
            addEntry(entry);
    }
    for (const Json& link : order.first({"linked_split_orders", "split_orders", "split_family"}).items()) {
        if (link.isObject())
            addEntry(link);
        else
            add(link, {});
    }
    add(order["id"], order["status"]);
    add(order["parent_order_id"], {});

    std::vector<FamilyMember> family;
    for (const auto& [id, status] : members)
        family.push_back({id, status});
    return family;
}

void sortFamily(Json::Array& members) {
    std::ranges::stable_sort(members, comesBefore);
}

QString displayNumberForOrderId(const Json::Array& family, qint64 id) {
    for (const Json& member : family) {
        if (toOrderInt(member["id"]) == id)
            return displayOrderNumberFor(member);
    }
    return QString::number(id);
}
