#include "components/orders/order_rules.h"
#include "components/orders/orders_list_rules.h"
#include "components/orders/remainder_order_sheet.h"
#include "journeys/journey.h"
#include "sandbox/order_seed.h"
#include "services/design/desktop_sheet_navigator.h"
#include "services/localization/app_localizations.h"

#include <QFile>
#include <QStandardPaths>

namespace SeededOrder = sandbox::SeededOrder;

namespace {

constexpr char payWaiting[] = "POST /api/orders/*/pay-buyer-waiting-charges";

class OrdersJourney : public Journey {
protected:
    void openOrdersPage() {
        startSignedIn();
        tap("Orders", 0);
    }

    /// The list shows the newest order first.
    void makeNewest(qint64 id) { order(id).set("order_date", QDateTime::currentDateTime().toString(Qt::ISODate)); }

    void openOrder(qint64 id) {
        makeNewest(id);
        openOrdersPage();
        tap("View Details", 0);
    }

    Json& order(qint64 id) {
        for (Json& order : market.buyer().pastOrders) {
            if (order["id"] == id)
                return order;
        }
        throw std::out_of_range("No such order");
    }

    int count(const QString& pattern) const { return static_cast<int>(server.requests(pattern).size()); }

    static QStringList tabs() {
        QStringList titles;
        for (const SheetEntry& entry : TilvanaDesktopSheetStackController::instance().entries())
            titles << entry.options.sheetTitle;
        return titles;
    }
    static int frontTab() { return TilvanaDesktopSheetStackController::instance().selectedIndex(); }

    /// Whether that colour fills at least `pixels` of the widget's pixels, give or take a little.
    bool showsColour(const QWidget& widget, QColor colour, int pixels = 4) const {
        const QImage image = window().grab().toImage();
        const QRect area{widget.mapTo(&window(), QPoint{}), widget.size()};
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                found += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                        + std::abs(pixel.blue() - colour.blue())
                    < 12;
            }
        }
        return found >= pixels;
    }

    static constexpr QColor green = argb(0xFF4CAF50), orange = argb(0xFFFF9800), blue = argb(0xFF2196F3);
};

} // namespace

TEST_F(OrdersJourney, AnOrderOpensFromTheList) {
    makeNewest(SeededOrder::terms);
    openOrdersPage();
    EXPECT_TRUE(sees("Total Statistics"));
    EXPECT_TRUE(sees("Order #1056"));
    screenshot("orders");
    tap("View Details", 0);
    EXPECT_TRUE(sees("Order Details"));
    EXPECT_TRUE(sees("Step 2 of 7"));
    EXPECT_TRUE(showsColour(find("Split Order"), argb(0xFFFF8000), 20)) << "An orange pill";
    EXPECT_TRUE(showsColour(find("Split Order"), Colors::white, 20)) << "with a white icon and text";
    const auto top = [this](const QString& name) { return find(name).mapTo(&window(), QPoint{}).y(); };
    const QString number = QString::number(SeededOrder::terms);
    EXPECT_GT(top("Split Order"), top(number) + find(number).height() - 4) << "under the order's number";
    EXPECT_LT(top("Split Order") + find("Split Order").height(), top(formatOrderDate(order(SeededOrder::terms))))
        << "and above its date";
    {
        const auto restore = qScopeGuard([] { setTextLocale("en"); });
        setTextLocale("de");
        settle();
        EXPECT_TRUE(sees("Split Order")) << "Its text is the same in every language";
    }
    screenshot("order-sheet");
    tap("Payment");
    EXPECT_TRUE(sees("Net 30"));
    EXPECT_TRUE(sees("Accepted")) << "A verified business has not paid yet";
    EXPECT_FALSE(sees("PAID"));
    screenshot("order-payment-terms");
}

