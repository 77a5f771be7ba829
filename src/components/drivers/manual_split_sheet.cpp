#include "components/drivers/manual_split_sheet.h"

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
          m_total(std::move(total)),
          m_refresh(std::move(refresh)) {}

    View build() override {
        // A split changes the order whose shipping is charged: it waits while a charge of it runs anywhere.
        watch(*m_charges);
        const QString total = fmtQty(m_total.quantity) + ' ' + m_total.unit;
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
                    Text{total, {.size = 18, .weight = 700}, oneLine},
                }},
            Text{"Quantity for first order", Style::sectionLabelStyle()},
            OrvantaTextField{{
                .controller = m_quantity,
                .hintText = "Enter quantity (e.g. " + fmtQty(m_total.quantity / 2) + ")",
                .keyboardType = Qt::ImhFormattedNumbersOnly,
            }},
            Row{{.spacing = 10}, tiles},
            Row{
                {.spacing = 10, .cross = Cross::Start},
                IconView{Icon::Info, 18, hintColor(0.6)},
                Expanded{Text{"The remaining quantity will be created as a new order with the same delivery address.",
                    {.size = 13, .color = hintColor(0.7)}}},
            },
            OrvantaButton{{
                .label = "Create Split Order",
                .onPressed = enabledIf(m_charges->isFree(Money::Shipping), action(&ManualSplitSheet::confirm)),
                .icon = Icon::Check,
                .isLoading = m_charges->isUnderWay(Money::Shipping),
                .width = fill,
            }},
            OrvantaButton{
                {.label = texts().cancel(), .onPressed = action(&Sheet::close), .isSecondary = true, .width = fill}},
        }};
    }

private:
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
        m_quantity.setText(fmtQty(m_total.quantity * presets[index].share));
        setState(m_preset, index);
    }

    Task<> confirm() {
        bool ok = false;
        const double first = QString(m_quantity.trimmed()).replace(',', '.').toDouble(&ok);
        if (!ok || first <= 0 || first >= m_total.quantity) {
            TopNotification::error(context(),
                "Please enter a valid quantity between 0 and " + fmtQty(m_total.quantity) + ' ' + m_total.unit);
            co_return;
        }
        std::optional<RemainderOrder> remainder;
        {
            const auto claim = m_charges->claim(Money::Shipping);
            if (!claim)
                co_return;
            remainder = co_await executeManualSplit(first, m_total.quantity - first);
        }
        if (remainder)
            co_await showRemainderOrderSheet(m_session, *remainder);
    }

    /// The requests of the split; the order that it left, to show once they have ended.
    Task<std::optional<RemainderOrder>> executeManualSplit(double first, double remaining) {
        const Context where = context();
        const auto fail = [&](const QString& message) {
            if (m_session->isAttached())
                TopNotification::error(where, message);
        };
        try {
            const Json started = co_await ApiService::startDriverAuction(m_orderId);
            const Json auction = started["auction"];
            if (!started["success"].isTrue() && auction.isNull()) {
                fail(started["message"].textOr("Could not start auction for split"));
                co_return std::nullopt;
            }
            const Json auctionKey = auction["id"].orElse(started["auction_id"]);
            if (auctionKey.isNull()) {
                fail("No auction available for split");
                co_return std::nullopt;
            }
            const auto auctionId = auctionKey.toInteger();
            if (!auctionId)
                throw Failure{"The auction id is not a whole number"};
            const Json split = co_await ApiService::splitAuctionOrder(*auctionId,
                {.sectionIndex = 0,
                    .splitUnit = m_total.unit,
                    .overflowQuantity = remaining,
                    .sectionCapacity = first});
            if (!split["success"].isTrue()) {
                fail(split.first({"error", "message"}).textOr("Split failed"));
                co_return std::nullopt;
            }
            const Json found = split["split"].orElse(split);
            const Json newId =
                found.first({"overflow_order_id", "remainder_order_id"}).orElse(split["overflow_order"]["id"]);
            Json remainder = co_await fetchRemainderOrder(newId);
            if (remainder.isNull() && split["overflow_order"].isObject())
                remainder = split["overflow_order"];
            m_session->reportUpdate();
            if (!m_session->isAttached())
                co_return std::nullopt;
            // The order now holds only the first part: the header must not offer to split the old total again.
            if (m_session->isShowing(m_orderId) && m_refresh)
                m_refresh();
            close();
            co_return RemainderOrder{
                .order = remainder, .orderId = newId, .unit = m_total.unit, .remainingQuantity = remaining};
        } catch (const Failure& failure) {
            fail("Split failed: " + failure.message());
        }
        co_return std::nullopt;
    }

    const std::shared_ptr<OrderSession> m_session;
    const qint64 m_orderId;
    const std::shared_ptr<OrderCharges> m_charges;
    const OrderQuantity m_total;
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
