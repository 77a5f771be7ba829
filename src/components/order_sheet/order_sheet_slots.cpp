#include "components/order_sheet/order_sheet_slots.h"

#include "components/transport/transport_section_view.h"

View buildTransportSection(const OrderSheetView& sheet) {
    return buildTransportSectionView({
        .auction = sheet.parts.auction,
        .now = sheet.now,
        .findDriverPanel = findDriverPanel(sheet),
        .liveLocation = buildLiveLocationButton(sheet.order()),
    });
}

std::function<View()> findDriverPanel(const OrderSheetView&) {
    return {};
}

void loadTransport(const PerOrderParts& parts) {
    parts.auction->spawn(parts.auction->loadIfNeeded());
}

View buildSplitOrderButton(const OrderSheetView&) {
    return {};
}

View buildLiveLocationButton(const Json&) {
    return {};
}

View buildShippingStatusRow(const PerOrderParts& parts) {
    return buildShippingStatusCard(parts.shipping, parts.shipping->order());
}
