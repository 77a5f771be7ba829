#include "components/cart/cart_badge.h"

#include "platform/storage.h"
#include "services/backend/api_service.h"
#include "services/backend/cooldown.h"

namespace {
constexpr char cacheKey[] = "cached_cart_count";
constexpr Duration debounce = 300ms;
constexpr Duration rateLimitPause = 2s;
} // namespace

Task<> CartBadge::loadCartCount() {
    try {
        const Json summary = co_await ApiService::getCartSummary();
        if (!summary["success"].isTrue())
            co_return;
        const auto total = summary["totalItems"].orElse(0).integer();
        if (!total)
            throw Failure{"The cart's count is no whole number", Failure::Kind::Format};
        component<Preferences>().set(cacheKey, *total);
        setState(m_cartItemCount, *total);
    } catch (const Failure& failure) {
        setState(m_cartItemCount, component<Preferences>().getInt(cacheKey).value_or(0));
        if (isRateLimit(failure))
            m_cartReloadTimer.start(rateLimitPause, action(&CartBadge::loadCartCount));
    }
}

void CartBadge::onCartChanged() {
    m_cartReloadTimer.start(debounce, action(&CartBadge::loadCartCount));
}
