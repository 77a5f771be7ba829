#include "components/order_sheet/order_details_modal.h"
#include "journeys/journey.h"
#include "sandbox/order_seed.h"
#include "services/design/desktop_sheet_navigator.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "services/design/tilvana_desktop_layout.h"
#include "services/localization/app_localizations.h"
#include "toolkit/view/appearance.h"

#include <QLineEdit>
#include <QScrollBar>

namespace SeededOrder = sandbox::SeededOrder;
using sandbox::Script;

namespace {

constexpr char acceptBid[] = "POST /api/orders/*/auction/accept";
constexpr char shippingInfo[] = "GET /api/orders/*/auction/shipping-info/*";
constexpr char payShipping[] = "POST /api/kordano/orders/*/pay-shipping";

class TransportJourney : public Journey {
protected:
    Json& order(qint64 id) {
        for (Json& order : market.buyer().pastOrders) {
            if (order["id"] == id)
                return order;
        }
        throw std::out_of_range("No such order");
    }

    void openOrder(qint64 id, bool isSignedIn = false) {
        // The list shows the newest first.
        order(id).set("order_date", QDateTime::currentDateTime().addSecs(++m_openings * 60).toString(Qt::ISODate));
        if (isSignedIn) {
            tap("Orders", 0);
            tap("Refresh", 0);
        } else {
            startSignedIn();
            tap("Orders", 0);
        }
        tap("View Details", 0);
    }

    /// Starts the auction with the form as it stands, and lets the first bid come in.
    void startAuctionWithABid() {
        tap("Start Auction");
        EXPECT_TRUE(sees("Auction started! Drivers can now submit bids."));
        EXPECT_TRUE(sees("Waiting for Drivers..."));
        advance(5s);
        tap("Refresh");
        ASSERT_TRUE(sees("View 1 Driver"));
    }

    /// A new order of 20 t whose driver is accepted on 30 days' terms, up to the terms' explanation.
    void acceptADriverOnThirtyDaysTerms() {
        order(SeededOrder::transportNew).set("total_quantity", 20);
        openOrder(SeededOrder::transportNew);
        startAuctionWithABid();
        tap("View 1 Driver");
        tap("Accept Driver");
        tap("Net 30");
        tap("Accept Net 30 Terms");
    }
    /// The terms' business form, but for the postal code and the country.
    static constexpr std::pair<const char*, const char*> business[]{
        {"Enter your registered business name", "Tafelgrün Catering GmbH"},
        {"XX-XXXXXXX", "12-3456789"},
        {"accounting@company.com", "accounts@tafelgruen.example"},
        {"+1 (555) 123-4567", "+49 30 5557 0100"},
        {"Enter street name", "Pappelallee"},
        {"Enter city", "Berlin"},
    };

    /// From the terms' overview to a complete business form.
    void fillInTheBusiness() {
        tap("Continue");
        for (const auto& [hint, text] : business)
            type(hint, text);
        type("Enter postal code", "10437");
        type("Enter country", "Germany");
    }

    int accepted(qint64 id) { return market.acceptedBids[id]; }
    static QStringList tabs() {
        QStringList titles;
        for (const SheetEntry& entry : TilvanaDesktopSheetStackController::instance().entries())
            titles << entry.options.sheetTitle;
        return titles;
    }
    /// Brings the tab that shows the text to the front, as a user looking for it would; false when no tab shows it.
    bool selectTabShowing(const QString& text) {
        auto& stack = TilvanaDesktopSheetStackController::instance();
        const int front = stack.selectedIndex();
        for (int tab = 0; tab < std::ssize(stack.entries()); ++tab) {
            stack.select(tab);
            settle();
            if (sees(text))
                return true;
        }
        stack.select(front);
        settle();
        return false;
    }
    int charged(qint64 id) { return market.shippingCharges[id]; }

private:
    int m_openings = 0;
};

} // namespace

TEST_F(TransportJourney, AnAuctionGetsABidThatIsAcceptedWithASplitAndPaidWithTheSavedCard) {
    openOrder(SeededOrder::transportNew);
    ASSERT_TRUE(sees("Start Auction"));
    screenshot("transport-start");
    startAuctionWithABid();
    EXPECT_TRUE(sees("59:5"));
    advance(10s);
    EXPECT_TRUE(sees("59:4")) << "The countdown goes on by itself";
    screenshot("transport-active");

    tap("View 1 Driver");
    EXPECT_TRUE(sees("tomasz.k"));
    EXPECT_TRUE(sees("Recommended"));
    screenshot("transport-bids");
    tap("Accept Driver");

    // 30 t do not fit a 24 t truck: the rest goes to a new auction.
    ASSERT_TRUE(sees("Split & Release Remainder"));
    EXPECT_TRUE(sees("The remaining 6 t will be posted as a new auction for another driver."));
    screenshot("transport-split");
    tap("Split & Release Remainder");

    ASSERT_TRUE(sees("Pay Shipping Cost"));
    EXPECT_TRUE(sees("SAVED PAYMENT METHODS"));
    screenshot("transport-payment");
    server.script("POST /api/orders/*/send-invoice", {.delivery = Delivery::Held});
    tap("Pay $165.60");
    EXPECT_TRUE(sees("Driver Selected · $165.60 Shipping Paid (card)"));
    EXPECT_FALSE(sees("Shipping payment successful")) << "Only a real charge is reported";
    release();
    EXPECT_TRUE(sees("Invoice has been sent to your email")) << "Also once the order's sheet has closed";
    EXPECT_EQ(accepted(SeededOrder::transportNew), 1);
    EXPECT_EQ(charged(SeededOrder::transportNew), 1);
    EXPECT_EQ(market.buyer().orders.size(), 1u) << "The remainder became an order of its own";
    EXPECT_EQ(server.requests("POST /api/orders/*/send-invoice").size(), 1u);
}

