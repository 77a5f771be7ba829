#include "components/wallet/transaction_history_modal.h"

#include "services/backend/api_service.h"
#include "services/design/empty_state.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/picture_view.h"
#include "services/design/sheet_header.h"

using namespace OrvantaTheme;

namespace {

constexpr double pictureSide = 40;
constexpr double cardSpacing = 12;
constexpr QColor dateGrey = argb(0xFF8E8E93);

View photoIcon() {
    return Box{{.width = pictureSide, .height = pictureSide, .color = fillColor(pick(0.05, 0.1)), .radius = 8},
        Center{IconView{Icon::Image, 20, pick(argb(0xFFC7C7CC), argb(0xFF636366))}}};
}

View buildItemRow(const HistoryItem& item) {
    const View picture = item.picture.isEmpty()
        ? photoIcon()
        : Box{{.width = pictureSide, .height = pictureSide},
              PictureView{{.source = item.picture, .decodeSize = 80, .radius = 8, .placeholder = photoIcon()}}};
    return Row{
        {.spacing = 10},
        picture,
        Expanded{Text{item.quantity + "× " + item.name, bodyMedium(), oneLine}},
    };
}

View buildEmptyState() {
    return EmptyState{{
        .icon = Icon::Bag,
        .title = texts().noOrders(),
        .hint = texts().yourOrderHistoryWillAppearHereWhenYouMake(),
    }};
}

} // namespace

void TransactionHistoryModal::initState() {
    spawn(loadOrders());
}

double TransactionHistoryModal::cardHeight(const HistoryOrder& order) {
    // Border, padding, the spacing between lines, the pictures, and the text of the number, the status and the count.
    const auto pictures = std::ssize(order.firstItems);
    const bool hasMore = order.itemCount > pictures;
    const double lines = 2 + static_cast<double>(pictures) + (hasMore ? 1 : 0);
    const double text = (48 + (hasMore ? 24 : 0)) * Appearance::current().textScale;
    return 2 + 2 * 16 + (lines - 1) * 8 + static_cast<double>(pictures) * pictureSide + text;
}

Task<> TransactionHistoryModal::loadOrders() {
    const Busy busy{*this, m_isLoading};
    try {
        const Json reply = co_await ApiService::getUserOrders();
        std::vector<HistoryOrder> orders;
        if (reply["success"].isTrue()) {
            for (const Json& order : reply["orders"].items())
                orders.push_back(HistoryOrder::read(order));
        }
        m_orders = std::move(orders);
    } catch (const Failure&) {
        // The history shows what it had: nothing, on its one load.
    }
}

View TransactionHistoryModal::build() {
    watch(*m_display);
    const int count = static_cast<int>(m_orders.size());
    const View body = m_isLoading ? View{Center{TilvanaLoadingIndicator{80}}}
        : count == 0              ? View{Center{buildEmptyState()}}
                                  : View{Scroll{LazyList{{
                                        .count = count,
                                        .spacing = cardSpacing,
                                        .item = [this](int index) { return buildOrderItem(m_orders[index]); },
                                        .estimate = [this](int index, int) { return cardHeight(m_orders[index]); },
                       }}}};
    return Column{
        {.spacing = 16, .padding = 8},
        SheetHeader{{.icon = Icon::FileText, .title = texts().orderHistory()}},
        Expanded{body},
    };
}

View TransactionHistoryModal::buildOrderItem(const HistoryOrder& order) const {
    const StatusLook status = statusLook(order.status);
    const QString date = order.createdAt.isEmpty() ? Clock::now().toString(Qt::ISODate) : order.createdAt;
    const qsizetype more = order.itemCount - std::ssize(order.firstItems);
    return Box{
        {.margin = 1,
            .padding = 16,
            .color = pick(Colors::white, Colors::black),
            .radius = borderRadiusLarge,
            .border = {.color = fillColor(pick(0.1, 0.2))}},
        Column{
            {.spacing = 8},
            Row{
                {.spacing = 12},
                Expanded{Text{'#' + order.number, titleMedium(), oneLine}},
                Text{m_display->formatDollars(order.total), titleMedium(), oneLine},
            },
            Row{
                {.spacing = 10},
                StatusPill{status.label, status.color},
                Expanded{Text{formatHistoryDate(date, Clock::now(), m_display->resolveDateFormat()),
                    bodySmall().withColor(dateGrey), oneLine}},
            },
            each(order.firstItems, buildItemRow),
            when(more > 0, Text{'+' + QString::number(more) + " more", bodySmall().withColor(hintColor(0.6))}),
        },
    };
}
