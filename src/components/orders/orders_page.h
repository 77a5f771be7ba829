#pragma once

#include "components/display/display_settings.h"
#include "components/orders/hidden_orders.h"
#include "components/orders/orders_tab.h"

/// The parts that the orders page shows, and its way to an order.
struct OrdersPage {
    std::shared_ptr<OrdersTab> tab;
    std::shared_ptr<HiddenOrders> hiddenOrders;
    std::shared_ptr<DisplaySettings> display;
    /// The order and its split family as the reply knows it.
    std::function<void(Json order, Json::Array family)> onOpenOrder;
};

/// The signed-in user's orders by month, with their statistics.
View buildOrdersPage(OrdersPage page);