// In a long language and large text the methods are more than the sheet shows, and its bar lies over their right edge.
TEST_F(TransportJourney, TheShippingPaymentMethodsKeepTheirCornersClearOfTheScrollBar) {
    order(SeededOrder::transportNew).set("total_quantity", 20);
    openOrder(SeededOrder::transportNew);
    startAuctionWithABid();
    tap("View 1 Driver");
    tap("Accept Driver");
    ASSERT_TRUE(sees("Pay Shipping Cost"));
    const auto restore = qScopeGuard([before = Appearance::current()] {
        setTextLocale("en");
        Appearance::apply(before);
    });
    setTextLocale("pl");
    // 1.5 is the text size "System" on a desktop of 144 dots per inch.
    Appearance::apply({.textScale = TilvanaDesktopLayout::desktopUiTextScaler(1.5)});
    settle();
    QWidget& first = find(texts().creditOrDebitCard());
    const QScrollBar* bar = nullptr;
    for (const QScrollBar* candidate : window().findChildren<QScrollBar*>()) {
        if (candidate->isVisible() && candidate->orientation() == Qt::Vertical
            && candidate->parentWidget()->isAncestorOf(&first))
            bar = candidate;
    }
    ASSERT_NE(bar, nullptr) << "The methods scroll";
    const int barLeft = bar->mapTo(&window(), QPoint{}).x();
    for (const QString& method : {texts().creditOrDebitCard(), texts().t("sepa_direct_debit"),
             texts().t("ach_direct_debit"), texts().t("wire_transfer"), texts().t("net_30"), texts().t("net_60")}) {
        const QWidget& row = find(method);
        EXPECT_LE(row.mapTo(&window(), QPoint{row.width(), 0}).x(), barLeft) << method.toStdString();
    }
    hover(first);
    screenshot("transport-payment-polish-large-text");
}

// An amount fills from the right: a digit typed in the middle shifts every digit, and the caret goes back to the end.
TEST_F(TransportJourney, AMaximumBidEditedInTheMiddleLeavesTheCaretAtItsEnd) {
    openOrder(SeededOrder::transportNew);
    tap("Max Bid Price");
    type("e.g. 150.00 $", "15000");
    QWidget& input = find("e.g. 150.00 $");
    auto* field = qobject_cast<QLineEdit*>(&input) ? qobject_cast<QLineEdit*>(&input) : input.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->text(), "150.00");
    for (int step = 0; step < 4; ++step)
        press(Qt::Key_Left);
    ASSERT_EQ(field->cursorPosition(), 2);
    press(Qt::Key_7);
    EXPECT_EQ(field->text(), "1,570.00");
    EXPECT_EQ(field->cursorPosition(), field->text().size());
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    press(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "157.00");
    EXPECT_EQ(field->cursorPosition(), field->text().size());
}

TEST_F(TransportJourney, AFormThatIsNotFilledInPaysNothing) {
    market.buyer().paymentMethods.clear();
    openOrder(SeededOrder::transportNew);
    startAuctionWithABid();
    tap("View 1 Driver");
    tap("Accept Driver");
    tap("Split & Release Remainder");
    advance(2s); // The saved methods are asked for once more.
    ASSERT_TRUE(sees("Pay Shipping Cost"));
    tap("Credit or Debit Card");
    tap("Pay $165.60");
    ASSERT_TRUE(sees("Card Payment"));
    screenshot("transport-card-form");
    QWidget& code = find("123");
    const auto* codeField =
        qobject_cast<QLineEdit*>(&code) ? qobject_cast<QLineEdit*>(&code) : code.findChild<QLineEdit*>();
    ASSERT_NE(codeField, nullptr);
    EXPECT_NE(codeField->echoMode(), QLineEdit::Normal) << "The security code is not shown";
    tap("Close");
    EXPECT_TRUE(server.requests(acceptBid).empty()) << "A closed form pays nothing";

    // The order was split already, and the rest of it fits the truck.
    tap("View 1 Driver");
    tap("Accept Driver");
    advance(2s);
    EXPECT_EQ(market.buyer().orders.size(), 1u);
    tap("Wire Transfer");
    tap("Pay $165.60");
    ASSERT_TRUE(sees("SWIFT/BIC Code"));
    tap("Pay $165.60");
    EXPECT_TRUE(sees("Please fill in all fields correctly"));
    EXPECT_TRUE(server.requests(acceptBid).empty());

    type("Account Holder Name", "Tafelgrün Catering");
    type("DEUTDEFF", "cobadeff");
    EXPECT_EQ(textOf("DEUTDEFF"), "COBADEFF");
    type("Account Number", "0532013000");
    server.script("POST /api/orders/*/send-invoice", {.delivery = Delivery::Held});
    tap("Pay $165.60");
    EXPECT_TRUE(sees("Driver tomasz.k accepted! Order confirmed.")) << "Nothing could be charged at acceptance";
    release();
    for (const auto& request : server.requests("*"))
        EXPECT_FALSE(request.body.contains("0532013000")) << "Bank details go nowhere";
}

