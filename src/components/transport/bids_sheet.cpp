#include "components/money/charge_doubt_view.h"
#include "components/orders/order_rules.h"
#include "components/orders/order_sheet_style.h"
#include "components/transport/transport_auction.h"
#include "components/transport/transport_sheets.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/picture_view.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

constexpr QColor starAmber = argb(0xFFFFA000);

TextStyle italic(TextStyle style) {
    style.isItalic = true;
    return style;
}

View sortChip(const QString& label, Glyph icon, bool isSelected, bool ascending, Callback onTap) {
    const QColor fill = isSelected ? textColor() : withAlpha(textColor(), 0.06);
    const QColor ink = isSelected ? backgroundColor() : withAlpha(textColor(), 0.75);
    return Pressable{{.onTap = std::move(onTap), .name = label, .isChecked = isSelected, .radius = 20},
        Box{{.padding = {12, 8}, .color = fill, .radius = 20, .transition = {200ms}},
            Row{
                {.spacing = 6},
                IconView{icon, 15, ink},
                Text{label, {.size = 13, .weight = 600, .color = ink}, oneLine},
                when(isSelected, IconView{ascending ? Icon::ArrowUp : Icon::ArrowDown, 13, ink}),
            }}};
}

View positionBadge(int position, bool isFirst) {
    return Box{{.width = 22,
                   .height = 22,
                   .align = Qt::AlignCenter,
                   .color = isFirst ? Style::green : argb(0xFF9E9E9E),
                   .radius = 11,
                   .border = {backgroundColor(), 2}},
        Text{QString::number(position), {.size = 10, .weight = 800, .color = Colors::white}}};
}

View ratingLine(const Json& bid) {
    const auto rating = bidRating(bid);
    const qint64 reviews = bid["review_count"].toInteger().value_or(0);
    const View stars = rating && reviews > 0
        ? View{Row{{.spacing = 4}, IconView{filled(Icon::Star), 14, starAmber},
              Text{QString::number(*rating, 'f', 1) + QString(" (%1)").arg(reviews), bodySmall().withWeight(600)}}}
        : View{Row{{.spacing = 4}, IconView{Icon::Star, 14, hintColor(0.5)},
              Text{texts().noReviewsYet(), bodySmall().withColor(hintColor(0.6))}}};
    return Wrap{{.spacing = 12, .lineSpacing = 4}, stars,
        Row{{.spacing = 4}, IconView{Icon::Package, 14, hintColor(0.6)},
            Text{texts().deliveriesCount(bidDeliveries(bid)), bodySmall().withColor(hintColor(0.6))}}};
}

class BidsSheet final : public Sheet {
public:
    explicit BidsSheet(std::shared_ptr<TransportAuction> auction) : m_auction(std::move(auction)) {}

    void initState() override {
        // The bids are those of the order that the sheet was opened for, and are accepted for it alone.
        m_following = closeWhenNotShown(*m_auction, std::static_pointer_cast<Sheet>(shared_from_this()));
    }

