#include "main/my_home_page.h"

#include "components/account/account_page.h"
#include "components/cart/cart_button_view.h"
#include "components/catalogue/catalogue_page.h"
#include "components/favourites/favourites_page.h"
#include "components/messaging/conversations_page.h"
#include "components/orders/orders_page.h"
#include "components/shell/sidebar_view.h"
#include "components/shell/splash_view.h"
#include "components/shell/workspace_view.h"
#include "platform/log.h"
#include "services/design/empty_state.h"
#include "services/design/orvanta.h"

View MyHomePageState::build() {
    watch(*session);
    const Box::Options background{.color = OrvantaTheme::backgroundColor()};
    if (m_showSplash)
        return Box{background, buildSplash(workspace)};

    const WorkspaceView pages{{
        .workspace = workspace,
        .buildPage = [this](Page page) { return buildDesktopPage(page); },
        .onRefresh = action(&MyHomePageState::refreshCurrentDesktopPage),
    }};
    return Box{
        background,
        Row{
            {.cross = Cross::Stretch},
            Box{{.width = sidebarWidth}, buildMacOSSidebar(workspace)},
            Expanded{Padding{{10, 4, 6, 10}, pages}},
            OrvantaBottomSheet::buildDesktopPanelHost(m_rightPanelWidth),
        },
    };
}

View MyHomePageState::buildDesktopPage(Page page) {
    switch (page) {
    case Page::Home: return buildCataloguePage();
    case Page::Favourites:
        return buildFavouritesPage({favourites, followedSellers, catalogue, display,
            action(&MyHomePageState::showProductDetails)});
    case Page::Account: return buildAccountPage({account, session, sessionFlow, display, shell});
    case Page::Orders: return buildOrdersPage();
    case Page::Messages: return buildMessagesPage();
    }
    return EmptyState{
        {.icon = Workspace::iconOf(page), .title = workspace->labelOf(page), .hint = texts().notAvailable1()}};
}

View MyHomePageState::buildMessagesPage() {
    return Builder{[this] {
        watch(*session);
        const auto flag = [](bool value) { return QString{value ? "true" : "false"}; };
        Log::line("🔍", "_buildMessagesPage called");
        Log::line("🔍", "_isBusiness = " + flag(session->isBusiness));
        Log::line("🔍", "_isLoggedIn = " + flag(session->isLoggedIn));
        Log::line("🔍", "_currentUser isBusiness = " + QString::fromUtf8(session->currentUser["isBusiness"].dump()));
        if (session->isLoggedIn)
            return buildConversationsPage({conversations, display});
        return View{EmptyState{{
            .icon = Workspace::iconOf(Page::Messages),
            .title = workspace->labelOf(Page::Messages),
            .hint = texts().pleaseLoginToChat(),
        }}};
    }};
}

View MyHomePageState::buildCataloguePage() {
    return buildHomePage({
        .catalogue = catalogue,
        .session = session,
        .display = display,
        .shell = shell,
        .isFavorite =
            [this](qint64 id) {
                watch(*favourites);
                return favourites->contains(id);
            },
        .onToggleFavorite = favourites->action(&Favourites::toggleFavorite),
        .onOpenProduct = action(&MyHomePageState::showProductDetails),
        .buildHeaderCartButton =
            [this] {
                return when(session->isLoggedIn,
                    buildHeaderCartButton(cartBadge, action(&MyHomePageState::showCartModal)));
            },
    });
}

View MyHomePageState::buildOrdersPage() {
    if (!session->isLoggedIn)
        return EmptyState{{.icon = Icon::FileText, .title = texts().signInToViewOrders()}};
    return ::buildOrdersPage({
        .tab = ordersTab,
        .hiddenOrders = hiddenOrders,
        .display = display,
        .onOpenOrder = action(&MyHomePageState::showOrderDetails),
    });
}

Task<> MyHomePageState::refreshCurrentDesktopPage() {
    switch (workspace->currentPage()) {
    case Page::Home: co_await refreshHomePage(); break;
    case Page::Favourites:
        co_await favourites->loadFavoritesFromServer();
        co_await followedSellers->loadFollowedUsersFromServer();
        break;
    case Page::Account: co_await sessionFlow->loadRealData(); break;
    case Page::Orders: co_await ordersTab->load(); break;
    case Page::Messages: co_await conversations->loadConversations(); break;
    }
}

Task<> MyHomePageState::refreshHomePage() {
    co_await catalogue->loadProducts(Catalogue::Load::Forced);
    if (session->isLoggedIn) {
        co_await cartBadge->loadCartCount();
        co_await favourites->loadFavoritesFromServer();
    }
}
