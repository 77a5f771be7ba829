#include "journeys/journey.h"

#include "platform/storage.h"
#include "services/design/desktop_sheet_navigator.h"
#include "services/design/tilvana_desktop_layout.h"
#include "services/localization/app_localizations.h"
#include "toolkit/http.h"
#include "toolkit/view/appearance.h"
#include "toolkit/view/element.h"

namespace {

const QString quantity = "Enter quantity...";
const QString proceed = "Proceed to Checkout";
constexpr qint64 apples = 1;
constexpr qint64 cheese = 2;

class Buying : public Journey {
protected:
    void openCartWith(std::vector<sandbox::CartLine> lines) {
        cart() = std::move(lines);
        startSignedIn();
        tap("Shopping Cart");
    }

    void changeVariant(qint64 productId, const char* key, const Json& value) {
        Json& product = market.product(productId);
        Json::Array variants = product["variants"].items();
        variants[0].set(key, value);
        product.set("variants", variants);
    }

    std::vector<sandbox::CartLine>& cart() { return market.buyer().cart; }
    size_t count(const QString& pattern) { return server.requests(pattern).size(); }

    static QStringList tabs() {
        QStringList titles;
        for (const SheetEntry& entry : TilvanaDesktopSheetStackController::instance().entries())
            titles << entry.options.sheetTitle;
        return titles;
    }
};

} // namespace

TEST_F(Buying, ChoosesAVariantAddsItChangesTheQuantityAndReachesCheckout) {
    startSignedIn();
    showCardOf("Elstar Apples");
    tap("Elstar Apples");
    EXPECT_EQ(tabs().size(), 1);
    EXPECT_EQ(count("POST /api/products/*/view"), 1);

    tap("Class II");
    EXPECT_EQ(textOf(quantity), "25.00");
    type(quantity, "3050");
    EXPECT_EQ(textOf(quantity), "30.50");
    screenshot("product");
    doubleTap("Add to Cart");
    tap("Added to cart");
    ASSERT_EQ(count("POST /api/cart/add"), 1);
    EXPECT_EQ(server.requests("POST /api/cart/add")[0].body, R"({"productId":1,"quantity":30.5,"variantIdx":1})");

    advance(4s);
    EXPECT_EQ(home().cartBadge->cartItemCount(), 1);
    tap("Shopping Cart");
    EXPECT_EQ(tabs(), (QStringList{"Sheet 1", "Cart"}));
    type(quantity, "4025");
    EXPECT_FALSE(isEnabled(proceed));
    advance(1s);
    ASSERT_EQ(count("PUT /api/cart/update"), 1);
    EXPECT_EQ(server.requests("PUT /api/cart/update")[0].body, R"({"productId":1,"quantity":4025,"variantIdx":1})");
    EXPECT_TRUE(sees("$48.30"));

    doubleTap(proceed);
    advance(1s);
    EXPECT_EQ(tabs(), (QStringList{"Sheet 1", "Checkout"}));
    EXPECT_TRUE(sees("$48.30"));
    screenshot("checkout-window");
}

TEST_F(Buying, AProductOpensWhenItsViewCountIsNeverAnswered) {
    startSignedIn();
    server.script("POST /api/products/*/view", {.delivery = Delivery::Held});
    showCardOf("Elstar Apples");
    tap("Elstar Apples");
    EXPECT_TRUE(tabs().empty());
    advance(Http::exchangeLimit);
    EXPECT_EQ(tabs().size(), 1);
    EXPECT_TRUE(isEnabled("Add to Cart"));
    release();
}

