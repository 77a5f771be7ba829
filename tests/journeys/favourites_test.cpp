#include "journeys/journey.h"
#include "services/backend/device_storage.h"
#include "services/localization/app_localizations.h"
#include "support/console_lines.h"

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

namespace {

constexpr char toggle[] = "POST /api/products/*/favorite";
constexpr char following[] = "GET /api/users/following";
constexpr char unfollow[] = "DELETE /api/users/*/follow";

/// The ways in which the backend does not accept a change.
const sandbox::Script failures[]{
    {.reply = Reply::refusal(200, "No")},
    {.reply = Reply::refusal(500, "Down")},
    {.reply = Reply::ok(), .delivery = Delivery::Dropped},
};

class FavouritesJourney : public Journey {
protected:
    FavouritesJourney() {
        market.buyer().favoriteIds = {};
        market.buyer().followedUsernames = {"havelblick", "kleewiese"};
    }

    QStringList stored(const char* key) const {
        return platform.preferences.getStringList(key).value_or(QStringList{});
    }

    void openFollowedSellers() {
        tap("Favorites", 0);
        tap("Following", 0);
    }

    /// The segment has the same name as the sellers' buttons.
    void unfollowSeller(int index) { tap("Following", index + 1); }
};

} // namespace

TEST_F(FavouritesJourney, AHeartPutsAProductOnThePageAndTakesItOff) {
    startSignedIn();
    showCardOf("Strawberries");
    tap("Favorites: Strawberries");
    EXPECT_TRUE(sees("Added to favorites"));
    EXPECT_THAT(server.requests("POST /api/products/*/view"), IsEmpty()) << "The heart does not open the product";
    const QList<qint64> ids = market.buyer().favoriteIds;
    ASSERT_EQ(ids.size(), 1);
    EXPECT_THAT(stored("favorite_products"), ElementsAre(QString::number(ids[0])));
    advance(10s);

    tap("Favorites");
    EXPECT_TRUE(sees("Strawberries, Havelblick Orchards, $5.60"));
    server.script(toggle, {.delivery = Delivery::Held});
    tap("Remove Strawberries");
    EXPECT_TRUE(sees("No favorite products yet")) << "The row goes before the backend answers";
    screenshot("favourites-empty");
    release();
    EXPECT_THAT(market.buyer().favoriteIds, IsEmpty());
    EXPECT_THAT(stored("favorite_products"), IsEmpty());
}

TEST_F(FavouritesJourney, AChangeThatTheBackendDoesNotAcceptIsUndone) {
    startSignedIn();
    showCardOf("Strawberries");
    for (const sandbox::Script& failure : failures) {
        server.script(toggle, failure);
        tap("Favorites: Strawberries");
        EXPECT_TRUE(sees("Error updating favorites"));
        EXPECT_FALSE(isChecked("Favorites: Strawberries"));
        EXPECT_THAT(stored("favorite_products"), IsEmpty());
        advance(5s);
    }
}

TEST_F(FavouritesJourney, ADoubleClickOnAHeartIsOneChange) {
    startSignedIn();
    showCardOf("Strawberries");
    doubleTap("Favorites: Strawberries");
    EXPECT_EQ(server.requests(toggle).size(), 1);
    EXPECT_TRUE(isChecked("Favorites: Strawberries"));
}

TEST_F(FavouritesJourney, ThePageListsLoadedProductsAndOutlastsTheBackend) {
    market.buyer().favoriteIds = {5, 999, 1, 12};
    market.product(12).set("image_url", "data:image/png;base64").remove("name");
    startSignedIn();
    tap("Favorites");
    EXPECT_EQ(findAll("4").size(), 1) << "A favourite that is not in the catalogue still counts";
    screenshot("favourites");
    tap("Unknown Product");
    EXPECT_EQ(server.requests("POST /api/products/12/view").size(), 1);

    server.script("GET /api/users/favorites", {.reply = Reply::ok({{"favorites", Json::Array{Json{{"id", "x"}}}}})});
    tap("Refresh", 0);
    EXPECT_TRUE(sees("Could not sync favorites"));
    EXPECT_THAT(home().favourites->favoriteProductIds(), ElementsAre(5, 999, 1, 12));
}

