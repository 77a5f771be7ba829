#include "components/order_sheet/order_sheet_slots.h"

#include "components/driver_map/driver_search_map.h"
#include "components/drivers/find_driver_panel.h"
#include "components/drivers/manual_split_sheet.h"
#include "components/orders/order_rules.h"
#include "services/design/orvanta.h"

// Until the transport section arrives with its choice between an auction and a driver of one's own, the order shows
// the search for a driver directly.
View buildTransportSection(const OrderSheetView& sheet) {
    if (!sheet.parts.drivers || !isDeliveryServiceOrder(sheet.order(), DeliveryServiceReading::Sections))
        return {};
    const std::shared_ptr<DriverSearch>& search = sheet.parts.drivers;
    return buildFindDriverPanel(search, [search] { search->spawn(showExpandedDriverMap(search)); });
}

void loadTransport(const PerOrderParts& parts) {
    const auto& search = parts.drivers;
    if (search && isDeliveryServiceOrder(search->order(), DeliveryServiceReading::TransportLoad)
        && search->drivers().empty() && !search->isLoading())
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

View buildLiveLocationButton(const Json&) {
    return {};
}

View buildShippingStatusRow(const PerOrderParts&) {
    return {};
}
