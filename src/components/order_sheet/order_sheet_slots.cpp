#include "components/order_sheet/order_sheet_slots.h"

#include "components/drivers/delivery_geocoding.h"
#include "components/drivers/find_driver_panel.h"
#include "components/drivers/manual_split_sheet.h"
#include "components/live_location/live_location_modal.h"
#include "components/orders/order_rules.h"
#include "services/design/orvanta.h"

namespace {

Task<> openLiveLocation(Json order, Json openedWith) {
    const std::optional<GeoPoint> delivery = co_await resolveDeliveryPoint(order, openedWith);
    showLiveLocation({.orderId = order["id"].toInteger().value_or(0), .order = order, .deliveryPoint = delivery});
}

} // namespace

// Until the transport section arrives with its choice between an auction and a driver of one's own, the order shows
// the search for a driver directly.
View buildTransportSection(const OrderSheetView& sheet) {
    if (!sheet.parts.drivers || !isDeliveryServiceOrder(sheet.order(), DeliveryServiceReading::Sections))
        return {};
    return buildFindDriverPanel(sheet.parts.drivers);
}

void loadTransport(const PerOrderParts& parts) {
    const auto& search = parts.drivers;
    // An order that has its driver already has nobody to look for.
    if (search && isDeliveryServiceOrder(search->order(), DeliveryServiceReading::TransportLoad)
        && !hasAssignedDriver(search->order()) && search->drivers().empty() && !search->isLoading())
        search->spawn(search->loadAvailableDrivers());
}

View buildSplitOrderButton(const OrderSheetView& sheet) {
    return OrvantaButton{{
        .label = texts().splitOrder(),
        .onPressed = [session = sheet.session] { showManualSplitFlow(session); },
        .icon = Icon::GitBranch,
        .isSecondary = true,
        .height = 40,
    }};
}

View buildLiveLocationButton(const Json& order) {
    return Padding{{0, 8, 0, 0},
        OrvantaButton{{
            .label = texts().liveLocation(),
            .onPressed = [order] { spawn(openLiveLocation(order, {})); },
            .icon = Icon::MapPin,
        }}};
}

View buildShippingStatusRow(const PerOrderParts&) {
    return {};
}
