#pragma once

#include "components/account/account_flow.h"
#include "components/cart/cart_badge.h"
#include "components/catalogue/catalogue.h"
#include "components/display/display_settings.h"
#include "components/favourites/favourites.h"
#include "components/favourites/followed_sellers.h"
#include "components/messaging/conversation_list.h"
#include "components/money/order_charges.h"
#include "components/order_sheet/open_order_sheets.h"
#include "components/orders/hidden_orders.h"
#include "components/orders/orders_tab.h"
#include "components/shell/shell.h"
#include "components/shell/workspace.h"
#include "components/sign_in/session_flow.h"

class CheckoutModal;

/// The home screen. It owns the long-lived parts of the features and is the only place that knows them all.
class MyHomePageState : public State {
    /// What is being paid of each order and of the wallet, whichever sheet started it. Before the parts that share it.
    const std::shared_ptr<ChargesUnderWay> m_orderCharges = std::make_shared<ChargesUnderWay>();

public:
    const std::shared_ptr<Session> session = std::make_shared<Session>();
    const std::shared_ptr<SessionFlow> sessionFlow = std::make_shared<SessionFlow>(session);
    const std::shared_ptr<DisplaySettings> display = std::make_shared<DisplaySettings>();
    const std::shared_ptr<Shell> shell = std::make_shared<Shell>();
    const std::shared_ptr<Workspace> workspace = std::make_shared<Workspace>(session);
    const std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>(session);
    const std::shared_ptr<Favourites> favourites = std::make_shared<Favourites>(session);
    const std::shared_ptr<FollowedSellers> followedSellers = std::make_shared<FollowedSellers>();
    const std::shared_ptr<CartBadge> cartBadge = std::make_shared<CartBadge>();
    const std::shared_ptr<AccountFlow> account =
        std::make_shared<AccountFlow>(session, sessionFlow, display, shell, m_orderCharges);
    const std::shared_ptr<ConversationList> conversations = std::make_shared<ConversationList>(shell, display);
    const std::shared_ptr<OrdersTab> ordersTab = std::make_shared<OrdersTab>();
    const std::shared_ptr<HiddenOrders> hiddenOrders = std::make_shared<HiddenOrders>();

    void initState() override;
    View build() override;

private:
    // my_home_page.cpp: the frame and its pages.
    View buildDesktopPage(Page page);
    View buildCataloguePage();
    View buildMessagesPage();
    View buildOrdersPage();
    Task<> refreshCurrentDesktopPage();
    Task<> refreshHomePage();

    // home_start.cpp: what happens at the start, and when the user comes or goes.
    Task<> startSplashAnimation();
    void loadDesktopChromePrefs();
    Task<> initializeAuth();
    Task<> loadAfterStart();
    Task<> loadFollowedUsersAfterStart();
    Task<> onSignedIn();
    void onSignedOut();

    // home_buying.cpp: the sheets from a product to its order.
    Task<> showProductDetails(Json product);
    Task<> showSellerProfile(Json product);
    Task<> showChatWith(QString username, QString displayName);
    Task<> showCartModal();
    Task<> showCheckoutModal(Json::Array items, double subtotal);
    void onCartChanged();
    void onOrderPlaced();
    Task<> showOrderDetails(Json order, Json::Array family);

    std::vector<Subscription> m_subscriptions;
    std::weak_ptr<CheckoutModal> m_checkout;
    /// No order is shown in two sheets.
    const std::shared_ptr<OpenOrderSheets> m_orderSheets = std::make_shared<OpenOrderSheets>();
    /// Tells an open cart of what other sheets do to it.
    const std::shared_ptr<Notifier> m_cartChanges = std::make_shared<Notifier>();
    bool m_showSplash = true;
    double m_rightPanelWidth = 520;
};
