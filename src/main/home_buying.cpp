#include "main/my_home_page.h"

#include "services/localization/app_localizations.h"

Task<> MyHomePageState::showProductDetails(Json product) {
    if (const auto id = product["id"].toInteger()) {
        co_await catalogue->incrementProductViews(*id);
        spawn(catalogue->loadProducts());
    }
}

Task<> MyHomePageState::showCartModal() {
    if (!session->isLoggedIn)
        co_return showBottomMessage(texts().pleaseLoginToViewCart(), MessageKind::Error);
    co_await cartBadge->loadCartCount();
}
