#pragma once

#include "journeys/sign_in_journey.h"
#include "services/design/desktop_sheet_navigator.h"
#include "toolkit/http.h"

#include <QDateTime>

#include <span>

/// A control of the order's sheets, and whether they offer it: a button that starts it, enabled.
struct OfferedControl {
    const char* name;
    std::function<bool()> isOffered;
};

/// What a request can be while it holds every control of its order: under way, or ended with an answer that leaves
/// its outcome open, before the backend did the work.
struct RequestState {
    const char* name;
    sandbox::Script script;
    bool isInFlight = false;
};
inline const std::vector<RequestState>& requestStatesInFlightOrInDoubt() {
    static const std::vector<RequestState> states{
        {"in flight", {.delivery = Delivery::Pending}, true},
        {"lost", {.reply = Reply::ok(), .delivery = Delivery::Dropped}},
        {"500", {.reply = Reply::refusal(500, "Internal")}},
        {"202 before the work", {.reply = Reply::json({{"message", "Accepted for processing"}}, 202)}},
        {"204 before the work", {.reply = Reply{204, "", "application/json"}}},
        {"a redirect", {.reply = Reply::json({{"message", "Moved"}}, 307)}},
        {"cut", {.reply = Reply::ok(), .delivery = Delivery::Truncated}},
        {"late, past the deadline", {.reply = Reply::ok(), .delivery = Delivery::Held}},
    };
    return states;
}

/// What the journeys of an order's money share: the order as the backend holds it, the order sheet opened as the buyer
/// opens it, and the sheets that it opens in turn.
class OrderMoneyJourney : public SignInJourney {
protected:
    static Json& orderOf(sandbox::Account& account, qint64 id) {
        for (Json::Array* orders : {&account.pastOrders, &account.orders}) {
            for (Json& order : *orders) {
                if (order["id"] == id)
                    return order;
            }
        }
        throw std::out_of_range("No such order");
    }
    Json& order(qint64 id) { return orderOf(market.buyer(), id); }

    /// As the buyer does: the order comes first in the list, which is loaded again.
    void openFromList(qint64 id) {
        order(id).set("order_date", QDateTime::currentDateTime().addSecs(++m_openings * 60).toString(Qt::ISODate));
        advance(10s); // The list may load again.
        tap("Refresh", 0);
        tap("View Details", 0);
    }

    /// A reply held past its deadline comes after it.
    void letALateReplyCome(const sandbox::Script& script) {
        if (script.delivery == Delivery::Held) {
            advance(Http::exchangeLimit);
            release();
        }
    }

    /// The names of those offered now.
    static std::vector<std::string> offeredOf(std::span<const OfferedControl> controls) {
        std::vector<std::string> names;
        for (const auto& [name, isOffered] : controls) {
            if (isOffered())
                names.emplace_back(name);
        }
        return names;
    }
    static void expectNoneOffered(std::span<const OfferedControl> controls, const std::string& why) {
        for (const auto& [name, isOffered] : controls) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(isOffered()) << why;
        }
    }

    /// The same buyer signs out, signs in again and opens the order anew from its list.
    void signInAgainAndOpen(qint64 id) {
        signOut();
        signInAs(sandbox::demoBuyer);
        tap("Orders", 0);
        openFromList(id);
    }

    int count(const QString& pattern) const { return static_cast<int>(server.requests(pattern).size()); }

    static TilvanaDesktopSheetStackController& stack() { return TilvanaDesktopSheetStackController::instance(); }
    static int tabCount() { return static_cast<int>(stack().entries().size()); }
    /// Closes what opened above the first `tabs` tabs.
    void closeTabsAbove(int tabs) {
        while (tabCount() > tabs) {
            stack().close(*stack().entries().back().sheet);
            settle();
        }
    }

    /// Opens what `open` taps, reads `button` there, and closes again what it opened, back to the tab in front.
    bool offersIn(const std::function<void()>& open, const QString& button) {
        const int tabs = tabCount();
        const int front = stack().selectedIndex();
        open();
        const bool isOffered = tabCount() > tabs && sees(button) && isEnabled(button);
        closeTabsAbove(tabs);
        stack().select(front);
        settle();
        return isOffered;
    }

    /// The direct search for a driver, which a locked transport does not offer.
    void showDriverSearch() {
        if (!sees("Required wagon") && sees("Find Driver") && isEnabled("Find Driver"))
            tap("Find Driver", 0);
    }

    /// A confirmed order whose auction runs with one bid, of tomasz.k for $90.00.
    void seedOpenBid(qint64 id) {
        order(id).set("status", "confirmed");
        market.auctions[id] = {
            Json{{"id", 801}, {"status", "active"},
                {"end_time", QDateTime::currentDateTime().addSecs(3600).toString(Qt::ISODate)}},
            {Json{{"id", 1}, {"driver_id", 77}, {"driver_username", "tomasz.k"}, {"bid_amount", 90.0}}},
            Clock::now(),
        };
    }

    /// An order whose bid of tomasz.k was accepted and whose shipping of $90.00 is still owed, to be paid from the
    /// wallet by "Pay Driver Now".
    void seedShippingOwedFromTheWallet(qint64 id) {
        order(id) =
            order(id).merged({{"username", sandbox::demoBuyer.username}, {"status", "accepted"}, {"driver_id", 77},
                {"driver_username", "tomasz.k"}, {"shipping_payment_status", "pending"}, {"shipping_cost", 90.0}});
        market.auctions[id] = {
            Json{{"id", 801}, {"status", "completed"}, {"accepted_bid_id", 1}},
            {Json{{"id", 1}, {"driver_id", 77}, {"driver_username", "tomasz.k"}, {"bid_amount", 90.0}}},
            Clock::now(),
        };
        market.buyer().paymentDefaults.set("default_payment_shipping", "wallet");
    }

    /// From the order sheet that offers one bid, as far as the terms sheet's Submit: the bid accepted on 30 days'
    /// terms, for a business that is filled in whole.
    void askForTermsOnTheBid() {
        tap("View 1 Driver");
        tap("Accept Driver");
        tap("Net 30");
        tap("Accept Net 30 Terms");
        tap("Continue");
        for (const auto& [hint, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"Enter your registered business name", "Tafelgrün Catering GmbH"}, {"XX-XXXXXXX", "12-3456789"},
                 {"accounting@company.com", "accounts@tafelgruen.example"}, {"+1 (555) 123-4567", "+49 30 5557 0100"},
                 {"Enter street name", "Pappelallee"}, {"Enter city", "Berlin"}, {"Enter postal code", "10437"},
                 {"Enter country", "Germany"}})
            type(hint, text);
    }

    /// The driver search of the grain order as far as the split of its rest: lena.grain's vehicle takes 24 t of the
    /// 30, and the capacity check offers to release the remainder as an order of its own.
    void reachTheSplitOfLenasLoad() {
        showDriverSearch();
        tap("@lena.grain", 0);
        if (sees("Vehicle Capacity Check"))
            tap("Split & Release Remainder");
    }

    /// The Refresh button of the notice that says `text`, which asks to have the order read again, scrolled into
    /// view with it.
    QWidget& refreshOfNotice(const QString& text) {
        QWidget& notice = find(text);
        scrollIntoView(notice);
        settle();
        const int noticeTop = notice.mapTo(&window(), QPoint{}).y();
        for (QWidget* button : findAll("Refresh")) {
            if (button->mapTo(&window(), QPoint{}).y() > noticeTop) {
                scrollIntoView(*button);
                settle();
                return *button;
            }
        }
        throw std::out_of_range("No Refresh under the notice");
    }

private:
    int m_openings = 0;
};
