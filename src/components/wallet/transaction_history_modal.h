#pragma once

#include "components/display/display_settings.h"
#include "components/wallet/order_history_rules.h"
#include "services/design/orvanta_bottom_sheet.h"

/// The signed-in user's orders, read once when it opens. Only the cards in view exist.
class TransactionHistoryModal final : public Sheet {
public:
    explicit TransactionHistoryModal(std::shared_ptr<DisplaySettings> display) : m_display(std::move(display)) {}

    void initState() override;
    View build() override;

private:
    /// Of a card as it will be measured: each is as tall as its own items need.
    static double cardHeight(const HistoryOrder& order);
    Task<> loadOrders();
    View buildOrderItem(const HistoryOrder& order) const;

    const std::shared_ptr<DisplaySettings> m_display;
    std::vector<HistoryOrder> m_orders;
    bool m_isLoading = true;
};