TEST_F(TransportJourney, TheShippingGoesOnTermsOnceTheBusinessIsComplete) {
    acceptADriverOnThirtyDaysTerms();
    ASSERT_TRUE(sees("Late Payment Consequences"));
    EXPECT_TRUE(sees("Day 34"));
    EXPECT_EQ(tabs(), (QStringList{"Sheet 1", "Sheet 2"}));
    EXPECT_EQ(TilvanaDesktopSheetStackController::instance().entries().back().options.maxHeightShare, 0.95);
    screenshot("transport-terms");
    tap("Continue");
    tap("Submit & Continue");
    EXPECT_TRUE(sees("Please enter your business name"));
    for (const auto& [hint, text] : business)
        type(hint, text);
    tap("Submit & Continue");
    EXPECT_TRUE(sees("Please enter your postal code")) << "The city is asked before the postal code";
    type("Enter postal code", "10437");
    type("Enter country", "Germany");
    server.script("POST /api/orders/*/send-invoice", {.delivery = Delivery::Held});
    const auto charges = market.buyer().charges;
    tap("Submit & Continue");
    EXPECT_FALSE(sees("Business verified!")) << "Nothing was verified";
    EXPECT_TRUE(sees("Driver tomasz.k accepted! Order confirmed.")) << "The terms pay the shipping, not the card";
    release();
    EXPECT_EQ(accepted(SeededOrder::transportNew), 1);
    EXPECT_EQ(market.buyer().charges, charges) << "Nothing was taken";
    for (const auto& request : server.requests("*"))
        EXPECT_FALSE(request.body.contains("12-3456789")) << "The business's details stay in the form";
    const auto terms = server.requests(payShipping);
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(terms.front().json["payment_type"], "payment_30_days");

    // The order reads as on terms, afresh.
    OrvantaBottomSheet::closeAll();
    openOrder(SeededOrder::transportNew, true);
    const QDate due = Clock::now().date().addDays(30);
    EXPECT_TRUE(sees("Shipping Payment Deferred"));
    EXPECT_TRUE(sees(QString("Due on %1.%2.%3").arg(due.day()).arg(due.month()).arg(due.year())));
    EXPECT_FALSE(sees("Shipping Paid"));
    EXPECT_EQ(order(SeededOrder::transportNew)["shipping_payment_type"], "payment_30_days");
    screenshot("transport-terms-deferred");
}

// The terms sheet stays open and busy while the acceptance runs, and stays with what was typed when it is refused.
TEST_F(TransportJourney, TheTermsSheetWaitsForTheAcceptanceAndIsThereForAnotherAttempt) {
    acceptADriverOnThirtyDaysTerms();
    fillInTheBusiness();
    screenshot("transport-terms-form");

    // The terms are asked for before the acceptance. A reply lost before the backend granted them leaves the sheet,
    // and nothing is accepted.
    server.script(payShipping, {.reply = Reply::ok(), .delivery = Delivery::Dropped});
    tap("Submit & Continue");
    EXPECT_TRUE(sees("Your payment terms may have been granted")) << "The order read again does not have them";
    EXPECT_FALSE(sees("Payment failed")) << "A lost reply is no failed payment";
    EXPECT_TRUE(server.requests(acceptBid).empty());
    EXPECT_NE(order(SeededOrder::transportNew)["shipping_payment_status"], "deferred");
    ASSERT_TRUE(isEnabled("Submit & Continue"));

    // A reply that says no; a failure of the backend might have come after the charge.
    server.script(acceptBid, {.reply = Reply::refusal(402, "Card declined")});
    tap("Submit & Continue");
    EXPECT_TRUE(sees("Card declined"));
    ASSERT_EQ(tabs().back(), "Sheet 2") << "A refusal leaves the sheet to try again from";
    EXPECT_EQ(textOf("Enter city"), "Berlin");
    EXPECT_TRUE(isEnabled("Submit & Continue"));
    screenshot("transport-terms-refused");

    server.script(acceptBid, {.delivery = Delivery::Held});
    doubleTap("Submit & Continue");
    EXPECT_TRUE(selectTabShowing("Submit & Continue")) << "It waits for the acceptance";
    EXPECT_FALSE(isEnabled("Submit & Continue"));
    screenshot("transport-terms-submitting");
    tap("Submit & Continue");
    release();
    EXPECT_EQ(server.requests(acceptBid).size(), 2u) << "The refused one, then one more";
    EXPECT_EQ(server.requests(payShipping).size(), 2u) << "The lost one, then the one that was answered";
    EXPECT_EQ(accepted(SeededOrder::transportNew), 1);
    EXPECT_EQ(charged(SeededOrder::transportNew), 1);
    EXPECT_EQ(order(SeededOrder::transportNew)["shipping_payment_status"], "deferred");
    EXPECT_FALSE(selectTabShowing("Submit & Continue")) << "It closes once the driver is accepted";
}

// Terms that the backend granted although their reply was lost are read from the order, and the acceptance follows
// without asking for them a second time, which a backend may refuse as settled.
TEST_F(TransportJourney, TermsGrantedWithoutAnAnswerAreReadFromTheOrderAndTheAcceptanceFollows) {
    acceptADriverOnThirtyDaysTerms();
    fillInTheBusiness();
    server.script(payShipping, {.delivery = Delivery::Dropped});
    server.script(payShipping, {.reply = Reply::json({{"success", false}, {"error", "already_paid"}})});
    tap("Submit & Continue");
    EXPECT_EQ(server.requests(payShipping).size(), 1u);
    EXPECT_EQ(accepted(SeededOrder::transportNew), 1);
    EXPECT_EQ(order(SeededOrder::transportNew)["shipping_payment_status"], "deferred");
    EXPECT_FALSE(sees("Payment failed"));
    EXPECT_FALSE(selectTabShowing("Submit & Continue")) << "It closes once the driver is accepted";
}