TEST_F(OrdersJourney, SwitchingMembersDropsTheRepliesOfTheOneLeft) {
    openOrder(SeededOrder::splitFirst);
    ASSERT_TRUE(sees("1060.2"));
    EXPECT_TRUE(sees("Pay · $8.40"));
    screenshot("order-split-family");

    server.script(payWaiting, {.delivery = Delivery::Held});
    tap("Pay · $8.40");
    tap("1060.2");
    EXPECT_FALSE(sees("Waiting Charges")) << "The second part owes nothing";
    release();
    EXPECT_FALSE(sees("Waiting Charges Paid")) << "The first part's reply does not land on the second";
    EXPECT_EQ(server.requests(payWaiting).front().path, "/api/orders/1061/pay-buyer-waiting-charges");

    // A switch that fails leaves the selector on the member shown.
    server.script("GET /api/orders/1060", {.reply = Reply::refusal(500, "Down")});
    tap("1060");
    EXPECT_TRUE(sees("Failed to load order"));
    EXPECT_TRUE(isChecked("1060.2"));
    EXPECT_TRUE(sees("Pending"));
    // So does a reply that brings no order.
    server.script("GET /api/orders/1060", {.reply = Reply::ok()});
    tap("1060");
    EXPECT_TRUE(isChecked("1060.2"));
    EXPECT_FALSE(isChecked("1060"));

    // Going back to the member shown before another one has arrived keeps the one shown.
    server.script("GET /api/orders/1061", {.delivery = Delivery::Held});
    tap("1060.1");
    tap("1060.2");
    release();
    EXPECT_TRUE(isChecked("1060.2"));
    EXPECT_FALSE(sees("Waiting Charges")) << "The reply for the member left is dropped";

    tap("1060.1");
    EXPECT_TRUE(sees("Waiting Charges"));
    EXPECT_TRUE(sees("Paid")) << "Its own payment went through meanwhile";

    // Who pays the shipping is each member's own.
    tap("1060");
    tap("Order Items (1)");
    EXPECT_TRUE(sees("Buyer pays shipping"));
    tap("Close Sheet 2");
    tap("1060.2");
    tap("Order Items (1)");
    EXPECT_FALSE(sees("Buyer pays shipping"));
}

// An order is shown in one sheet only: the sheet that shows it now, also after a switch within its family, comes to
// the front instead of a second one.
TEST_F(OrdersJourney, AnOrderThatASheetShowsComesToTheFrontInsteadOfOpeningTwice) {
    openOrder(SeededOrder::splitFirst);
    tap("1060.2");
    ASSERT_TRUE(isChecked("1060.2"));
    int openings = 0;
    const auto openFromList = [this, &openings](qint64 id) {
        order(id).set("order_date", QDateTime::currentDateTime().addSecs(++openings * 60).toString(Qt::ISODate));
        advance(10s);
        tap("Refresh", 0);
        tap("View Details", 0);
    };
    openFromList(SeededOrder::splitSecond);
    EXPECT_EQ(tabs().size(), 1u) << "The sheet that shows 1060.2 now is the one";

    openFromList(SeededOrder::splitFirst);
    ASSERT_EQ(tabs().size(), 2u) << "No sheet shows 1060.1 any more";
    EXPECT_EQ(frontTab(), 1);
    EXPECT_TRUE(isChecked("1060.1"));
    // Nor does a switch show a member that another sheet shows: that sheet comes to the front.
    const int fetched = count("GET /api/orders/1062");
    tap("1060.2");
    EXPECT_EQ(frontTab(), 0);
    EXPECT_TRUE(isChecked("1060.2"));
    TilvanaDesktopSheetStackController::instance().select(1);
    settle();
    EXPECT_TRUE(isChecked("1060.1")) << "It stays on the member that it shows";
    EXPECT_EQ(count("GET /api/orders/1062"), fetched) << "Nothing was fetched for the switch";
}

// The items sheet follows the order as the order's sheet does: what a refresh brings shows there too.
TEST_F(OrdersJourney, TheItemsSheetShowsWhatARefreshBrings) {
    server.script("GET /api/orders/1051", {.delivery = Delivery::Held});
    openOrder(1051);
    tap("Order Items (4)");
    ASSERT_EQ(tabs().back(), "Sheet 2");
    EXPECT_FALSE(sees("DAP"));
    release();
    EXPECT_TRUE(sees("DAP"));
}

