#include "components/order_sheet/order_sheet_slots.h"

View buildTransportSection(const OrderSheetView&) {
    return {};
}

void loadTransport(const PerOrderParts&) {}

View buildSplitOrderButton(const OrderSheetView&) {
    return {};
}

View buildLiveLocationButton(const Json&) {
    return {};
}

View buildShippingStatusRow(const PerOrderParts&) {
    return {};
}
