#include "journeys/catalogue_journey.h"
#include "services/backend/device_storage.h"
#include "support/console_lines.h"
#include "toolkit/http.h"

using testing::Contains;

namespace {

constexpr char products[] = "GET /api/products";
constexpr char cartSummary[] = "GET /api/cart/summary";
const Reply rateLimit = Reply::refusal(429, "Too many requests");

/// Counts what Qt paints, anywhere in the program.
struct PaintCounter : QObject {
    PaintCounter() { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }

    int count = 0;
};

} // namespace

TEST_F(CatalogueJourney, AReloadKeepsTheFilterTheCountAndTheScrollPosition) {
    start();
    EXPECT_THAT(cards(), Contains("Cheese Tasting Box")) << "The first load ignores the radius";
    type(search, "e");
    const auto remaining = std::ssize(home().catalogue->filteredProducts()) - 20;
    tap(QString{"Show more (%1 remaining)"}.arg(remaining));
    const QStringList before = cards();

    server.script(products, {.delivery = Delivery::Held});
    tap("Refresh");
    EXPECT_FALSE(find("Loading amazing products...").visibleRegion().isEmpty());
    screenshot("catalogue-loading");
    release();
    EXPECT_EQ(cards(), before);
    EXPECT_TRUE(sees(QString{"Show more (%1 remaining)"}.arg(remaining - 10)));
}

TEST_F(CatalogueJourney, OpeningAProductReloadsAtMostEveryTenSeconds) {
    start(); // The first load began a second and a half ago.
    advance(8499ms);
    const ConsoleLines console;
    tap("Beetroot", 0);
    EXPECT_EQ(requestCount("POST /api/products/*/view"), 1);
    EXPECT_EQ(requestCount(products), 1);
    EXPECT_THAT(console.lines, Contains("⏳ Products rate limited: Last load was 9s ago, cooldown is 10s"));

    advance(1ms);
    tap("Blueberries", 0);
    EXPECT_EQ(requestCount(products), 2);
}

TEST_F(CatalogueJourney, ARateLimitIsRetriedQuietlyAfterTwoMinutes) {
    server.script(products, {.reply = rateLimit});
    start();
    EXPECT_FALSE(sees("Could not load products"));
    advance(118s);
    EXPECT_EQ(requestCount(products), 1);
    advance(500ms);
    EXPECT_THAT(cards(), Contains("Blueberries"));
}

TEST_F(CatalogueJourney, RefreshingCancelsTheRetryAndArmsNoOther) {
    server.script(products, {.reply = rateLimit});
    start();
    server.script(products, {.reply = rateLimit});
    tap("Refresh");
    advance(10min);
    EXPECT_EQ(requestCount(products), 2);
}

TEST_F(CatalogueJourney, AFailedReloadKeepsTheProducts) {
    start();
    const ConsoleLines console;
    for (const Reply& reply : {Reply::refusal(500, "Down"), Reply{.body = "<html>"}, Reply::refusal(200, "Busy"),
             Reply::ok({{"products", "none"}})}) {
        server.script(products, {.reply = reply});
        tap("Refresh");
        EXPECT_TRUE(sees("Could not load products from server")) << reply.body.toStdString();
        EXPECT_THAT(cards(), Contains("Blueberries"));
        advance(5s);
    }
    EXPECT_EQ(console.lines.count("❌ Error loading products"), 4);
    for (const char* quoted : {"Down", "html", "Busy", "none"})
        EXPECT_FALSE(console.text().contains(quoted)) << "A failure's text can quote the reply";
}

TEST_F(CatalogueJourney, AReplyTooLargeToReadIsRefusedAsItArrivesAndTheSearchIsKept) {
    start();
    type(search, "berr");
    const QStringList before = cards();
    // A list of products past the bound, whose rest is still to come when the program has read too much of it.
    const Json product = market.products[0];
    QByteArray body = R"({"success":true,"products":[)";
    constexpr qint64 lag = sandbox::Script::packingLag;
    body += (product.dump() + ',').repeated(int((Http::listReplySize + 2 * lag) / (product.dump().size() + 1)));
    server.script(products, {.reply = Reply{200, body}, .replyPauseAfter = Http::listReplySize + lag});

    tap("Refresh");
    waitUntil([] { return Http::pendingCount() == 0; }); // Long before the rest is let go.
    settle();
    EXPECT_TRUE(sees("Could not load products from server"));
    EXPECT_EQ(cards(), before);
    EXPECT_EQ(textOf(search), "berr");
    release();
}