// What the buyer typed for the terms stays as long as the order's sheet is open, whichever member it shows between.
TEST_F(TransportJourney, TheBusinessTypedForTermsStaysWhileTheOrderSheetIsOpen) {
    market.auctions[SeededOrder::splitFirst] = {
        Json{{"id", 801}, {"status", "active"},
            {"end_time", QDateTime::currentDateTime().addSecs(3600).toString(Qt::ISODate)}},
        {Json{{"id", 1}, {"driver_id", 77}, {"driver_username", "tomasz.k"}, {"bid_amount", 90.0}}},
        Clock::now(),
    };
    order(SeededOrder::splitFirst).set("status", "confirmed");
    openOrder(SeededOrder::splitFirst);
    const auto openTerms = [this] {
        tap("View 1 Driver");
        tap("Accept Driver");
        tap("Net 30");
        tap("Accept Net 30 Terms");
        tap("Continue");
    };
    openTerms();
    type("Enter your registered business name", "Tafelgrün Catering GmbH");
    tap("Sheet 1");
    tap("1060.2");
    ASSERT_FALSE(selectTabShowing("Submit & Continue"));
    tap("1060.1");
    openTerms();
    EXPECT_EQ(textOf("Enter your registered business name"), "Tafelgrün Catering GmbH");
    EXPECT_TRUE(server.requests(acceptBid).empty());
}

// The delivery sheet follows the shipping as the order's sheet does: a charge made from it shows there at once, and
// its button waits while the charge runs.
TEST_F(TransportJourney, TheDeliverySheetShowsAChargeMadeFromIt) {
    market.buyer().paymentDefaults.set("default_payment_shipping", "wallet");
    openOrder(SeededOrder::transportUnpaid);
    tap("Delivery Information");
    ASSERT_EQ(tabs().back(), "Sheet 2");
    ASSERT_TRUE(sees("Shipping Payment Required"));
    screenshot("delivery-shipping-required");

    server.script(payShipping, {.delivery = Delivery::Held});
    tap("Pay Driver Now $165.60");
    tap("Pay Driver Now · $165.60");
    ASSERT_EQ(tabs().back(), "Sheet 2");
    EXPECT_FALSE(isEnabled("Pay Driver Now $165.60")) << "The charge runs";
    screenshot("delivery-shipping-charging");
    release();
    EXPECT_TRUE(sees("Shipping Paid"));
    EXPECT_FALSE(sees("Shipping Payment Required"));
    EXPECT_FALSE(sees("Pay Driver Now $165.60")) << "A paid shipping has nothing to pay";
    EXPECT_EQ(charged(SeededOrder::transportUnpaid), 1);
    screenshot("delivery-shipping-paid");
}

TEST_F(TransportJourney, TheShippingIsPaidLaterFromTheWalletOnce) {
    market.buyer().paymentDefaults.set("default_payment_shipping", "wallet");
    const double balance = market.buyer().walletBalance;
    openOrder(SeededOrder::transportUnpaid);
    ASSERT_TRUE(sees("Shipping Payment Required"));
    screenshot("transport-completed");

    doubleTap("Pay Driver Now $165.60");
    EXPECT_EQ(findAll("Pay Driver Now · $165.60").size(), 1u) << "A double click opens one pay sheet";
    EXPECT_TRUE(sees("Zelmoro Wallet"));
    screenshot("transport-pay-later");
    doubleTap("Pay Driver Now · $165.60");
    EXPECT_TRUE(sees("💰 Paid from Zelmoro Wallet: $165.60 — Balance: $2334.40"));
    EXPECT_TRUE(sees("Shipping Paid"));
    EXPECT_EQ(charged(SeededOrder::transportUnpaid), 1);
    EXPECT_DOUBLE_EQ(market.buyer().walletBalance, balance - 165.6);
    EXPECT_FALSE(sees("Pay Driver Now $165.60")) << "A paid shipping has nothing to pay";
}

TEST_F(TransportJourney, AnAuctionThatOutlastsItsEndIsAskedForOnce) {
    const QDateTime start = Clock::now().addSecs(-90);
    sandbox::TransportAuction& running = market.auctions[SeededOrder::transportBidding];
    running.record.set("end_time", start.addSecs(80).toString("yyyy-MM-ddTHH:mm:ss"));
    running.record.set("winning_bid_id", running.bids.front()["id"]);
    openOrder(SeededOrder::transportBidding);
    ASSERT_TRUE(sees("Auction Ended"));
    EXPECT_TRUE(sees("Select a driver"));
    const size_t loads = server.requests("GET /api/orders/*/auction").size();
    advance(10s);
    EXPECT_EQ(server.requests("GET /api/orders/*/auction").size(), loads) << "Nothing is left to count down";
    tap("Refresh");
    EXPECT_EQ(server.requests("GET /api/orders/*/auction").size(), loads + 1);
}