TEST_F(Buying, OnlyOneCheckoutIsOpenAndItsOrderEmptiesTheOpenCart) {
    const auto checkOutAgain = [this] {
        tap("Shopping Cart");
        tap(proceed);
        advance(1s);
    };
    openCartWith({{cheese, 0, 2}});
    tap(proceed);
    advance(1s);
    cart() = {{apples, 0, 10}};
    checkOutAgain();
    EXPECT_EQ(tabs(), QStringList{"Checkout"});

    server.script("POST /api/orders/create", {.delivery = Delivery::Held});
    tap("Continue to Payment");
    advance(1s);
    tap("Complete Order");
    checkOutAgain();
    EXPECT_EQ(tabs().count("Checkout"), 1);

    tap("Shopping Cart");
    release();
    advance(1s);
    EXPECT_EQ(home().cartBadge->cartItemCount(), 0);
    tap("Done");
    EXPECT_EQ(tabs(), QStringList{"Cart"});
    EXPECT_TRUE(sees("Your cart is empty"));
    EXPECT_EQ(count("POST /api/orders/create"), 1);
}

TEST_F(Buying, ACheckoutUnderWayIsNeverReplacedFromAnotherPage) {
    openCartWith({{cheese, 0, 2}});
    tap(proceed);
    advance(1s);
    tap("Continue to Payment");
    advance(1s);
    tap("Credit or Debit Card");
    type("1234 5678 9012 3456", "4242424242424242");

    tap("Favorites");
    tap("Home");
    tap("Shopping Cart");
    tap(proceed);
    advance(1s);
    EXPECT_EQ(tabs(), (QStringList{"Checkout", "Sheet 2"})) << "The first checkout keeps its place and its card form";
    EXPECT_TRUE(isChecked("Checkout"));
    tap("Sheet 2");
    EXPECT_EQ(textOf("1234 5678 9012 3456"), "4242 4242 4242 4242");
}

TEST_F(Buying, KeepsAQuantityThatCannotBeAddedAndSaysWhy) {
    start();
    showCardOf("Elstar Apples");
    tap("Elstar Apples");
    tap("Add to Cart");
    EXPECT_TRUE(sees("Please login first"));

    const auto signIn = home().sessionFlow;
    signIn->usernameController.setText(sandbox::demoBuyer.username);
    signIn->passwordController.setText(sandbox::demoBuyer.password);
    await(signIn->login());
    advance(4s);
    for (const auto& [typed, message] : {std::pair{"999", "min. 10 kg"}, {"240001", "max. 2,400 kg"}}) {
        type(quantity, typed);
        tap("Add to Cart");
        EXPECT_TRUE(sees(message));
    }
    EXPECT_EQ(count("POST /api/cart/add"), 0);

    server.script("POST /api/cart/add", {Reply::refusal(200, "Closed for the holidays")});
    type(quantity, "1250");
    tap("Add to Cart");
    EXPECT_TRUE(sees("Closed for the holidays"));
    server.script("POST /api/cart/add", {.reply = Reply::ok(), .delivery = Delivery::Dropped});
    tap("Add to Cart");
    EXPECT_TRUE(sees("Network error. Please check your internet connection."));
    EXPECT_EQ(textOf(quantity), "12.50");
    tap("Add to Cart");
    EXPECT_EQ(cart().at(0).quantity, 12.5);
}

TEST_F(Buying, MarksAProductAndFollowsItsSeller) {
    startSignedIn();
    showCardOf("Elstar Apples");
    tap("Elstar Apples");
    tap("Favorites: Elstar Apples");
    EXPECT_EQ(market.buyer().favoriteIds, QList<qint64>{apples});
    advance(4s);

    tap("@havelblick");
    server.script("POST /api/users/*/follow", {Reply::refusal(500, "Try later")});
    tap("Follow");
    EXPECT_TRUE(sees("Try later"));
    advance(4s);
    screenshot("seller");
    doubleTap("Follow");
    tap("Following"); // The second half of a double click that came after the reply.
    EXPECT_EQ(market.buyer().followedUsernames, QStringList{"havelblick"});
    EXPECT_EQ(count("POST /api/users/*/follow"), 2);
    EXPECT_EQ(component<Preferences>().getBool("following_havelblick"), true);

    advance(1s);
    tap("Following");
    EXPECT_TRUE(market.buyer().followedUsernames.isEmpty());
    EXPECT_EQ(component<Preferences>().getStringList("followed_users"), QStringList{});
}

