#include "main/my_home_page.h"

#include "components/cart/cart_modal.h"
#include "components/checkout/checkout_modal.h"
#include "components/messaging/chat_modal.h"
#include "components/order_sheet/order_details_modal.h"
#include "components/orders/split_family_rules.h"
#include "components/product/product_details_modal.h"
#include "components/product/seller_profile_modal.h"
#include "services/localization/app_localizations.h"

// Every tap opens a tab of its own, also for a product, seller, cart or chat that is open already: only an order and
// the checkout are shown once, as they are where money is paid.
Task<> MyHomePageState::showProductDetails(Json product) {
    if (const auto id = product["id"].toInteger()) {
        co_await catalogue->incrementProductViews(*id);
        spawn(catalogue->loadProducts());
    }
    const auto sheet = std::make_shared<ProductDetailsModal>(ProductDetailsModal::Options{
        .product = product,
        .session = session,
        .display = display,
        .favourites = favourites,
        .onCartChanged = action(&MyHomePageState::onCartChanged),
        .onOpenSeller = action(&MyHomePageState::showSellerProfile),
        .onFavoriteToggled = catalogue->action(&Catalogue::filterProducts),
    });
    co_await OrvantaBottomSheet::show(sheet, {.maxHeight = shell->heightShare(0.95)});
}

Task<> MyHomePageState::showSellerProfile(Json product) {
    const auto sheet = std::make_shared<SellerProfileModal>(SellerProfileModal::Options{
        .product = product,
        .session = session,
        .display = display,
        .catalogue = catalogue,
        .followedSellers = followedSellers,
        .onOpenProduct = action(&MyHomePageState::showProductDetails),
        .onMessage = action(&MyHomePageState::showChatWith),
    });
    co_await OrvantaBottomSheet::show(sheet,
        {.sheetTitle = texts().sellerProfile(), .maxHeight = shell->heightShare(0.95)});
}

Task<> MyHomePageState::showCartModal() {
    if (!session->isLoggedIn)
        co_return showBottomMessage(texts().pleaseLoginToViewCart(), MessageKind::Error);
    const auto sheet = std::make_shared<CartModal>(CartModal::Options{
        .session = session,
        .display = display,
        .changesElsewhere = m_cartChanges,
        .onCartChanged = cartBadge->action(&CartBadge::onCartChanged),
        .onCheckout = action(&MyHomePageState::showCheckoutModal),
    });
    co_await shell->showSheet(sheet, {.sheetTitle = "Cart", .maxHeight = shell->heightShare(0.9)});
    if (session->isLoggedIn)
        co_await cartBadge->loadCartCount();
}

Task<> MyHomePageState::showCheckoutModal(Json::Array items, double subtotal) {
    // Two checkouts side by side would be a way to pay twice. One that has not got beyond its items gives way to the
    // cart as it is now; one under way holds what the buyer chose and typed.
    if (const auto earlier = m_checkout.lock(); earlier && earlier->isOpen()) {
        if (earlier->isUnderWay())
            co_return earlier->bringToFront();
        earlier->close();
    }
    const auto sheet = std::make_shared<CheckoutModal>(CheckoutParameters{
        .items = std::move(items),
        .subtotal = subtotal,
        .accessToken = session->accessToken,
        .user = session->currentUser,
        .onComplete = action(&MyHomePageState::onOrderPlaced),
        .numberFormat = display->resolveNumberFormat(),
        .onCartChanged = action(&MyHomePageState::onCartChanged),
        .charges = m_orderCharges,
    });
    m_checkout = sheet;
    co_await OrvantaBottomSheet::show(sheet, {.sheetTitle = "Checkout", .maxHeight = shell->heightShare(0.9)});
}

void MyHomePageState::onCartChanged() {
    cartBadge->onCartChanged();
    m_cartChanges->changed();
}

void MyHomePageState::onOrderPlaced() {
    spawn(cartBadge->loadCartCount());
    ordersTab->invalidate();
    showBottomMessage(texts().orderPlacedSuccess());
}

Task<> MyHomePageState::showChatWith(QString username, QString displayName) {
    if (!session->isLoggedIn || username.isEmpty())
        co_return;
    const auto sheet = std::make_shared<ChatModal>(ChatThread{username, displayName, {}});
    co_await openChatThread(sheet, shell->heightShare(0.94));
}

Task<> MyHomePageState::showOrderDetails(Json order, Json::Array family) {
    const auto sheet = std::make_shared<OrderDetailsModal>(OrderSheetParameters{
        .order = order,
        .splitFamilyEntries = std::move(family),
        .onOrderUpdated = ordersTab->action(&OrdersTab::invalidate),
        .numberFormat = display->resolveNumberFormat(),
        .openSheets = m_orderSheets,
        .charges = m_orderCharges,
        .listReadMark = ordersTab->readMark(),
    });
    // An order that a sheet shows already, also one reached there by a switch within its family, comes to the front.
    co_await showOrderSheet(m_orderSheets, sheet, {.maxHeightShare = 0.92});
}