TEST_F(TransportJourney, ADriverAssignedWithoutAnAuctionLocksTheStartAndTheSearch) {
    order(SeededOrder::transportNew) = order(SeededOrder::transportNew).merged({{"driver_id", 77}});
    openOrder(SeededOrder::transportNew);
    ASSERT_TRUE(sees("Awaiting Driver Response"));
    screenshot("transport-locked");
    for (const char* control : {"Start Auction", "Find Driver", "1h", "Disable"})
        EXPECT_FALSE(isEnabled(control)) << control;
    tap("Find Driver", 0);
    tap("Start Auction");
    EXPECT_TRUE(server.requests("GET /api/orders/*/available-drivers*").empty());
    EXPECT_TRUE(server.requests("POST /api/orders/*/auction").empty());
}

TEST_F(TransportJourney, TheAssistantPicksABidAndLeadsToAllOfThem) {
    openOrder(SeededOrder::transportNew);
    tap("Quibo AI – Select Best Driver");
    startAuctionWithABid();
    tap("Quibo AI – Select Best Driver");
    ASSERT_TRUE(sees("Quibo AI Recommendation"));
    EXPECT_TRUE(sees("Score: "));
    screenshot("transport-assistant");
    // The score stands out of its badge in either theme.
    const Appearance before = Appearance::current();
    for (const bool isDark : {false, true}) {
        Appearance::apply({isDark, before.textScale});
        settle();
        QWidget& score = *findAll("Score: 98.4").front();
        const QImage badge = window().grab(QRect(score.mapTo(&window(), QPoint()), score.size())).toImage();
        int lightest = 0;
        int darkest = 255;
        for (int y = 0; y < badge.height(); ++y) {
            for (int x = 0; x < badge.width(); ++x) {
                lightest = std::max(lightest, qGray(badge.pixel(x, y)));
                darkest = std::min(darkest, qGray(badge.pixel(x, y)));
            }
        }
        EXPECT_GT(lightest - darkest, 128) << (isDark ? "dark" : "light");
    }
    Appearance::apply(before);
    tap("View All Bids");
    EXPECT_TRUE(sees("Available Drivers"));
}

TEST_F(TransportJourney, AnAuctionIsCancelledAndAnExpiredOneReset) {
    openOrder(SeededOrder::transportBidding);
    ASSERT_TRUE(sees("Cancel driver request"));
    tap("Cancel driver request");
    EXPECT_TRUE(sees("Driver request cancelled"));
    EXPECT_TRUE(sees("Start Auction"));

    OrvantaBottomSheet::closeAll();
    openOrder(SeededOrder::transportExpired, true);
    ASSERT_TRUE(sees("Auction Expired"));
    screenshot("transport-expired");
    tap("Start New Auction");
    EXPECT_TRUE(sees("Auction reset. You can start a new auction."));
    EXPECT_TRUE(sees("Start Auction"));
}

TEST_F(TransportJourney, ADriverWhoseShippingTheSellerPaysIsConfirmedWithoutPayment) {
    order(SeededOrder::transportNew) =
        order(SeededOrder::transportNew).merged({{"incoterm", "dap"}, {"total_quantity", 20}});
    openOrder(SeededOrder::transportNew);
    startAuctionWithABid();
    tap("View 1 Driver");
    tap("Accept Driver");
    ASSERT_TRUE(sees("Confirm Driver Selection"));
    EXPECT_TRUE(sees("Incoterm: DAP"));
    EXPECT_TRUE(sees("Seller pays"));
    screenshot("transport-confirm-driver");
    tap("Confirm Driver");
    EXPECT_TRUE(sees("Driver tomasz.k accepted! Order confirmed."));
    EXPECT_EQ(accepted(SeededOrder::transportNew), 1);
    EXPECT_EQ(charged(SeededOrder::transportNew), 0);
}

TEST_F(TransportJourney, TheBuyerArrangesTheShippingHimselfOnceHeConfirms) {
    openOrder(SeededOrder::transportExpired);
    tap("Disable");
    ASSERT_TRUE(sees("Disable Kordano delivery for this order? Buyer and seller must arrange shipping themselves."));
    screenshot("transport-own-shipping");
    tap("Cancel");
    EXPECT_TRUE(server.requests("PATCH /api/orders/*/kordano").empty());
    tap("Disable");
    tap("Confirm");
    EXPECT_TRUE(sees("Kordano disabled. Please coordinate shipping with the seller."));
    EXPECT_FALSE(sees("Auction Expired")) << "The order has no transport section any more";
    EXPECT_EQ(order(SeededOrder::transportExpired)["kordano"], 0);
}

// A record that carries its number only as "order_id" is still given back to buyer and seller.
TEST_F(TransportJourney, AnOrderKnownByItsOrderIdArrangesItsOwnShipping) {
    startSignedIn();
    Json record = order(SeededOrder::transportNew);
    record.set("id", nullptr).set("order_id", SeededOrder::transportNew);
    const auto sheet = std::make_shared<OrderDetailsModal>(OrderSheetParameters{.order = record});
    spawn(OrvantaBottomSheet::show(sheet, {.sheetTitle = "Order"}));
    settle();
    tap("Disable");
    tap("Confirm");
    EXPECT_TRUE(sees("Kordano disabled. Please coordinate shipping with the seller."));
    ASSERT_EQ(server.requests("PATCH /api/orders/*/kordano").size(), 1u);
    EXPECT_EQ(server.requests("PATCH /api/orders/*/kordano").front().path, "/api/orders/1070/kordano");
}

