#include "components/order_sheet/open_order_sheets.h"

#include "components/order_sheet/order_details_modal.h"

std::shared_ptr<OrderDetailsModal> OpenOrderSheets::showing(qint64 orderId, const Sheet* besides) const {
    for (const auto& weak : m_sheets) {
        const auto sheet = weak.lock();
        if (!sheet || sheet.get() == besides || !sheet->isOpen())
            continue;
        if (sheet->session().shownId() == orderId || sheet->family().selectedId() == orderId)
            return sheet;
    }
    return nullptr;
}

void OpenOrderSheets::add(const std::shared_ptr<OrderDetailsModal>& sheet) {
    std::erase_if(m_sheets, [](const auto& weak) { return weak.expired(); });
    m_sheets.push_back(sheet);
}

Task<> showOrderSheet(std::shared_ptr<OpenOrderSheets> sheets, std::shared_ptr<OrderDetailsModal> sheet,
    SheetOptions options) {
    if (const auto id = sheet->session().shownId()) {
        if (const auto earlier = sheets->showing(*id))
            co_return earlier->bringToFront();
    }
    sheets->add(sheet);
    co_await OrvantaBottomSheet::show(sheet, std::move(options));
}
