#pragma once

#include "components/transport/transport_auction.h"
#include "toolkit/views.h"

struct TransportSectionInput {
    std::shared_ptr<TransportAuction> auction;
    QDateTime now;
    /// The search for a driver, offered beside the auction; without one the section offers the auction alone.
    std::function<View()> findDriverPanel;
    /// After the buyer switched to the search.
    Callback onFindDriverChosen;
    /// "Live Location" of the assigned driver, where there is one.
    View liveLocation;
};

/// The transport of a delivery-service order: loading, the start form, or the active, completed or expired auction.
View buildTransportSectionView(const TransportSectionInput& input);
/// Where the payment of the shipping stands, with "Pay Driver Now" for the one who owes the driver. Nothing while
/// the order has no shipping payment status.
View buildShippingStatusCard(const std::shared_ptr<ShippingCharge>& charge, const Json& order);