// Paying later asks for the defaults and the saved methods together.
TEST_F(TransportJourney, PayingLaterLoadsTheDefaultsAndTheSavedMethodsTogether) {
    constexpr char defaults[] = "GET /api/wallet/defaults";
    constexpr char methods[] = "GET /api/stripe/payment-methods";
    market.buyer().paymentDefaults.set("default_payment_shipping", "wallet");
    openOrder(SeededOrder::transportUnpaid);
    server.clearRequests();
    server.script(defaults, {.delivery = Delivery::Held});
    server.script(methods, {.delivery = Delivery::Held});
    tap("Pay Driver Now $165.60");
    EXPECT_EQ(server.requests(defaults).size(), 1u);
    EXPECT_EQ(server.requests(methods).size(), 1u) << "Sent before the defaults answered";
    EXPECT_EQ(server.heldCount(), 2);
    release();
    EXPECT_TRUE(sees("Zelmoro Wallet")) << "The defaults still decide";
}

// A sheet opened for one member of a family acts on that member alone: it closes when the order sheet shows another.
// None of them is titled, so each is numbered after the tabs open; each is as high as its share of the window allows.
TEST_F(TransportJourney, TheSheetsOfAMemberCloseWhenTheSheetShowsAnother) {
    const Json bid{{"id", 1}, {"driver_id", 77}, {"driver_username", "tomasz.k"}, {"bid_amount", 90.0}};
    const struct {
        const char* status;
        Json keys;
        QStringList opens;
        const char* heading;
        double heightShare;
    } cases[] = {
        {"completed",
            {{"username", "demo"}, {"shipping_payment_status", "pending"}, {"shipping_cost", 90.0}, {"driver_id", 77},
                {"status", "accepted"}},
            {"Pay Driver Now $90.00"}, "Saved · tap below to pay", 0.6},
        {"completed", {}, {"Delivery Information"}, "Estimated Delivery", 1},
        {"completed", {}, {"Order Items (1)"}, "Qty: 800.00 kg", 1},
        {"active", {{"status", "confirmed"}}, {"View 1 Driver"}, "Available Drivers", 0.95},
        {"active", {{"status", "confirmed"}}, {"View 1 Driver", "Accept Driver"}, "Pay Shipping Cost", 0.9},
        {"active", {{"status", "confirmed"}}, {"View 1 Driver", "Accept Driver", "Credit or Debit Card", "Pay $90.00"},
            "Card Payment", 1},
    };
    startSignedIn();
    for (const auto& [status, keys, opens, heading, heightShare] : cases) {
        SCOPED_TRACE(heading);
        OrvantaBottomSheet::closeAll();
        order(SeededOrder::splitFirst) = order(SeededOrder::splitFirst).merged(keys);
        market.auctions[SeededOrder::splitFirst] = {
            Json{{"id", 801}, {"status", status}, {"accepted_bid_id", QString(status) == "active" ? Json() : Json(1)},
                {"end_time", QDateTime::currentDateTime().addSecs(3600).toString(Qt::ISODate)}},
            {bid},
            Clock::now(),
        };
        openOrder(SeededOrder::splitFirst, true);
        for (const QString& button : opens)
            tap(button);
        ASSERT_TRUE(sees(heading));
        ASSERT_EQ(tabs(), (QStringList{"Sheet 1", "Sheet 2"}));
        EXPECT_EQ(TilvanaDesktopSheetStackController::instance().entries().back().options.maxHeightShare, heightShare);
        tap("Sheet 1");
        tap("1060.2");
        EXPECT_EQ(tabs(), QStringList{"Sheet 1"}) << "It belongs to the member it was opened for";
        if (!opens.contains(heading))
            EXPECT_FALSE(sees(heading));
    }
    EXPECT_TRUE(server.requests(payShipping).empty());
    EXPECT_TRUE(server.requests(acceptBid).empty());
}

// What was opened for an order closes with the order's sheet: the loading sheet, which cannot be dismissed, too.
TEST_F(TransportJourney, WhatWasOpenedForAnOrderClosesWithItsSheet) {
    const auto closeOrderSheet = [this] {
        auto& stack = TilvanaDesktopSheetStackController::instance();
        stack.close(*stack.entries().front().sheet);
        settle();
    };
    order(SeededOrder::transportNew).set("total_quantity", 20);
    openOrder(SeededOrder::transportNew);
    startAuctionWithABid();
    tap("View 1 Driver");
    server.script("GET /api/stripe/payment-methods", {.delivery = Delivery::Held});
    tap("Accept Driver");
    ASSERT_EQ(tabs().size(), 2u) << "The order's sheet and the loading sheet";
    closeOrderSheet();
    EXPECT_TRUE(tabs().empty()) << "Also while the saved methods are still awaited";
    release();
    EXPECT_TRUE(tabs().empty());
    EXPECT_TRUE(server.requests(acceptBid).empty());

    // The same for the loading sheet of the acceptance itself.
    openOrder(SeededOrder::transportNew, true);
    tap("View 1 Driver");
    tap("Accept Driver");
    server.script(acceptBid, {.delivery = Delivery::Held});
    tap("Pay $165.60");
    ASSERT_EQ(tabs().size(), 2u);
    closeOrderSheet();
    EXPECT_TRUE(tabs().empty()) << "Also while the acceptance is still awaited";
    release();
    EXPECT_TRUE(tabs().empty());
    EXPECT_EQ(accepted(SeededOrder::transportNew), 1);

    advance(10s); // The list may load again.
    openOrder(SeededOrder::transportUnpaid, true);
    tap("Pay Driver Now $165.60");
    ASSERT_EQ(tabs().size(), 2u) << "The order's sheet and the pay sheet";
    closeOrderSheet();
    EXPECT_TRUE(tabs().empty());
    EXPECT_TRUE(server.requests(payShipping).empty());
}