    View build() override {
        watch(*m_auction);
        const Json::Array bids = sortedBids(m_auction->bids(), m_sort, m_ascending);
        const qsizetype count = static_cast<qsizetype>(bids.size());
        const View heading = Row{
            {.spacing = 12},
            Expanded{Column{
                {.spacing = 2},
                Text{texts().availableDrivers(), titleLarge().withWeight(800)},
                Text{count > 0 ? texts().offersAvailable(count) : texts().noOffersYet(),
                    bodySmall().withColor(hintColor(0.6))},
            }},
            when(count > 0,
                Box{{.padding = {10, 5}, .color = withAlpha(Style::green, 0.15), .radius = 20},
                    Row{{.spacing = 6}, Box{{.width = 8, .height = 8, .color = Style::green, .radius = 4}},
                        Text{texts().liveLabel(), {.size = 12, .weight = 700, .color = Style::green}}}}),
        };
        const auto chip = [this](const QString& label, BidSort key, Glyph icon) {
            return sortChip(label, icon, m_sort == key, m_ascending, action(&BidsSheet::sortBy, key));
        };
        const View chips =
            Wrap{{.spacing = 8, .lineSpacing = 8}, Text{texts().sortBy(), bodySmall().withColor(hintColor(0.6))},
                chip(texts().t("price"), BidSort::Price, Icon::Coins),
                chip(texts().t("rating"), BidSort::Rating, filled(Icon::Star)),
                chip(texts().t("deliveries"), BidSort::Deliveries, filled(Icon::Package))};
        const View list = count == 0
            ? View{Column{
                  {.spacing = 8, .cross = Cross::Center, .padding = {0, 40}},
                  IconView{Icon::Truck, 56, hintColor(0.3)},
                  Text{texts().waitingForDrivers1(), titleSmall(), centered},
                  Text{texts().driversWillAppearHereOnceTheyBid(), bodySmall().withColor(hintColor(0.6)), centered},
              }}
            : View{LazyList{{
                  .count = static_cast<int>(count),
                  .spacing = 12,
                  .item = [this, bids](int index) { return bidCard(bids[index], index); },
                  // Keyed by place, so that a new sort refills the cards on screen instead of making new ones.
                  .estimate = [](int, int) { return 260.0; },
              }}};
        return Column{
            {.spacing = 14, .padding = {18, 18, 18, 0}},
            heading,
            splitNotice(),
            // An acceptance or a charge without an answer, in its own words, also beside the bids offered again.
            moneyDoubtNotice(m_auction->orderCharges(), Money::Shipping),
            // Another request on the order whose outcome is open holds every acceptance: told once, in its words, in
            // place of the bids' Accept.
            doubtHoldingNotice(m_auction->orderCharges(), Control::AcceptBid, Money::Shipping).value_or(View{}),
            chips,
            Expanded{Scroll{{.padding = {0, 0, 0, 24}}, list}},
        };
    }

private:
    void sortBy(BidSort key) {
        const auto [sort, ascending] = nextSort(m_sort, m_ascending, key);
        m_sort = sort;
        setState(m_ascending, ascending);
    }

    void accept(Json bid) {
        close();
        m_auction->spawn(m_auction->acceptBid(std::move(bid)));
    }

    void showMember(qint64 orderId) {
        close();
        m_auction->switchTo(orderId);
    }

    void toggleFamily() {
        if (const auto& family = m_auction->family())
            family->setLinksExpanded(!family->areLinksExpanded());
    }

    View memberRow(const Json& member) {
        const qint64 id = toOrderInt(member["id"]).value_or(0);
        const QString status = member["status"].textOr("pending").toLower();
        const QString shown = QString(status).replace('_', ' ').toUpper();
        const bool isDone = status == "delivered" || status == "completed";
        const bool isShown = id == m_auction->orderId();
        return OrvantaListTile{{
            .title = "Order " + m_auction->family()->displayNumberForOrderId(id),
            .subtitle = shown,
            .trailing = StatusPill{shown, isDone ? Style::green : Style::orange},
            .onTap = action(&BidsSheet::showMember, id),
            .backgroundColor = isShown ? withAlpha(textColor(), 0.10) : withAlpha(textColor(), 0.03),
        }};
    }

    View splitNotice() {
        const Json& order = m_auction->order();
        const auto& family = m_auction->family();
        const bool isSplitPart = order["split_order"].isTrueOrOne() || order["split_order"].textOr() == "1";
        const Json::Array members = family ? family->members() : Json::Array{};
        if (!isSplitPart && members.size() < 2)
            return {};
        if (family)
            watch(*family);
        const QString notice = isSplitPart ? texts().t("order_split_notice")
                + QString(" (Part %1)").arg(order["split_order_part"].toInteger().value_or(1))
                                           : texts().orderSplitNotice();
        QStringList numbers;
        Views rows;
        for (const Json& member : members) {
            if (const auto id = toOrderInt(member["id"])) {
                numbers << family->displayNumberForOrderId(*id);
                rows.push_back(memberRow(member));
            }
        }
        const bool isExpanded = family && family->areLinksExpanded();
        return Column{
            {.spacing = 8},
            OrvantaCard{{.color = withAlpha(Style::orange, 0.08)},
                OrvantaListTile{{
                    .title = texts().t("split_order") + " · " + (family ? family->headerLabel() : QString{}),
                    .subtitle = notice,
                    .leading = IconView{Icon::ArrowsSplit, 20, Style::orange},
                }}},
            when(members.size() >= 2,
                Column{
                    {.spacing = 6},
                    OrvantaListTile{{
                        .title = "Split family",
                        .subtitle = numbers.join(" · "),
                        .trailing = IconView{isExpanded ? Icon::CaretUp : Icon::CaretDown, 16, hintColor(0.6)},
                        .onTap = action(&BidsSheet::toggleFamily),
                    }},
                    when(isExpanded, Column{{.spacing = 6}, rows}),
                }),
        };
    }