TEST_F(Buying, AnOpenCartFollowsOtherSheetsAndTheSettings) {
    openCartWith({{cheese, 1, 2.5}, {4, 0, 40}});
    showCardOf("Elstar Apples");
    tap("Elstar Apples");
    tap("Add to Cart");
    advance(4s);
    tap("Cart");
    EXPECT_TRUE(sees("$206.50"));
    screenshot("cart");

    home().display->currency = "eur";
    home().display->numberFormat = "de";
    home().display->language = "de";
    home().display->apply();
    settle();
    EXPECT_TRUE(sees("15,30"));
    EXPECT_TRUE(sees("$206,50"));
    EXPECT_EQ(textOf(texts().enterQuantity()), "10,00");
    screenshot("cart-german");
}

TEST_F(Buying, TheCartsClearAllKeepsItsWholeLabelInALongLanguageAndLargeText) {
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale{"en_US"}); });
    QLocale::setDefault(QLocale{"pl_PL"});
    cart() = {{apples, 0, 10}};
    startSignedIn();
    tap(texts().shoppingCart());
    const QString label = texts().clearAll();
    ASSERT_EQ(label, "Wyczyść wszystko");
    // 1.5 is the text size "System" on a desktop of 144 dots per inch.
    for (const double factor : {1.0, 1.5}) {
        Appearance::apply({.textScale = TilvanaDesktopLayout::desktopUiTextScaler(factor)});
        settle();
        int captions = 0;
        for (const QWidget* widget : window().findChildren<QWidget*>()) {
            const auto* element = dynamic_cast<const Element*>(widget);
            if (element && element->isVisible() && element->semantics().name == label
                && element->semantics().role == QAccessible::StaticText) {
                ++captions;
                EXPECT_GE(widget->width(), element->demand().width) << "The label is cut off at " << factor;
            }
        }
        EXPECT_EQ(captions, 1);
    }
    screenshot("cart-polish-large-text");
}

TEST_F(Buying, RemovesALineAndClearsTheCart) {
    openCartWith({{apples, 0, 10}, {apples, 1, 25}});
    doubleTap("Remove: Elstar Apples - Class II");
    EXPECT_EQ(count("DELETE /api/cart/remove/*"), 1);
    EXPECT_EQ(cart().at(0).variantIdx, 0);

    advance(4s);
    tap("Clear All");
    tap("Clear All");
    EXPECT_TRUE(sees("Your cart is empty"));
    advance(4s);
    EXPECT_EQ(home().cartBadge->cartItemCount(), 0);
    screenshot("cart-empty");
}

TEST_F(Buying, AQuantityThatTheBackendDoesNotHoldBarsCheckout) {
    openCartWith({{apples, 0, 10}});
    // Refused, and accepted without effect.
    for (const Reply& reply : {Reply::refusal(400, "Only 11 kg in stock"), Reply::ok()}) {
        server.script("PUT /api/cart/update", {reply});
        type(quantity, "1200");
        advance(5s);
        EXPECT_EQ(textOf(quantity), "12.00");
        EXPECT_TRUE(sees(reply.status == 200 ? "Failed to update quantity" : "Only 11 kg in stock"));
        EXPECT_TRUE(sees("$18.00"));
        EXPECT_FALSE(isEnabled(proceed));
    }
    server.script("PUT /api/cart/update", {.reply = Reply::ok(), .delivery = Delivery::Dropped});
    tap("Try Again", 0);
    EXPECT_TRUE(sees("Network error. Please check your internet connection."));
    EXPECT_EQ(count("PUT /api/cart/update"), 3);
    screenshot("cart-refused");
    tap("Cancel");
    EXPECT_EQ(textOf(quantity), "10.00");
    EXPECT_TRUE(isEnabled(proceed));

    server.script("GET /api/cart", {.delivery = Delivery::Dropped});
    tap("+1 kg");
    advance(1s);
    EXPECT_FALSE(isEnabled(proceed));
    tap("Try Again", 0);
    EXPECT_TRUE(sees("$19.80"));
    EXPECT_TRUE(isEnabled(proceed));
}