// The backend splits the order at an acceptance and then says no. The buyer accepts the driver again in the same sheet:
// the order, read afresh first, has been split, so it is not split a second time.
TEST_F(TransportJourney, ASplitRefusedAfterItWasMadeIsNotMadeAgain) {
    constexpr char splitOrder[] = "POST /api/auctions/*/split-order";
    order(SeededOrder::transportNew).set("total_quantity", 30);
    openOrder(SeededOrder::transportNew);
    startAuctionWithABid();
    tap("View 1 Driver");
    server.script(splitOrder, {.reply = Reply::refusal(409, "Not splittable now"), .runsRoute = true});
    tap("Accept Driver");
    ASSERT_TRUE(sees("Split & Release Remainder"));
    tap("Split & Release Remainder");
    EXPECT_TRUE(sees("Not splittable now"));
    if (!sees("Accept Driver"))
        tap("View 1 Driver");
    tap("Accept Driver");
    if (sees("Split & Release Remainder"))
        tap("Split & Release Remainder");
    EXPECT_EQ(server.requests(splitOrder).size(), 1u);
    const auto remainders = std::ranges::count_if(market.buyer().orders,
        [](const Json& each) { return each["parent_order_id"] == Json(SeededOrder::transportNew); });
    EXPECT_EQ(remainders, 1) << "One order for what does not fit";
    EXPECT_EQ(order(SeededOrder::transportNew)["total_quantity"], Json(24.0)) << "The driver's part, cut once";
}

// A shipping that is being charged, or is settled, charges nothing more: its button waits meanwhile.
TEST_F(TransportJourney, AShippingBeingChargedOrSettledChargesNothingMore) {
    market.buyer().paymentDefaults.set("default_payment_shipping", "wallet");
    openOrder(SeededOrder::transportUnpaid);
    server.script(payShipping, {.delivery = Delivery::Held});
    tap("Pay Driver Now $165.60");
    tap("Pay Driver Now · $165.60");
    EXPECT_FALSE(isEnabled("Pay Driver Now $165.60")) << "The charge runs";
    tap("Pay Driver Now $165.60");
    EXPECT_TRUE(tabs().size() == 1u) << "No second pay sheet";
    release();
    EXPECT_EQ(server.requests(payShipping).size(), 1u);
    EXPECT_FALSE(sees("Pay Driver Now $165.60"));

    for (const auto& [status, title] :
        {std::pair{"deferred", "Shipping Payment Deferred"}, {"paid", "Shipping Paid"}}) {
        SCOPED_TRACE(status);
        order(SeededOrder::transportUnpaid).set("shipping_payment_status", status);
        OrvantaBottomSheet::closeAll();
        openOrder(SeededOrder::transportUnpaid, true);
        ASSERT_TRUE(sees(title));
        EXPECT_FALSE(sees("Pay Driver Now $165.60")) << "A settled shipping has nothing to pay";
    }
    EXPECT_EQ(server.requests(payShipping).size(), 1u);

    // The order that the sandbox seeds with its shipping on terms shows the same.
    OrvantaBottomSheet::closeAll();
    openOrder(SeededOrder::transportDeferred, true);
    EXPECT_TRUE(sees("Shipping Payment Deferred"));
    EXPECT_FALSE(sees("Pay Driver Now $165.60"));
    screenshot("transport-deferred");
}

