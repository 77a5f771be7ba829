#include "main/my_home_page.h"

#include "components/assistant/quibo_chat_page.h"
#include "components/groups/group_cache.h"
#include "components/shell/splash_view.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "services/backend/api_service.h"

void MyHomePageState::initState() {
    conversations->openAssistant = &openQuiboChatPage;
    ordersTab->followCharges(m_orderCharges);
    m_subscriptions = {
        session->signedIn.listen(action(&MyHomePageState::onSignedIn)),
        session->signedOut.listen(action(&MyHomePageState::onSignedOut)),
        sessionFlow->profileReloaded.listen(catalogue->action(&Catalogue::calculateUserProductCount)),
        account->addressesChanged.listen(catalogue->action(&Catalogue::loadUserLocation)),
    };
    sessionFlow->initDeepLinkListener();
    spawn(startSplashAnimation());
    spawn(initializeAuth());
    spawn(sessionFlow->push->initializePushNotifications());
}

Task<> MyHomePageState::startSplashAnimation() {
    co_await Clock::delay(splashDuration);
    loadDesktopChromePrefs();
    setState(m_showSplash, false);
}

void MyHomePageState::loadDesktopChromePrefs() {
    constexpr double narrowest = 340;
    constexpr double keptForWorkspace = 354;
    const auto stored = component<Preferences>().getDouble("tilvana_desktop_right_panel_width");
    if (stored >= narrowest && stored <= 980)
        m_rightPanelWidth = *stored;
    const double maxRightPanelWidth = std::clamp(shell->windowSize.width() - keptForWorkspace, narrowest, 960.0);
    m_rightPanelWidth = std::min(m_rightPanelWidth, maxRightPanelWidth);
}

Task<> MyHomePageState::initializeAuth() {
    try {
        co_await sessionFlow->loadStoredCredentials();
    } catch (const Failure&) {
        // A damaged value of the last sign-in must not keep the catalogue from loading; the user signs in by hand.
        Log::failure("The stored credentials could not be read");
    }
    co_await catalogue->loadUserLocation();
    favourites->loadFavoritesFromPrefs();
    followedSellers->loadFollowedUsersFromPrefs();
    hiddenOrders->load(session->userUsername);
    co_await sessionFlow->signInAutomatically();

    spawn(loadAfterStart());
    spawn(loadFollowedUsersAfterStart());
}

Task<> MyHomePageState::loadAfterStart() {
    co_await Clock::delay(500ms);
    spawn(catalogue->loadProducts());
    co_await Clock::delay(2s);
    if (session->isLoggedIn) {
        spawn(cartBadge->loadCartCount());
        co_await Clock::delay(1s);
    }
    favourites->loadFavoritesFromPrefs();
}

Task<> MyHomePageState::loadFollowedUsersAfterStart() {
    co_await Clock::delay(5s);
    if (session->isLoggedIn && ApiService::getToken())
        co_await followedSellers->loadFollowedUsersFromServer();
}

Task<> MyHomePageState::onSignedIn() {
    workspace->showPage(Page::Home);
    ordersTab->clear();
    hiddenOrders->load(session->userUsername);
    spawn(catalogue->loadUserLocation());
    spawn(cartBadge->loadCartCount());
    spawn(conversations->loadPinnedAndHiddenConversations());
    spawn(conversations->loadConversations());
    co_await sessionFlow->loadUserData();
    co_await favourites->loadFavoritesFromServer();
    co_await followedSellers->loadFollowedUsersFromServer();
    co_await Clock::delay(200ms);
    co_await catalogue->calculateUserProductCount();
}

void MyHomePageState::onSignedOut() {
    OrvantaBottomSheet::closeAll(); // They carry the token and the data of the user who has left.
    followedSellers->resetCooldown();
    conversations->clear();
    ordersTab->clear();
    hiddenOrders->removeAll();
    GroupCache::instance().clear();
    spawn(catalogue->loadUserLocation()); // Whoever comes next is not measured from that user's address.
    workspace->showPage(Page::Home);
}