TEST_F(OrdersJourney, WaitingChargesArePaidAfterARefusal) {
    openOrder(SeededOrder::checkIn);
    EXPECT_TRUE(sees("4  8  1  5"));
    // 40 minutes at the door, 15 of them free: 25 minutes at $30.00 an hour.
    EXPECT_TRUE(sees("40m 0s") && sees("25m 0s") && sees("$30.00"));
    scrollIntoView(find("Pay · $12.50"));
    settle();
    screenshot("order-waiting-charges");
    tap("Confirm");
    EXPECT_TRUE(sees("Waiting Charges — $12.50 must be paid before completing the order"));
    EXPECT_EQ(count("PUT /api/orders/*/received"), 0);
    screenshot("order-check-in");

    server.script(payWaiting, {.reply = Reply::json({{"success", false}, {"error", "Card declined"}}, 402)});
    tap("Pay · $12.50");
    EXPECT_TRUE(sees("Card declined"));
    tap("Pay · $12.50");
    EXPECT_TRUE(sees("✅ Waiting Charges Paid · $12.50"));
    EXPECT_TRUE(order(SeededOrder::checkIn)["waiting_charges_paid"].isTrue());
    tap("Confirm");
    EXPECT_TRUE(sees("Order marked as received successfully!"));
}

TEST_F(OrdersJourney, ASplitByHandListsTwoOrdersThatAddUpToTheOneBefore) {
    openOrder(SeededOrder::transportNew);
    EXPECT_TRUE(sees("$11,400.00"));
    tap("Split Order");
    tap("1/3 · 2/3");
    tap("Create Split Order");
    ASSERT_TRUE(sees("Split successful!"));
    EXPECT_TRUE(sees("New order #1070.2"));
    tap("Close");
    press(Qt::Key_Escape);
    tap("Refresh", 0);
    EXPECT_TRUE(sees("Order #1070.2") && sees("Waxy Potatoes (20x)") && sees("$7,600.00"));
    EXPECT_TRUE(sees("Waxy Potatoes (10x)") && sees("$3,800.00")) << "The order keeps what did not move";
    screenshot("orders-split");
}

TEST_F(OrdersJourney, AnInvoiceIsSavedAndOpened) {
    openOrder(SeededOrder::completed);
    tap("Download Invoice");
    tap("Product Invoice");
    EXPECT_TRUE(sees("Product invoice downloaded successfully"));
    ASSERT_EQ(platform.fileOpener.opened.size(), 1);
    const QString path = platform.fileOpener.opened.front();
    EXPECT_TRUE(path.endsWith("/Product_Invoice_1052.pdf"));
    QFile file{path};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-1.4"));

    platform.fileOpener.result = FileOpener::Result::NoApplication;
    tap("Download Invoice");
    tap("Driver Invoice");
    EXPECT_TRUE(sees("Invoice saved. No app to open PDF files."));
    platform.fileOpener.result = FileOpener::Result::Failed;
    tap("Download Invoice");
    tap("Driver Invoice");
    EXPECT_TRUE(sees("Invoice saved to: " + platform.fileOpener.opened.back()));
    EXPECT_TRUE(platform.fileOpener.opened.back().endsWith("/Driver_Invoice_1052.pdf"));
}

TEST_F(OrdersJourney, AReceiptCompletesTheOrderAndReloadsTheList) {
    openOrder(SeededOrder::confirmed);
    const int loads = count("GET /api/orders");
    tap("Confirm");
    EXPECT_TRUE(sees("Order marked as received successfully!"));
    EXPECT_TRUE(sees("DONE"));
    EXPECT_TRUE(sees("Step 7 of 7"));
    EXPECT_FALSE(sees("Cancel Order"));
    EXPECT_EQ(count("GET /api/orders"), loads + 1);
    EXPECT_EQ(order(SeededOrder::confirmed)["status"], "completed");
    const QString refresh = "GET /api/orders/" + QString::number(SeededOrder::confirmed);
    const int refreshes = count(refresh);
    advance(2s);
    EXPECT_EQ(count(refresh), refreshes + 1) << "The sheet reads the order again two seconds after the receipt";
    EXPECT_TRUE(sees("DONE")) << "The refresh keeps the completed order";
}