// Each request of an acceptance and of a later charge fails, is refused, is lost or is held while the sheets close,
// and each paying button is clicked twice; the buyer then tries again. The backend ends with at most one acceptance
// and one charge, and the buyer is told each time.
TEST_F(TransportJourney, NoRoadChargesTwice) {
    enum class Road {
        Acceptance, ///< 20 t fit the truck, and the saved card pays at acceptance.
        Split,      ///< 30 t do not: the order is split first.
        NewCard,    ///< A card typed in pays at acceptance.
        NewAccount, ///< So does a bank account typed in for a wire.
        Later,      ///< The acceptance charges nothing; the shipping is paid later from the wallet.
    };
    constexpr char savedMethods[] = "GET /api/stripe/payment-methods";
    constexpr char splitOrder[] = "POST /api/auctions/*/split-order";
    constexpr char defaults[] = "GET /api/wallet/defaults";
    const Script refused{.reply = Reply::refusal(500, "Down for a moment")};
    const Script dropped{.delivery = Delivery::Dropped};
    const Script held{.delivery = Delivery::Held};
    // Sending it again could charge twice, so only the order, read again, tells: what it shows replaces the doubt,
    // which stays beside what is offered again when it shows the charge still owed.
    const char* const inDoubt = "Your payment may have gone through";
    const char* const shownPaid = "Shipping Paid";
    const char* const splitInDoubt = "The split may have been made";
    const struct {
        Road road;
        const char* request;
        Script script;
        const char* message;
    } cases[] = {
        {Road::Acceptance, shippingInfo, dropped, "Driver Selected"},
        {Road::Acceptance, shippingInfo, refused, "Driver Selected"},
        {Road::Acceptance, savedMethods, refused, "Driver Selected"},
        {Road::Acceptance, acceptBid, dropped, shownPaid},
        {Road::Acceptance, acceptBid, refused, inDoubt},
        {Road::Acceptance, acceptBid, held, "Driver Selected"},
        {Road::Split, "", {}, "Driver Selected"},
        {Road::Split, splitOrder, {.reply = Reply::refusal(409, "Not splittable now")}, "Not splittable now"},
        // A split that got no finished answer may have been made: it is never made a second time by itself.
        {Road::Split, splitOrder, refused, splitInDoubt},
        // The backend made this one before its reply was lost: the read of the order shows it, told as done.
        {Road::Split, splitOrder, dropped, "Split successful!"},
        {Road::Split, splitOrder, {.reply = Reply::json({{"message", "Accepted for processing"}}, 202)}, splitInDoubt},
        {Road::Split, acceptBid, held, "Driver Selected"},
        {Road::NewCard, acceptBid, held, "Driver Selected"},
        {Road::NewAccount, acceptBid, dropped, shownPaid},
        {Road::Later, defaults, refused, "Shipping paid:"},
        {Road::Later, payShipping, dropped, shownPaid},
        {Road::Later, payShipping, refused, inDoubt},
        {Road::Later, payShipping, held, "Paid from Zelmoro Wallet"},
    };
    startSignedIn();
    const Json::Array seededOrders = market.buyer().orders;
    const double balance = market.buyer().walletBalance;
    for (const auto& [road, request, script, message] : cases) {
        const bool isHeld = script.delivery == Delivery::Held;
        SCOPED_TRACE(testing::Message() << int(road) << ' ' << request << ' ' << message);
        const bool isLater = road == Road::Later;
        market.auctions.erase(SeededOrder::transportNew);
        market.acceptedBids.clear();
        market.shippingCharges.clear();
        market.buyer().orders = seededOrders;
        market.buyer().walletBalance = balance;
        server.clearRequests();
        order(SeededOrder::transportNew) =
            order(SeededOrder::transportNew)
                .merged({{"status", "confirmed"}, {"total_quantity", road == Road::Split ? 30 : 20},
                    {"charge_on_acceptance", !isLater}})
                .remove("shipping_payment_status")
                .remove("driver_id");
        market.buyer().paymentDefaults.set("default_payment_shipping", isLater ? "wallet" : "card");
        server.clearScripts();
        // The invoice's own banner would stand in place of the one that reports the acceptance.
        for (int attempt = 0; attempt < 2; ++attempt)
            server.script("POST /api/orders/*/send-invoice", {.reply = Reply::refusal(503, "Later")});
        OrvantaBottomSheet::closeAll();
        advance(10s); // The list may load again.
        openOrder(SeededOrder::transportNew, true);
        startAuctionWithABid();
        tap("View 1 Driver");
        if (!isLater && *request)
            server.script(request, script);
        tap("Accept Driver");
        if (road == Road::Split) {
            ASSERT_TRUE(sees("Split & Release Remainder"));
            doubleTap("Split & Release Remainder");
        }
        if (road == Road::NewCard) {
            tap("Credit or Debit Card");
            doubleTap("Pay $165.60");
            ASSERT_EQ(findAll("Card Payment").size(), 1u) << "A double click opens one form";
            type("1234 5678 9012 3456", "4242424242424242");
            type("MM/YY", "1230");
            type("123", "123");
            type("Alex Sample", "Lena Fischer");
        }
        if (road == Road::NewAccount) {
            tap("Wire Transfer");
            doubleTap("Pay $165.60");
            ASSERT_EQ(findAll("SWIFT/BIC Code").size(), 1u) << "A double click opens one form";
            type("Account Holder Name", "Tafelgrün Catering");
            type("DEUTDEFF", "COBADEFF");
            type("Account Number", "0532013000");
        }
        if (sees("Pay $165.60"))
            doubleTap("Pay $165.60");
        if (isLater) {
            OrvantaBottomSheet::closeAll();
            openOrder(SeededOrder::transportNew, true);
            server.script(request, script);
            doubleTap("Pay Driver Now $165.60");
            doubleTap("Pay Driver Now · $165.60");
        }
        if (isHeld)
            OrvantaBottomSheet::closeAll();
        release();
        EXPECT_TRUE(sees(message)) << "The buyer is told, also once the sheets have closed";
        if (QString(request) == acceptBid && !isHeld)
            EXPECT_TRUE(server.requests("POST /api/orders/*/send-invoice").empty())
                << "Only an accepted bid is invoiced";

        // And again, on a sheet opened anew.
        OrvantaBottomSheet::closeAll();
        openOrder(SeededOrder::transportNew, true);
        if (sees("View 1 Driver")) {
            tap("View 1 Driver");
            tap("Accept Driver");
            if (sees("Split & Release Remainder"))
                tap("Split & Release Remainder");
            if (sees("Pay $165.60"))
                tap("Pay $165.60");
            EXPECT_TRUE(sees("A bid has already been accepted for this order") || sees("Driver Selected"));
        }
        if (sees("Pay Driver Now $165.60")) {
            tap("Pay Driver Now $165.60");
            tap("Pay Driver Now · $165.60");
            EXPECT_TRUE(sees("The shipping is paid already") || sees("Paid from Zelmoro Wallet")
                || sees("Shipping paid:"));
        }
        EXPECT_EQ(accepted(SeededOrder::transportNew), 1);
        EXPECT_EQ(charged(SeededOrder::transportNew), 1);
        if (road == Road::Split) {
            const auto remainders = std::ranges::count_if(market.buyer().orders,
                [](const Json& each) { return each["parent_order_id"] == Json(SeededOrder::transportNew); });
            EXPECT_EQ(remainders, 1) << "One order for what does not fit";
            EXPECT_EQ(order(SeededOrder::transportNew)["total_quantity"], Json(24.0)) << "The driver's part, cut once";
        }
    }
}
