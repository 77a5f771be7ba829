#pragma once

#include "services/design/orvanta_bottom_sheet.h"

class OrderDetailsModal;

/// The order sheets that are open. An order is shown in one sheet only, so that the buyer finds it in one place: a
/// sheet counts for the order that it shows now, or is on its way to, which a switch within a split family changes.
/// What is being paid is not a sheet's own: every sheet of the order shows it (`ChargesUnderWay`).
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