TEST_F(OrdersJourney, ACancelledOrderIsClosedForGood) {
    openOrder(SeededOrder::awaitingTransfer);
    EXPECT_TRUE(sees("Time remaining to pay"));
    tap("Waiting for bank transfer...");
    EXPECT_TRUE(sees("DE89 3704 0044 0532 0130 00"));
    screenshot("order-transfer");
    tap("Close Sheet 2");
    tap("Cancel Order");
    tap("Keep Order");
    EXPECT_EQ(order(SeededOrder::awaitingTransfer)["status"], "waiting");
    tap("Cancel Order");
    tap("Cancel Order");
    EXPECT_TRUE(sees("Order closed successfully"));
    EXPECT_EQ(order(SeededOrder::awaitingTransfer)["status"], "cancelled");
}

TEST_F(OrdersJourney, AHiddenOrderStaysHiddenAfterARestart) {
    makeNewest(SeededOrder::completed);
    openOrdersPage();
    ASSERT_TRUE(sees("Order #1052"));
    drag(find("Order #1052"), {-200, 0});
    EXPECT_FALSE(sees("Order #1052"));
    start();
    tap("Orders", 0);
    EXPECT_TRUE(sees("Order #1042"));
    EXPECT_FALSE(sees("Order #1052"));

    // Signing out forgets what was hidden.
    tap("Account", 0);
    tap("Sign Out");
    tap("Log Out");
    const auto signIn = home().sessionFlow;
    signIn->usernameController.setText(sandbox::demoBuyer.username);
    signIn->passwordController.setText(sandbox::demoBuyer.password);
    await(signIn->login());
    advance(4s);
    tap("Orders", 0);
    EXPECT_TRUE(sees("Order #1052"));
}

TEST_F(OrdersJourney, APurchaseShowsUpAmongTheOrders) {
    market.buyer().cart = {{1, 0, 10}};
    openOrdersPage();
    const int loads = count("GET /api/orders");
    tap("Home", 0);
    tap("Shopping Cart");
    tap("Proceed to Checkout");
    advance(1s);
    tap("Continue to Payment");
    advance(1s);
    tap("Complete Order");
    advance(1s);
    tap("Done");
    tap("Orders", 0);
    EXPECT_GT(count("GET /api/orders"), loads) << "The list loads again once the purchase is complete";
    EXPECT_TRUE(sees("Order #1075")) << "Numbered after the seeded orders, which end at 1074";
}

TEST_F(OrdersJourney, ASyncTellsWhatItCheckedAndARateLimitIsAFailure) {
    openOrdersPage();
    tap("Syncing with Stripe...");
    EXPECT_TRUE(sees("Every payment status is up to date"));
    EXPECT_TRUE(sees("Total Checked:"));
    screenshot("orders-sync");
    EXPECT_TRUE(showsColour(find("OK"), blue, 100)) << "A blue button";
    tap("OK");
    server.script("GET /api/stripe/sync-order-statuses", {.reply = Reply::refusal(429, "Slow down")});
    tap("Syncing with Stripe...");
    EXPECT_TRUE(sees("Sync Failed"));
    EXPECT_TRUE(sees("Rate limited"));
    EXPECT_FALSE(sees("Sync Complete"));
}

