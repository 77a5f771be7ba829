#pragma once

#include "components/drivers/driver_search.h"
#include "components/order_sheet/open_order_sheets.h"
#include "components/orders/order_actions.h"
#include "components/orders/shipping_charge.h"
#include "components/orders/split_family.h"
#include "components/transport/transport_auction.h"

/// What the sheet is opened with.
struct OrderSheetParameters {
    Json order;
    /// The family as the orders list found it, the order itself included; may be empty.
    Json::Array splitFamilyEntries;
    /// After the sheet changed the order at the backend.
    Callback onOrderUpdated;
    /// "de" gives German separators.
    QString numberFormat;
    /// The order sheets open beside this one, so that no order is shown in two of them; the sheet keeps its own
    /// without.
    std::shared_ptr<OpenOrderSheets> openSheets;
    /// What is being paid of every order, for the whole program; the sheet keeps its own without.
    std::shared_ptr<ChargesUnderWay> charges;
    /// When the list that the order comes from was read. A record that came otherwise, such as the new order of a
    /// split, counts as read before any request on the order, as the order session counts it.
    std::optional<OrderCharges::ReadMark> listReadMark;
};

/// The owners of the one order that the sheet shows, made anew whenever it shows another member of the family, so
/// that nothing of one member carries over to the next. The order session and the family outlive them.
///
/// A section with an owner of its own, as the transport auction and the driver search have, adds it as a member here,
/// makes it in `makePerOrderParts`, retires it in `retire`, and adds it to `notifiers` so that the sheet follows it.
/// Its section builder then reads it from the parts it is given.
struct PerOrderParts {
    qint64 orderId = 0;
    std::shared_ptr<ShippingCharge> shipping;
    std::shared_ptr<WaitingCharges> waiting;
    std::shared_ptr<OrderActions> actions;
    /// The transport auction, with its start form and the acceptance of a bid.
    std::shared_ptr<TransportAuction> auction;
    /// Kept for the order as long as the sheet is open, so it is not retired with the others.
    std::shared_ptr<DriverSearch> drivers;

    /// Their replies are dropped from now on.
    void retire() const;
    /// What the sheet follows; the find-driver panel follows the driver search itself.
    std::vector<const Notifier*> notifiers() const;
};

struct PerOrderCallbacks {
    Callback refresh;
    Callback closeSheet;
    /// The family lives as long as the sheet; each member keeps its own lock of a direct request.
    std::shared_ptr<SplitFamily> family;
    std::function<void(qint64 orderId)> switchTo;
    /// Those of every order of the family.
    std::shared_ptr<DriverSearches> driverSearches;
    /// What the buyer types to pay the shipping on terms, for as long as the sheet is open.
    BusinessForm shippingBusiness;
};

/// For the order as the session shows it now. A record that is older than the order's last request offers none of the
/// order's money: the owners then learn of it from the sheet's own read.
PerOrderParts makePerOrderParts(const std::shared_ptr<OrderSession>& session, PerOrderCallbacks callbacks,
    bool isRecordStale = false);