    View bidCard(const Json& bid, int index) {
        const bool isFirst = index == 0;
        const QString name = bidDriverName(bid, texts().t("driver"));
        const QString unit = priceUnitSuffix(bid);
        const Json eta = bid["estimated_delivery_time"];
        const QString vehicle = bid["vehicle_type"].textOr();
        const QString message = bid["message"].textOr();
        const QString picture = bid["driver_image"].textOr();
        const View avatar = Stack{
            Box{{.width = 52, .height = 52, .margin = {4, 4, 0, 0}},
                picture.isEmpty() ? View{Box{{.align = Qt::AlignCenter, .color = fillColor(0.08), .radius = 26},
                                        IconView{Icon::User, 24, hintColor(0.6)}}}
                                  : View{PictureView{{.source = picture, .decodeSize = 104, .radius = 26}}}},
            Positioned{{.left = 0, .top = 0}, positionBadge(index + 1, isFirst)},
        };
        return OrvantaCard{{.padding = 0, .color = fillColor(0.05)},
            Column{
                when(isFirst,
                    Box{{.padding = {14, 6}, .color = withAlpha(Style::green, 0.16), .radius = {18, 18, 0, 0}},
                        Row{{.spacing = 6}, IconView{filled(Icon::Star), 14, Style::green},
                            Text{texts().recommended(), {.size = 12, .weight = 700, .color = Style::green}}}}),
                Column{
                    {.spacing = 12, .padding = 14},
                    Row{{.spacing = 12}, avatar,
                        Expanded{Column{
                            {.spacing = 4}, Text{name, titleSmall().withWeight(700), oneLine}, ratingLine(bid)}}},
                    Row{
                        {.spacing = 12},
                        Expanded{Column{
                            {.spacing = 2},
                            Text{texts().t("price"), bodySmall().withColor(hintColor(0.6))},
                            Row{{.spacing = 6, .cross = Cross::Baseline},
                                Text{'$' + parseBidAmount(bid["bid_amount"]), {.size = 26, .weight = 800}},
                                Text{
                                    unit.isEmpty() ? texts().t("total") : unit, bodySmall().withColor(hintColor(0.6))}},
                        }},
                        when(!eta.isNull(),
                            Column{{.spacing = 2, .cross = Cross::End},
                                Text{texts().etaLabel(), bodySmall().withColor(hintColor(0.6))},
                                Text{texts().etaMinutes(eta.textOr()), titleSmall()}}),
                    },
                    when(!vehicle.isEmpty() || !message.isEmpty(),
                        Column{{.spacing = 4},
                            when(!vehicle.isEmpty(),
                                Row{{.spacing = 6}, IconView{Icon::Truck, 14, hintColor(0.6)},
                                    Text{vehicle, bodySmall()}}),
                            when(!message.isEmpty(),
                                Text{'"' + message + '"', italic(bodySmall().withColor(hintColor(0.7)))})}),
                    when(!moneyHolding(*m_auction->orderCharges(), Control::AcceptBid, Money::Shipping),
                        OrvantaButton{{
                            .label = texts().acceptDriver(),
                            .onPressed = enabledIf(m_auction->mayAccept(), action(&BidsSheet::accept, bid)),
                            .icon = Icon::Check,
                            .isLoading = !m_auction->mayAccept(),
                            .width = fill,
                        }}),
                },
            }};
    }

    const std::shared_ptr<TransportAuction> m_auction;
    BidSort m_sort = BidSort::Price;
    bool m_ascending = true;
    Subscription m_following;
};

} // namespace

void openBidsSheet(std::shared_ptr<TransportAuction> auction) {
    OrvantaBottomSheet::open(std::make_shared<BidsSheet>(std::move(auction)), {.maxHeightShare = 0.95});
}
