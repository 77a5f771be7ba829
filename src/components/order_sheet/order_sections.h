#pragma once

#include "components/order_sheet/order_sheet_parts.h"

/// What every section of the order sheet is built from: the order as the sheet holds it, its owners, and the time.
struct OrderSheetView {
    std::shared_ptr<OrderSession> session;
    const SplitFamily& family;
    const PerOrderParts& parts;
    QDateTime now;
    std::function<void(qint64 orderId)> onSwitch;
    Callback onClose;
    /// Fetches the order shown anew, with its transport and its family.
    Callback onRefresh;

    const Json& order() const { return session->order(); }
};

View buildOrderHeader(const OrderSheetView& sheet);
/// Only a closing card for a rejected or cancelled order.
View buildOrderBody(const OrderSheetView& sheet);
View buildProgressBlock(const OrderSheetView& sheet);
View buildOverviewCard(const OrderSheetView& sheet);
View buildWaitingChargesCard(const OrderSheetView& sheet);
