#pragma once

#include "services/design/orvanta_bottom_sheet.h"

class OrderDetailsModal;

/// The order sheets that are open. Each holds its own paying state (waiting charges, paying later, a direct request to
/// a driver), so two sheets of one order could each pay: an order is shown in one sheet only. A sheet counts for the
/// order that it shows now, or is on its way to, which a switch within a split family changes.
class OpenOrderSheets {
public:
    /// The open sheet that shows the order or is on its way to it, other than `besides`; none when there is none.
    std::shared_ptr<OrderDetailsModal> showing(qint64 orderId, const Sheet* besides = nullptr) const;
    void add(const std::shared_ptr<OrderDetailsModal>& sheet);

private:
    std::vector<std::weak_ptr<OrderDetailsModal>> m_sheets;
};

/// Shows the sheet, or brings the sheet that shows its order already to the front. Ends when the sheet has closed, or
/// at once when another shows its order.
Task<> showOrderSheet(std::shared_ptr<OpenOrderSheets> sheets, std::shared_ptr<OrderDetailsModal> sheet,
    SheetOptions options);