TEST_F(FavouritesJourney, ASellerGoesOnlyWhenTheBackendAcceptsTheUnfollow) {
    platform.preferences.set("following_havelblick", true);
    startSignedIn();
    openFollowedSellers();
    screenshot("following");
    for (const sandbox::Script& failure : failures) {
        server.script(unfollow, failure);
        unfollowSeller(0);
        EXPECT_TRUE(sees("Failed to unfollow user"));
        EXPECT_TRUE(sees("havelblick"));
        EXPECT_EQ(stored("followed_users").size(), 2);
        advance(5s);
    }

    unfollowSeller(0);
    EXPECT_TRUE(sees("Unfollowed Havelblick Orchards"));
    EXPECT_THAT(market.buyer().followedUsernames, ElementsAre("kleewiese"));
    EXPECT_EQ(stored("followed_users").size(), 1);
    EXPECT_FALSE(platform.preferences.values.contains("following_havelblick"));

    unfollowSeller(0);
    advance(5s);
    tap("Orders");
    EXPECT_TRUE(sees("My Orders"));
    tap("Favorites");
    EXPECT_TRUE(sees("Not following anyone yet")) << "The segment survives a change of page";
}

TEST_F(FavouritesJourney, FollowedSellersWaitOutACooldownAndARateLimit) {
    startSignedIn();
    advance(20s);
    server.clearRequests();
    market.buyer().followedUsernames = {"sandacker"};
    server.script(following, {.reply = Reply::refusal(429, "Too many requests")});
    const ConsoleLines console;
    openFollowedSellers();
    EXPECT_THAT(console.lines, Contains("❌ API call failed"));
    EXPECT_THAT(console.lines, Contains("🚫 Rate limited by server, will retry later"));
    advance(9s);
    tap("Refresh");
    EXPECT_EQ(server.requests(following).size(), 1);
    EXPECT_THAT(console.lines, Contains("⏳ Rate limited: Last load was 9s ago, cooldown is 10s"));
    EXPECT_TRUE(sees("havelblick"));

    advance(111s);
    EXPECT_TRUE(sees("sandacker"));
    EXPECT_FALSE(sees("havelblick"));
}

TEST_F(FavouritesJourney, TheFollowedListLeavesOutTheUserAndOutlastsABackendWithoutIt) {
    await(DeviceStorage::setString("stored_username", "demo"));
    market.buyer().followedUsernames = {"havelblick", "demo", "kleewiese"};
    storeSignIn(market.buyer().token());
    const ConsoleLines console;
    start();
    openFollowedSellers();
    EXPECT_THAT(findAll("demo"), IsEmpty());
    EXPECT_TRUE(sees("kleewiese"));
    EXPECT_EQ(stored("followed_users").size(), 2);
    EXPECT_THAT(console.lines, Contains("🔍 Loading followed users from server..."));
    EXPECT_THAT(console.lines, Contains("🚫 Filtered out self-follow"));
    EXPECT_THAT(console.lines, Contains("✅ Loaded 2 followed users from server (filtered from 3)"));

    platform.preferences.set("followed_users", QStringList{R"({"username": "sandacker"})"});
    // The backend that lacks the feature leaves the list; one that fails brings back the stored one.
    const std::tuple<int, QString, QString> outcomes[]{
        {404, "havelblick", "ℹ️ Following feature not yet implemented - keeping local followed users data"},
        {500, "sandacker", "❌ API call failed"},
    };
    for (const auto& [status, seller, line] : outcomes) {
        advance(10s);
        server.script(following, {.reply = Reply::refusal(status, "Refused by Havelblick Orchards")});
        tap("Refresh");
        EXPECT_TRUE(sees(seller)) << status;
        EXPECT_THAT(console.lines, Contains(line));
    }
    EXPECT_FALSE(sees("havelblick"));
    for (const char* name : {"demo", "Havelblick", "kleewiese"})
        EXPECT_FALSE(console.text().contains(name)) << name;
}

TEST_F(FavouritesJourney, TheConsoleHearsOfTheStoredFavouritesAndOfTheirDamage) {
    platform.preferences.set("favorite_products", QStringList{"12", "7"});
    const ConsoleLines console;
    start();
    EXPECT_THAT(console.lines, Contains("📱 Loaded 2 favorites from preferences: [12, 7]"));

    platform.preferences.set("favorite_products", QStringList{"12", "x"});
    platform.preferences.set("followed_users", QStringList{"[]"});
    start();
    EXPECT_THAT(console.lines, Contains("⚠️ Failed to load favorites from SharedPreferences"));
    EXPECT_THAT(console.lines, Contains("⚠️ Failed to load followed users from SharedPreferences"));
}

TEST_F(FavouritesJourney, ThePageInBulgarianWithLargeTextBesideTheCatalogue) {
    market.buyer().favoriteIds = {1, 2, 3};
    startSignedIn();
    home().workspace->addTab();
    home().workspace->showPage(Page::Favourites);
    home().workspace->startDesktopSplit(1, 0);
    DisplaySettings& display = *home().display;
    display.language = "bg";
    display.textSize = "large";
    display.apply();
    settle();
    EXPECT_TRUE(sees(texts().favoriteProducts()));
    screenshot("favourites-bulgarian");
}
