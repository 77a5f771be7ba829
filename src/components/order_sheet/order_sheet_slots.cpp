#include "components/order_sheet/order_sheet_slots.h"

#include "components/driver_map/driver_search_map.h"
#include "components/drivers/find_driver_panel.h"
#include "components/drivers/manual_split_sheet.h"
#include "components/live_location/live_location_modal.h"
#include "components/money/charge_doubt_view.h"
#include "components/transport/transport_section_view.h"
#include "services/design/orvanta.h"

View buildTransportSection(const OrderSheetView& sheet) {
    const std::weak_ptr<DriverSearch> search = sheet.parts.drivers;
    return buildTransportSectionView({
        .auction = sheet.parts.auction,
        .now = sheet.now,
        .findDriverPanel = findDriverPanel(sheet),
        .onFindDriverChosen =
            [search] {
                // The list is loaded once, when the search is first chosen; its refresh button loads it again.
                if (const auto self = search.lock(); self && self->drivers().empty() && !self->isLoading())
                    self->spawn(self->loadAvailableDrivers());
            },
        .liveLocation = buildLiveLocationButton(sheet.order()),
    });
}

std::function<View()> findDriverPanel(const OrderSheetView& sheet) {
    if (!sheet.parts.drivers)
        return {};
    // The panel follows the search on its own, so that a chip or a road that arrives rebuilds the list alone. It
    // tells no doubt that the sheet tells elsewhere.
    return [search = sheet.parts.drivers] {
        return Builder{[search, told = DoubtsOnSheet::toldSoFar()] {
            const DoubtsOnSheet doubts{told};
            return buildFindDriverPanel(search, [search] { search->spawn(showExpandedDriverMap(search)); });
        }};
    };
}

void loadTransport(const PerOrderParts& parts) {
    parts.auction->spawn(parts.auction->loadIfNeeded());
}

View buildSplitOrderButton(const OrderSheetView& sheet) {
    const TextStyle label{.size = 14, .weight = 600, .color = Colors::white};
    // Held, and shown so, while any request on the order runs or may have been made, or ended since the order shown
    // was read: a second split of an order that a split may have cut already could cut it twice.
    const bool mayOffer = sheet.session->mayOffer(sheet.parts.orderId, Control::SplitOrder);
    return Pressable{
        {
            .onTap = enabledIf(mayOffer,
                [session = sheet.session, refresh = sheet.onRefresh] { showManualSplitFlow(session, refresh); }),
            .radius = 20,
            .pressedScale = 0.97,
        },
        Transform{{.opacity = mayOffer ? 1.0 : 0.45},
            Box{
                {.margin = {0, 2, 0, 8},
                    .padding = {14, 8},
                    .gradient = {{argb(0xFFFF9500), argb(0xFFFF6B00)}, {0, 0}, {1, 1}},
                    .radius = 20,
                    .shadow = {withAlpha(argb(0xFFFF9500), 0.3), 8, {0, 2}}},
                Row{{.spacing = 6}, IconView{Icon::GitBranch, 18, Colors::white}, Text{"Split Order", label, oneLine}},
            }},
    };
}

View buildLiveLocationButton(const Json& order) {
    return Padding{{0, 8, 0, 0},
        OrvantaButton{{
            .label = texts().liveLocation(),
            .onPressed =
                [order] { showLiveLocation({.orderId = order["id"].toInteger().value_or(0), .order = order}); },
            .icon = Icon::MapPin,
        }}};
}

View buildShippingStatusRow(const PerOrderParts& parts) {
    return buildShippingStatusCard(parts.shipping, parts.shipping->order());
}
