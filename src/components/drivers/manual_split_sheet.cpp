#include "components/drivers/manual_split_sheet.h"

#include "components/money/charge_doubt_view.h"
#include "components/money/request_answer.h"
#include "components/orders/order_sheet_style.h"
#include "components/orders/quantity_rules.h"
#include "components/orders/remainder_order_sheet.h"
#include "services/backend/api_service.h"
#include "services/design/orvanta.h"
#include "services/design/top_notification.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

struct Preset {
    const char* label;
    double share;
};

constexpr Preset presets[]{{"50/50", 1.0 / 2}, {"1/3 · 2/3", 1.0 / 3}, {"2/3 · 1/3", 2.0 / 3}};

/// One opening of the sheet, for the order and the quantity that it was opened with.
class ManualSplitSheet final : public Sheet {
public:
    ManualSplitSheet(std::shared_ptr<OrderSession> session, qint64 orderId, OrderQuantity total, Callback refresh)
        : m_session(std::move(session)),
          m_orderId(orderId),
          m_charges(m_session->chargesOf(orderId)),
          m_openedTotal(std::move(total)),
          m_refresh(std::move(refresh)) {}

    View build() override {
        // A split changes the order whose shipping is charged: it waits while a charge of it runs anywhere.
        watch(*m_charges);
        watch(*m_session);
        const OrderQuantity whole = total();
        const QString wholeText = fmtQty(whole.quantity) + ' ' + whole.unit;
        Views tiles;
        for (int index = 0; index < static_cast<int>(std::size(presets)); ++index)
            tiles.push_back(Expanded{presetTile(index)});
        return Scroll{Column{
            {.spacing = 16, .padding = {24, 16, 24, 24}},
            Style::subSheetHeader(Style::iconBox(Icon::GitBranch, 44), texts().splitOrder(),
                "Split order #" + QString::number(m_orderId)),
            Box{{.padding = 14, .color = Style::surfaceMuted(), .radius = 12},
                Column{
                    {.spacing = 4},
                    Text{"Current order quantity", {.size = 12, .color = hintColor(0.6)}, oneLine},
                    Text{wholeText, {.size = 18, .weight = 700}, oneLine},
                }},
            Text{"Quantity for first order", Style::sectionLabelStyle()},
            OrvantaTextField{{
                .controller = m_quantity,
                .hintText = "Enter quantity (e.g. " + fmtQty(whole.quantity / 2) + ")",
                .keyboardType = Qt::ImhFormattedNumbersOnly,
            }},
            Row{{.spacing = 10}, tiles},
            Row{
                {.spacing = 10, .cross = Cross::Start},
                IconView{Icon::Info, 18, hintColor(0.6)},
                Expanded{Text{"The remaining quantity will be created as a new order with the same delivery address.",
                    {.size = 13, .color = hintColor(0.7)}}},
            },
            // A split whose outcome is open is not offered again until the order, read again, tells; nor is one while
            // another request on the order holds it, whose doubt is told in its words.
            m_charges->isInDoubt(Money::Shipping)
                ? chargeInDoubtNotice(m_charges, Money::Shipping, RequestKind::Split)
                : doubtHoldingNotice(m_charges, Control::SplitOrder, Money::Shipping)
                      .value_or(View{OrvantaButton{{
                          .label = "Create Split Order",
                          .onPressed = enabledIf(mayOffer(), action(&ManualSplitSheet::confirm)),
                          .icon = Icon::Check,
                          .isLoading = !mayOffer(),
                          .width = fill,
                      }}}),
            OrvantaButton{
                {.label = texts().cancel(), .onPressed = action(&Sheet::close), .isSecondary = true, .width = fill}},
        }};
    }

private:
    /// No request on the order holds the split, and the order sheet shows the order as read since the last one ended.
    bool mayOffer() const { return m_session->mayOffer(m_orderId, Control::SplitOrder); }

    /// The order's quantity as the sheet's own read of it shows it, so that a split that a read has shown made is not
    /// offered again on the quantity before it.
    OrderQuantity total() const {
        return m_session->isShowing(m_orderId) ? orderTotalQuantity(m_session->order()) : m_openedTotal;
    }

    View presetTile(int index) {
        const bool isSelected = m_preset == index;
        return Pressable{{.onTap = action(&ManualSplitSheet::choosePreset, index),
                             .name = presets[index].label,
                             .isChecked = isSelected,
                             .radius = 12},
            Box{{.padding = {8, 12},
                    .align = Qt::AlignCenter,
                    .color = isSelected ? withAlpha(textColor(), 0.16) : Style::surfaceMuted(),
                    .radius = 12},
                Text{presets[index].label, {.size = 13, .weight = isSelected ? 800 : 600}, centered}}};
    }

    void choosePreset(int index) {
        m_quantity.setText(fmtQty(total().quantity * presets[index].share));
        setState(m_preset, index);
    }

