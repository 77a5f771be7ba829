#include "components/order_sheet/order_sheet_slots.h"

#include "components/live_location/live_location_modal.h"
#include "components/orders/coordinate_rules.h"
#include "components/transport/transport_section_view.h"
#include "services/backend/api_service.h"
#include "services/design/orvanta.h"

namespace {

/// Where the goods go: the saved address that the order names, else the point that the order itself carries.
Task<std::optional<GeoPoint>> resolveDeliveryPoint(Json order) {
    try {
        if (auto saved = deliveryPointFromSavedAddresses(order, co_await ApiService::getUserAddresses()))
            co_return saved;
    } catch (const Failure&) {
        // Without the saved addresses the order's own keys still tell.
    }
    const GeoPoint fromOrder = deliveryPoint(order);
    co_return fromOrder == defaultDeliveryPoint ? std::nullopt : std::optional{fromOrder};
}

Task<> openLiveLocation(Json order) {
    const std::optional<GeoPoint> delivery = co_await resolveDeliveryPoint(order);
    showLiveLocation({.orderId = order["id"].toInteger().value_or(0), .order = order, .deliveryPoint = delivery});
}

} // namespace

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

View buildLiveLocationButton(const Json& order) {
    return Padding{{0, 8, 0, 0},
        OrvantaButton{{
            .label = texts().liveLocation(),
            .onPressed = [order] { spawn(openLiveLocation(order)); },
            .icon = Icon::MapPin,
        }}};
}

View buildShippingStatusRow(const PerOrderParts& parts) {
    return buildShippingStatusCard(parts.shipping, parts.shipping->order());
}