TEST_F(Buying, NoEditIsLostToASlowReplyOrToClosing) {
    openCartWith({{apples, 0, 10}});
    server.script("PUT /api/cart/update", {.delivery = Delivery::Held});
    tap("+1 kg");
    advance(1s);
    tap("−1 kg");
    advance(1s);
    EXPECT_EQ(count("PUT /api/cart/update"), 1);
    release();
    EXPECT_EQ(cart().at(0).quantity, 10);

    type(quantity, "1500");
    tap("Close");
    EXPECT_EQ(cart().at(0).quantity, 15);
}

TEST_F(Buying, CheckoutNeedsEveryProductAndThePricesThatWereShown) {
    server.script("GET /api/products/2", {Reply::refusal(500, "Down")});
    openCartWith({{apples, 0, 10}, {cheese, 0, 2}});
    EXPECT_FALSE(isEnabled(proceed));
    tap("Try Again");

    changeVariant(cheese, "price", 20);
    tap(proceed);
    advance(1s);
    EXPECT_EQ(tabs(), QStringList{"Cart"});
    EXPECT_TRUE(sees("$58.00"));

    changeVariant(cheese, "price", "on request");
    tap(proceed);
    EXPECT_TRUE(sees("Not available"));
    EXPECT_FALSE(isEnabled(proceed));
}

TEST_F(Buying, EachOpeningIsATabOfItsOwnAlsoForASheetThatIsOpenAlready) {
    const auto loads = [this] { return count("GET /api/products"); };
    startSignedIn();
    advance(10s);
    size_t loaded = loads();
    for (const QStringList& shown : {QStringList{"Sheet 1"}, QStringList{"Sheet 1", "Sheet 2"}}) {
        tap("Basil Pesto", 0);
        EXPECT_EQ(tabs(), shown);
        EXPECT_GT(loads(), loaded) << "Each view reloads the products";
        loaded = loads();
        advance(10s);
    }
    EXPECT_EQ(count("POST /api/products/*/view"), 2);

    tap("@loeffelwerk");
    tap("Sheet 2");
    tap("@loeffelwerk");
    tap("Message");
    tap(texts().sellerProfile());
    tap("Message");
    tap("Shopping Cart");
    tap("Shopping Cart");
    const QStringList opened = tabs().mid(2);
    EXPECT_EQ(opened.count(texts().sellerProfile()), 2);
    EXPECT_EQ(opened.count("Löffelwerk Kitchen"), 2);
    EXPECT_EQ(opened.count("Cart"), 2);
    EXPECT_EQ(opened.size(), 6) << opened.join(", ").toStdString();
}

TEST_F(Buying, AHeartInTheProductSheetFiltersTheCatalogueAgain) {
    startSignedIn();
    const Catalogue& catalogue = *home().catalogue;
    tap("Favorites: Basil Pesto");
    advance(4s);
    EXPECT_EQ(catalogue.visibleProductCount(), 10) << "A heart on a card does not filter";

    tap("Basil Pesto", 0);
    server.script("POST /api/products/*/favorite", {Reply::refusal(500, "Try later")});
    tap("Favorites: Basil Pesto", 1);
    EXPECT_EQ(catalogue.visibleProductCount(), 10) << "Nothing changed";
    advance(4s);
    tap("Favorites: Basil Pesto", 1);
    EXPECT_TRUE(sees(texts().removedFromFavorites()));
    EXPECT_EQ(catalogue.visibleProductCount(), 20);
}
