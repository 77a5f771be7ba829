#pragma once

#include "components/order_sheet/order_sections.h"

// The places in the order sheet that the features built on it fill: the transport, the driver search, the manual
// split and the live location. The sheet itself knows none of them.

/// The transport of a delivery-service order: its auction, or the direct search for a driver with the find-driver
/// panel. Shown where the body has its transport row.
View buildTransportSection(const OrderSheetView& sheet);
/// The direct search for a driver, which the transport section offers beside the auction. Without one, the section
/// offers the auction alone.
std::function<View()> findDriverPanel(const OrderSheetView& sheet);
/// Loads the transport of the order shown, after a refresh and after a switch to another member of the family.
void loadTransport(const PerOrderParts& parts);
/// "Split Order" in the header, which splits the order by hand.
View buildSplitOrderButton(const OrderSheetView& sheet);
/// The shipping payment's state, and paying it later, in the delivery sheet.
View buildShippingStatusRow(const PerOrderParts& parts);
/// "Live Location" in the delivery sheet, which follows the assigned driver.
View buildLiveLocationButton(const Json& order);