TEST_F(OrdersJourney, TheListFiltersByMonthAndShowsOnlyAwaitedOrders) {
    openOrdersPage();
    tap("All Months");
    EXPECT_TRUE(isChecked("All Months"));
    EXPECT_TRUE(showsColour(find("All Months"), green)) << "The month shown has a green check";
    {
        const QWidget& heading = find("Select Month");
        EXPECT_GE(heading.height(), 28) << "A heading of 28";
        const QImage image = window().grab().toImage();
        const QPoint start = heading.mapTo(&window(), QPoint{});
        int inked = 0;
        for (int y = start.y(); y < start.y() + heading.height(); ++y) {
            for (int x = start.x() - 36; x < start.x(); ++x)
                inked += image.pixelColor(x, y).lightness() < 80;
        }
        EXPECT_GT(inked, 40) << "A calendar stands in front of it";
    }
    screenshot("orders-month");
    tap(monthDisplayName(monthKeyOf(QDate::currentDate().addMonths(-11))));
    EXPECT_TRUE(sees("Monthly Statistics"));
    EXPECT_TRUE(sees("No orders yet"));
    tap(monthDisplayName(monthKeyOf(QDate::currentDate().addMonths(-11))));
    tap("All Months");
    tap("Sort Orders");
    tap("Show Awaiting Only");
    QStringList listed;
    for (const OrdersIndex::Facts* facts : home().ordersTab->listedFacts())
        listed << facts->order["id"].textOr();
    EXPECT_TRUE(listed.contains("1062"));
    EXPECT_TRUE(listed.contains("1060")) << "A family shows whole when one member awaits";
    EXPECT_FALSE(listed.contains("1051"));
    tap("Sort Orders");
    EXPECT_TRUE(isChecked("Show Awaiting Only"));
    EXPECT_TRUE(showsColour(find("Show Awaiting Only"), orange)) << "Its check is orange, as are its icon and label";
    EXPECT_FALSE(sees("Enabled")) << "The check says it";
    EXPECT_TRUE(isChecked("Newest First"));
    EXPECT_TRUE(showsColour(find("Newest First"), green));
    {
        const QImage image = window().grab().toImage();
        const QWidget &above = find("By Status"), &below = find("Show Awaiting Only");
        const int x = below.mapTo(&window(), QPoint{below.width() / 2, 0}).x();
        bool isParted = false;
        for (int y = above.mapTo(&window(), QPoint{0, above.height()}).y(); y < below.mapTo(&window(), QPoint{}).y();
            ++y)
            isParted = isParted || std::abs(image.pixelColor(x, y).lightness() - 230) <= 4;
        EXPECT_TRUE(isParted) << "A thin line sets the filter apart from the sorts";
    }
    const QWidget& newest = find("Newest First");
    EXPECT_NE(window().grab().toImage().pixelColor(newest.mapTo(&window(), QPoint{8, newest.height() / 2})).rgb(),
        QColor{Colors::black}.rgb())
        << "The chosen sort is not drawn inverted";
    screenshot("orders-sort");
}

TEST_F(OrdersJourney, AMessageGoesToTheSellerOfTheOrderItWasWrittenFor) {
    openOrder(SeededOrder::confirmed);
    tap("Contact");
    tap("Contact Seller", 0);
    tap("Send Message", 0);
    tap("Send Message");
    EXPECT_TRUE(sees("Please enter a message"));
    type("Type your message...", "  Could you deliver before noon?  ");
    tap("Send Message");
    EXPECT_TRUE(sees("✅ Message sent successfully!"));
    const auto sent = server.requests("POST /api/messages/order/*");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/api/messages/order/1043");
    EXPECT_EQ(sent[0].json["message"], "Could you deliver before noon?");
    EXPECT_EQ(sent[0].json["recipientType"], "seller");
}

TEST_F(OrdersJourney, AFailedLoadIsRetried) {
    server.script("GET /api/orders", {.reply = Reply::refusal(500, "Down")});
    server.script("GET /api/orders", {.reply = Reply::refusal(500, "Down")});
    openOrdersPage();
    EXPECT_TRUE(sees("Error loading orders"));
    EXPECT_TRUE(sees("Exception: Server error (500). Please try again later."));
    tap("Retry");
    EXPECT_TRUE(sees("Total Statistics"));
}