TEST_F(CatalogueJourney, ACatalogueOfFarMoreProductsThanAnyIsRefusedAndTheLastOneKept) {
    start();
    const Json::Array seeded = market.products;
    // Small records, each of which would cost far more to show than its text.
    for (qint64 id = 1; id <= 100'001; ++id)
        market.products.push_back({{"id", 1000 + id}, {"name", QString{"Crate %1"}.arg(id)}});
    tap("Refresh");
    EXPECT_TRUE(sees("Could not load products from server"));
    EXPECT_EQ(home().catalogue->products().size(), seeded.size());
    market.products.resize(100'000);
    advance(10s);
    tap("Refresh");
    EXPECT_EQ(home().catalogue->products().size(), 100'000u) << "Ten times the largest catalogue still loads";
}

TEST_F(CatalogueJourney, ADamagedValueOfTheLastSignInDoesNotStopTheStart) {
    storeSignIn(market.buyer().token());
    platform.preferences.set("stored_username_" + DeviceStorage::getDeviceId(), true);
    start();
    EXPECT_THAT(cards(), Contains("Blueberries"));
    EXPECT_FALSE(home().session->isLoggedIn) << "What could not be read signs nobody in";
}

TEST_F(CatalogueJourney, NoMistypedRecordOrBrokenPictureBreaksTheGrid) {
    const Json sound = market.products[0];
    const Json oddities = Json::parse(R"([null, true, -1e300, 9223372036854775807, "", "data:image/png;base64,AAAA",
        [], [null, [1]], {"name": {}}])");
    market.products = {7, "text", nullptr, Json::array(), Json::object(),
        sound.merged({{"image_url", server.url() + "/pictures/0.png"}}),
        sound.merged({{"id", "2"}, {"name", QString{"<b>Long</b> "}.repeated(40)},
            {"image_url", "file:///etc/passwd"}})};
    for (const Json& oddity : oddities.items()) {
        const auto spoilt = [&](Json record) {
            for (const auto& member : Json{record}.members())
                record.set(member.key, oddity);
            return record;
        };
        const Json variant = spoilt(sound["variants"].at(0));
        market.products.push_back(spoilt(sound));
        market.products.push_back(sound.merged({{"variants", Json::Array{variant, variant}}}));
    }

    startSignedIn();
    screenshot("catalogue-mistyped");
    tap("Show more (11 remaining)");
    tap("Show more (1 remaining)");
    for (const char* order : {"Z → A", "Unit", "Low Price"})
        tap(order);
    type(search, "true");
    EXPECT_TRUE(sees("Incoterm: TRUE"));
}

TEST_F(CatalogueJourney, ANarrowWindowShowsCompactCards) {
    platform.preferences.set("tilvana_desktop_right_panel_width", 340.0);
    startSignedIn();
    EXPECT_TRUE(sees("Incoterm: EXW"));
    window().resize(900, 900);
    settle();
    EXPECT_FALSE(sees("Incoterm: EXW"));
    EXPECT_THAT(cards(), Contains("Blueberries"));
    screenshot("catalogue-compact");
}

TEST_F(CatalogueJourney, TheCartBadgeReloadsOnceForABurstOfChanges) {
    startSignedIn();
    advance(10s);
    server.clearRequests();
    server.script(cartSummary, {.reply = Reply::ok({{"totalItems", 100}})});
    for (int change = 0; change < 5; ++change) {
        home().cartBadge->onCartChanged();
        advance(299ms);
    }
    EXPECT_EQ(requestCount(cartSummary), 0);
    advance(1ms);
    EXPECT_EQ(requestCount(cartSummary), 1);
    EXPECT_TRUE(sees("99+"));

    server.script(cartSummary, {.reply = rateLimit});
    tap("Refresh");
    EXPECT_TRUE(sees("99+")) << "The last count stands in";
    advance(2s);
    EXPECT_FALSE(sees("99+"));
}

TEST_F(CatalogueJourney, AWindowAtRestPaintsNothingAndHasNoTimer) {
    Animation::setEnabled(true);
    startSignedIn();
    tap("Favorites");
    tap("Home", 0);
    tap("All Categories");
    advance(10s);
    EXPECT_EQ(Clock::pendingCount(), 0);

    const PaintCounter paints;
    advance(1min);
    EXPECT_EQ(paints.count, 0);
    hover(find("Refresh"));
    advance(1s);
    EXPECT_GT(paints.count, 0);
}
