#pragma once

#include "toolkit/json.h"

// An order split over several vehicles belongs to a family: the order it came from and the parts split off from it.
// Order 42 shows as "42", its second part as "42.2".

/// "parent_order_id", else "id".
std::optional<qint64> baseOrderIdFor(const Json& order);
/// "42.2" for a part, "42" for a whole order or a family member without a part; empty without an id.
QString displayOrderNumberFor(const Json& order);

/// One member as the orders list hands it to the order sheet: "id", "status", "amount", "parent_order_id",
/// "split_order_part", "split_order".
Json splitFamilyEntry(const Json& order);
/// The root order and its direct children in the reply, parts first and the parent (no part) last. An order that is
/// not split gives itself alone; one without an id gives nothing.
Json::Array splitFamilyEntriesFor(const Json& order, const Json::Array& allOrders);

struct FamilyMember {
    qint64 id = 0;
    /// Empty when no source knew it.
    QString status;
};
/// The members that the opener's entries and the order's own link keys name, the order and its parent included,
/// ascending by id. A source that names a member without a status leaves a known status as it was.
std::vector<FamilyMember> linkedSplitOrders(const Json& order, const Json::Array& openerEntries);

/// The split parts by number, a member without one last, then by id.
void sortFamily(Json::Array& members);
/// The display number of the member with that id, or the id itself.
QString displayNumberForOrderId(const Json::Array& family, qint64 id);
