#include "components/transport/auction_rules.h"

#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

const QDateTime noon{QDate(2026, 3, 5), QTime(12, 0)};

Json auctionEnding(const QDateTime& end, const char* status = "active") {
    return {{"id", 7}, {"status", status}, {"end_time", end.toString("yyyy-MM-ddTHH:mm:ss")}};
}

const Json delivery{{"kordano", 1}, {"status", "confirmed"}};

Json bidsFrom(std::initializer_list<Json> bids) {
    return Json::Array(bids);
}

} // namespace

TEST(AuctionRules, TheViewFollowsFromOrderAuctionAndTime) {
    const Json withDriver = delivery.merged({{"driver_id", 77}});
    const Json ended = auctionEnding(noon.addSecs(-60));
    const Json running = auctionEnding(noon.addSecs(600));
    const struct {
        Json order;
        Json auction;
        bool isLoading;
        AuctionViewKind kind;
    } cases[] = {
        {delivery, running, true, AuctionViewKind::Loading},
        {delivery, {}, false, AuctionViewKind::Start},
        {delivery, running, false, AuctionViewKind::Active},
        {delivery, ended, false, AuctionViewKind::Expired},
        {withDriver, ended, false, AuctionViewKind::Active},
        {delivery, Json(ended).set("winning_bid_id", 3), false, AuctionViewKind::Active},
        {delivery, auctionEnding(noon.addSecs(600), "completed").set("winning_bid_id", 3), false,
            AuctionViewKind::Completed},
        {delivery, auctionEnding(noon.addSecs(600), "completed"), false, AuctionViewKind::Expired},
        {withDriver, auctionEnding(noon.addSecs(600), "closed"), false, AuctionViewKind::Completed},
        // Only "active" exactly is a running auction.
        {delivery, auctionEnding(noon.addSecs(600), "Active"), false, AuctionViewKind::Expired},
        // Without a readable end an auction has not ended.
        {delivery, Json{{"status", "active"}, {"end_time", "soon"}}, false, AuctionViewKind::Active},
    };
    for (const auto& [order, auction, isLoading, kind] : cases)
        EXPECT_EQ(auctionViewKind(order, auction, isLoading, noon), kind) << auction.dump().constData();
}

TEST(AuctionRules, TheCountdownCountsWholeMinutes) {
    EXPECT_EQ(countdownText(auctionEnding(noon.addSecs(2 * 3600 + 5)), noon), "120:05");
    EXPECT_EQ(countdownText(auctionEnding(noon.addSecs(59)), noon), "0:59");
    EXPECT_EQ(countdownText(auctionEnding(noon.addSecs(-30)), noon), "0:00");
    EXPECT_EQ(countdownText(Json{{"end_time", "tomorrow"}}, noon), "0:00");
}

TEST(AuctionRules, OnlyOrdersUnderWayLoadAnAuction) {
    const struct {
        Json order;
        bool loads;
    } cases[] = {
        {delivery, true},
        {delivery.merged({{"status", "pending"}}), false},
        {delivery.merged({{"status", "pending"}, {"payment_method_type", "payment_30_days"}}), true},
        {delivery.merged({{"status", "awaiting"}}), false},
        {delivery.merged({{"status", "buyer_check_in"}}), false},
        {delivery.merged({{"kordano", "0"}}), false},
        {delivery.merged({{"kordano", false}}), false},
        {delivery.merged({{"kordano", ""}}), false},
    };
    for (const auto& [order, loads] : cases)
        EXPECT_EQ(loadsAuction(order), loads) << order.dump().constData();
}

TEST(AuctionRules, ADirectRequestOrAnAssignedDriverLocksTheStart) {
    const Json assigned = delivery.merged({{"driver_id", 77}, {"status", "paid"}});
    EXPECT_TRUE(isTransportLocked(assigned, false));
    EXPECT_FALSE(isTransportLocked(assigned.merged({{"auction_status", "completed"}}), false));
    EXPECT_TRUE(isTransportLocked(assigned.merged({{"auction_status", "direct_assigned"}}), false));
    EXPECT_FALSE(isTransportLocked(delivery, false));
    EXPECT_TRUE(isTransportLocked(delivery, true));
}

TEST(AuctionRules, ADriverAskedDirectlyIsConfirmedOnceTheGoodsMove) {
    const Json assigned = delivery.merged({{"driver_id", 77}});
    const Json direct = assigned.merged({{"auction_status", "direct_assigned"}, {"status", "pending"}});
    const struct {
        Json order;
        bool isDirectRequested;
        bool isConfirmed;
    } cases[] = {
        {assigned, false, true},
        // An assigned driver without an auction status locks the start form, but was not asked directly.
        {assigned.merged({{"status", "paid"}}), false, true},
        {direct, false, false},
        {direct.merged({{"status", "picked_up"}}), false, true},
        {assigned, true, false},
        {assigned.merged({{"status", "completed"}}), true, true},
    };
    for (const auto& [order, isDirectRequested, isConfirmed] : cases)
        EXPECT_EQ(isDriverConfirmed(order, isDirectRequested), isConfirmed) << order.dump().constData();
}