    Task<> confirm() {
        const OrderQuantity whole = total();
        bool ok = false;
        const double first = QString(m_quantity.trimmed()).replace(',', '.').toDouble(&ok);
        if (!ok || first <= 0 || first >= whole.quantity) {
            TopNotification::error(context(),
                "Please enter a valid quantity between 0 and " + fmtQty(whole.quantity) + ' ' + whole.unit);
            co_return;
        }
        std::optional<RemainderOrder> remainder;
        bool isOfAsker = false;
        {
            const auto claim = mayOffer() ? m_charges->claim(Money::Shipping) : std::nullopt;
            if (!claim)
                co_return;
            remainder = co_await executeManualSplit(*claim, first, whole.quantity - first);
            isOfAsker = claim->isOfSignedInAccount();
        }
        if (remainder && isOfAsker)
            co_await showRemainderOrderSheet(m_session, *remainder);
    }

    /// The requests of the split; the order that it left, to show once they have ended.
    Task<std::optional<RemainderOrder>> executeManualSplit(const ChargeClaim& claim, double first, double remaining) {
        const Context where = context();
        const QString unit = total().unit;
        // A refusal that came after the work was done is no proof that it was not done: the order, read again, tells
        // what is left to split.
        const auto fail = [&](const QString& message) {
            if (m_session->isAttached())
                tellRefused(claim, where, message);
            m_charges->awaitRead(Money::Shipping, OrderCharges::Record::Order);
        };
        // The split begins with an auction of the order, read as every request under a claim is: a refusal leaves the
        // order to a read, an answer that tells nothing leaves the start in doubt, and the split is not sent on it.
        const Answer started =
            co_await answerOf(claim, ApiService::startDriverAuction(m_orderId), RequestKind::AuctionStart);
        const Json auction = started.reply["auction"];
        // An answer that names the auction it started tells that it was started, whatever else it says.
        if (started.isInDoubt()) {
            leaveChargeInDoubt(claim, OrderCharges::Record::OrderAndAuction, where, RequestKind::AuctionStart);
            co_return std::nullopt;
        }
        if (!started.isDone() && auction.isNull()) {
            fail(started.reply.isObject() ? started.reply["message"].textOr("Could not start auction for split")
                                          : "Split failed: " + started.reasonOr("Could not start auction for split"));
            co_return std::nullopt;
        }
        const Json auctionKey = auction["id"].orElse(started.reply["auction_id"]);
        if (auctionKey.isNull()) {
            fail("No auction available for split");
            co_return std::nullopt;
        }
        const auto auctionId = auctionKey.toInteger();
        if (!auctionId) {
            fail("Split failed: The auction id is not a whole number");
            co_return std::nullopt;
        }
        const Answer answer = co_await answerOf(claim,
            ApiService::splitAuctionOrder(*auctionId,
                {.sectionIndex = 0, .splitUnit = unit, .overflowQuantity = remaining, .sectionCapacity = first}),
            RequestKind::Split);
        switch (answer.outcome) {
        case Outcome::Done: break;
        case Outcome::Refused:
            fail(answer.reply.isObject() ? answer.reply.first({"error", "message"}).textOr("Split failed")
                                         : answer.reasonOr("Split failed"));
            co_return std::nullopt;
        case Outcome::InDoubt:
            // Splitting again could leave two new orders: the sheet waits for the order, read again, to tell.
            leaveChargeInDoubt(claim, OrderCharges::Record::Order, where, RequestKind::Split);
            co_return std::nullopt;
        }
        const Json& split = answer.reply;
        const Json found = split["split"].orElse(split);
        const Json newId =
            found.first({"overflow_order_id", "remainder_order_id"}).orElse(split["overflow_order"]["id"]);
        // The order now holds only the first part: every sheet that shows it reads it before it offers a split again.
        m_charges->awaitRead(Money::Shipping, OrderCharges::Record::Order);
        if (!claim.isOfSignedInAccount())
            co_return std::nullopt;
        Json remainder = co_await fetchRemainderOrder(newId);
        if (remainder.isNull() && split["overflow_order"].isObject())
            remainder = split["overflow_order"];
        m_session->reportUpdate();
        if (!m_session->isAttached())
            co_return std::nullopt;
        if (m_session->isShowing(m_orderId) && m_refresh)
            m_refresh();
        close();
        co_return RemainderOrder{.order = remainder, .orderId = newId, .unit = unit, .remainingQuantity = remaining};
    }

    const std::shared_ptr<OrderSession> m_session;
    const qint64 m_orderId;
    const std::shared_ptr<OrderCharges> m_charges;
    const OrderQuantity m_openedTotal;
    const Callback m_refresh;
    TextController m_quantity;
    std::optional<int> m_preset;
};

} // namespace

void showManualSplitFlow(std::shared_ptr<OrderSession> session, Callback refresh) {
    const OrderQuantity total = orderTotalQuantity(session->order());
    if (total.quantity <= 0) {
        TopNotification::error(session->context(), "Cannot split order: no quantity available");
        return;
    }
    const auto orderId = session->shownId();
    if (!orderId) {
        TopNotification::error(session->context(), "Split failed: The order has no whole-number id");
        return;
    }
    OrvantaBottomSheet::open(std::make_shared<ManualSplitSheet>(session, *orderId, total, std::move(refresh)),
        {.maxHeight = 520});
}
