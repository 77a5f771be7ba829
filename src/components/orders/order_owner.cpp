#include "components/orders/order_owner.h"

Subscription closeWhenNotShown(const OrderOwner& owner, const std::shared_ptr<Sheet>& sheet) {
    // Only the owner calls the listener, so the owner is there whenever it runs.
    return owner.listen([&owner, weak = std::weak_ptr(sheet)] {
        if (const auto open = weak.lock(); open && !owner.isCurrent())
            open->close();
    });
}