TEST_F(OrdersJourney, TheOrderThatASplitLeftOpensInASheetOfItsOwn) {
    openOrdersPage();
    Json opened;
    const auto session = std::make_shared<OrderSession>(OrderSession::Options{
        .order = order(SeededOrder::splitParent),
        .numberFormat = "de",
        .openOrder = [&opened](Json order) { opened = std::move(order); },
    });
    session->attach({});
    const RemainderOrder remainder{
        .charge = {{"paid", true}, {"amount", 12.5}, {"method", "wallet"}},
        .order = order(SeededOrder::splitSecond),
        .unit = "t",
        .remainingQuantity = 6,
    };
    spawn(showRemainderOrderSheet(session, remainder));
    settle();
    EXPECT_TRUE(sees("$12,50 charged via Zelmoro Balance"));
    EXPECT_TRUE(sees("New order #1060.2"));
    EXPECT_TRUE(sees("6 t · Ready for auction or direct driver"));
    screenshot("order-remainder");
    tap("Open new order & find driver");
    EXPECT_EQ(opened["id"], SeededOrder::splitSecond);

    opened = nullptr;
    spawn(showRemainderOrderSheet(session, {.orderId = "1062", .unit = "t", .remainingQuantity = 6}));
    settle();
    EXPECT_FALSE(sees("charged via"));
    tap("Open order #1062");
    EXPECT_EQ(opened["status"], "pending");
}

TEST_F(OrdersJourney, ADeliveredOrderShowsWhereAndWhatItBrought) {
    openOrder(1051);
    EXPECT_TRUE(sees("Delivered"));
    tap("Delivery Information");
    EXPECT_TRUE(sees("Pappelallee 78"));
    EXPECT_TRUE(sees("10437 Berlin"));
    screenshot("order-delivery");
    tap("Close Sheet 2");
    tap("Order Items (4)");
    EXPECT_TRUE(sees("Qty: 1.20 t"));
    EXPECT_TRUE(sees("DAP"));
    EXPECT_TRUE(sees("Certificate Fee"));
    screenshot("order-items");
}

TEST_F(OrdersJourney, AnApprovedPurchaseSaysWhereToTransferAndACancelledOneOnlyThatItEnded) {
    openOrder(SeededOrder::approved);
    EXPECT_TRUE(sees("Payment Required"));
    EXPECT_TRUE(sees("CHASUS33"));
    EXPECT_TRUE(sees("Time remaining to pay"));
    screenshot("order-approval");

    press(Qt::Key_Escape);
    makeNewest(1053);
    tap("Refresh");
    tap("View Details", 0);
    EXPECT_TRUE(sees("Order Cancelled"));
    {
        // The badge stands 12 above the title: a circle of 72, whose box's corners are the card's, round a cross of 44.
        const QImage image = window().grab().toImage();
        const QWidget& title = find("Order Cancelled");
        const QPoint centre = title.mapTo(&window(), QPoint{title.width() / 2, -12 - 36});
        const auto near = [](QColor pixel, QColor colour) {
            return std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                + std::abs(pixel.blue() - colour.blue())
                < 12;
        };
        const QColor card = image.pixelColor(centre + QPoint{-60, 0});
        EXPECT_FALSE(near(image.pixelColor(centre + QPoint{-33, 0}), card)) << "The badge";
        EXPECT_TRUE(near(image.pixelColor(centre + QPoint{-26, -26}), card)) << "is round";
        std::vector<int> inked;
        for (int x = -36; x <= 36; ++x) {
            if (near(image.pixelColor(centre + QPoint{x, 0}), Colors::black))
                inked.push_back(x);
        }
        ASSERT_FALSE(inked.empty());
        EXPECT_GE(inked.back() - inked.front() + 1, 31) << "The cross is 44 wide, its circle three quarters of it";
    }
    EXPECT_FALSE(sees("Current Status"));
    screenshot("order-cancelled");
    tap("Close");
    EXPECT_FALSE(sees("Order Cancelled"));
}

TEST_F(OrdersJourney, AShippedOrderFollowsItsDriverOnTheLiveMap) {
    openOrder(1055);
    tap("Delivery Information");
    tap("Live Location");
    EXPECT_TRUE(sees("0s ago"));
    EXPECT_EQ(tabs(), (QStringList{"Sheet 1", "Sheet 2", "Sheet 3"})) << "The live map has no title of its own";
    EXPECT_EQ(count("GET /api/orders/1055/driver-location"), 1);
    EXPECT_EQ(count("GET /api/addresses"), 2) << "The delivery point is looked up among the saved addresses";
    screenshot("order-live-location");
}