TEST(AuctionRules, AmountsReadLooselyAndShowTwoDecimals) {
    const std::pair<Json, QString> cases[] = {
        {12.5, "12.50"}, {"12.5", "12.50"}, {"abc", "0.00"}, {Json(), "0.00"}, {true, "0.00"}, {120, "120.00"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(parseBidAmount(value), shown) << value.dump().constData();
}

TEST(AuctionRules, BidsSortByEachKeyAndTurnAround) {
    const Json::Array bids =
        bidsFrom({
                     Json{{"id", 1}, {"bid_amount", 150}, {"avg_rating", 4.1}, {"completed_deliveries", 10}},
                     Json{{"id", 2}, {"bid_amount", "abc"}, {"rating", 4.9}, {"total_deliveries", 300}},
                     Json{{"id", 3}, {"bid_amount", 90.5}, {"avg_rating", 3.0}},
                 })
            .items();
    const auto ids = [](const Json::Array& sorted) {
        QList<qint64> order;
        for (const Json& bid : sorted)
            order << bid["id"].toInteger().value_or(0);
        return order;
    };
    EXPECT_EQ(ids(sortedBids(bids, BidSort::Price, true)), (QList<qint64>{2, 3, 1}));
    EXPECT_EQ(ids(sortedBids(bids, BidSort::Price, false)), (QList<qint64>{1, 3, 2}));
    EXPECT_EQ(ids(sortedBids(bids, BidSort::Rating, false)), (QList<qint64>{2, 1, 3}));
    EXPECT_EQ(ids(sortedBids(bids, BidSort::Deliveries, false)), (QList<qint64>{2, 1, 3}));

    EXPECT_EQ(nextSort(BidSort::Price, true, BidSort::Rating), std::pair(BidSort::Rating, false));
    EXPECT_EQ(nextSort(BidSort::Rating, false, BidSort::Rating), std::pair(BidSort::Rating, true));
    EXPECT_EQ(nextSort(BidSort::Rating, true, BidSort::Price), std::pair(BidSort::Price, true));
}

TEST(AuctionRules, TheOfferedSectionScalesTheCapacity) {
    const Json order{{"total_quantity", 30}, {"quantity_unit", "t"}};
    const Json truck{{"payload_capacity", 24000}, {"payload_unit", "kg"}};
    const auto halves = Json::Array{Json{{"percentage", 50}}, Json{{"percentage", 50}}};
    const struct {
        Json bid;
        std::optional<SuggestedSplit> split;
    } cases[] = {
        {truck, SuggestedSplit{24, 6, "t"}},
        {truck.merged({{"vehicle_sections", Json::Array{Json{{"percentage", 50}}}}, {"section_index", 0}}),
            SuggestedSplit{12, 18, "t"}},
        {truck.merged({{"vehicle_sections", halves}, {"section_index", 2}}), SuggestedSplit{24, 6, "t"}},
        {truck.merged({{"vehicle_sections", QString{Json(halves).dump()}}, {"section_index", 1}}),
            SuggestedSplit{12, 18, "t"}},
        // A section without a share, or an index below the list, leaves the vehicle whole.
        {truck.merged({{"vehicle_sections", Json::Array{Json::object()}}}), SuggestedSplit{24, 6, "t"}},
        {truck.merged({{"vehicle_sections", halves}, {"section_index", -1}}), SuggestedSplit{24, 6, "t"}},
        {Json{{"payload_capacity", 40}, {"payload_unit", "t"}}, std::nullopt},
        {Json{{"payload_capacity", 24000}}, std::nullopt},
    };
    for (const auto& [bid, split] : cases)
        EXPECT_EQ(suggestedSplitForBid(order, bid), split) << bid.dump().constData();
    EXPECT_EQ(suggestedSplitForBid(Json{{"total_quantity", 10}, {"quantity_unit", "m³"}}, truck), std::nullopt);
}

TEST(AuctionRules, AmountsFillFromTheRight) {
    const std::pair<const char*, const char*> cases[] = {
        {"5", "0.05"},
        {"123456", "1,234.56"},
        {"0", "0.00"},
        {"1234567890", "12,345,678.90"},
        {"12345678901", "12,345,678.90"},
        {"1,234.5", "123.45"},
        {"", ""},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(formatCurrencyRtl(typed), shown) << typed;
    EXPECT_EQ(parseTypedAmount("150.00"), 150.0);
    EXPECT_EQ(parseTypedAmount("1,234.56"), 1234.56);
    EXPECT_EQ(parseTypedAmount(""), std::nullopt);
}

TEST(AuctionRules, DurationsAreChipsOrFiveToOneHundredEightyMinutes) {
    EXPECT_EQ(durationChipLabel(15), "15m");
    EXPECT_EQ(durationChipLabel(60), "1h");
    EXPECT_EQ(durationChipLabel(120), "2h");
    EXPECT_EQ(validCustomDuration("45"), 45);
    EXPECT_EQ(validCustomDuration("200"), std::nullopt);
    EXPECT_EQ(validCustomDuration("4"), std::nullopt);
    EXPECT_EQ(validCustomDuration("abc"), std::nullopt);
}
