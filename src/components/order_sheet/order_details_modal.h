#pragma once

#include "components/order_sheet/order_sheet_parts.h"
#include "services/design/orvanta_bottom_sheet.h"

/// One order with its status, progress, payment and delivery, and what the buyer can do with it. It shows the other
/// members of a split family in the same sheet.
class OrderDetailsModal : public Sheet {
public:
    explicit OrderDetailsModal(OrderSheetParameters parameters);

    void initState() override;
    void dispose() override;
    View build() override;

    /// Fetches the order shown, then what depends on it.
    Task<> refreshOrderData();
    Task<> switchToSplitOrder(qint64 orderId);

    const OrderSession& session() const { return *m_session; }
    const SplitFamily& family() const { return *m_family; }
    const PerOrderParts& parts() const { return m_parts; }

private:
    /// For a record of the order that is older than its last request, the owners offer nothing of its money.
    void makeParts(bool isRecordStale = false);
    /// The owners have taken a read of the order that began at the mark: it settles what requests left to it, told as
    /// what the read shows against the order as the sheet showed it before.
    void settleWith(const std::shared_ptr<OrderCharges>& charges, OrderCharges::ReadMark began, const Json& read,
        const Json& before) const;

    const std::shared_ptr<OpenOrderSheets> m_openSheets;
    const std::shared_ptr<ChargesUnderWay> m_charges;
    const std::shared_ptr<OrderSession> m_session;
    const std::shared_ptr<SplitFamily> m_family;
    const std::shared_ptr<DriverSearches> m_driverSearches;
    /// Typed once for the shipping on terms, and there again for every member of the family.
    const BusinessForm m_shippingBusiness;
    /// When the list that the order comes from was read.
    const std::optional<OrderCharges::ReadMark> m_listReadMark;
    PerOrderParts m_parts;
    /// A charge of the order shown, from this sheet or another, asks for the order to be read again.
    Subscription m_readsAsked;
};
