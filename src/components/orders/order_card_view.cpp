#include "components/orders/order_card_view.h"

#include "components/orders/order_rules.h"
#include "components/orders/orders_list_rules.h"
#include "services/design/entrance.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_swipe_action.h"

#include <cmath>

using namespace OrvantaTheme;

// The list builds only the cards in view, so it must know the height of every card beforehand: each line of a card
// has a height of its own that follows the text scale, and the card is the sum of them.

namespace {

constexpr double cardPadding = 20;
/// Below each card, inside its item of the list, so that a card that folds up takes its room with it.
constexpr double cardSpacing = 16;
constexpr double partSpacing = 14;
constexpr double itemSpacing = 4;
constexpr double chipHeight = 30;
constexpr double viewDetailsHeight = 48;
constexpr int shownItems = 3;
constexpr Duration collapse = 320ms;
constexpr Curve easeIn{0.42, 0, 1, 1};

const TextStyle headlineStyle{.size = 16, .weight = 700};
const TextStyle dateStyle{.size = 14};
const TextStyle itemsLabelStyle{.size = 14, .weight = 600};
const TextStyle itemStyle{.size = 14};
const TextStyle moreStyle{.size = 13, .isItalic = true};
const TextStyle totalLabelStyle{.size = 13};
const TextStyle totalStyle{.size = 18, .weight = 700};

double lineHeight(const TextStyle& style) {
    return std::ceil(style.size * Appearance::current().textScale * style.lineHeight) + 2;
}

/// The heights of a card's parts under one text scale; a list of thousands asks for them all at once.
struct Metrics {
    double scale = 0;
    double headline = 0, date = 0, itemsLabel = 0, item = 0, more = 0, bottom = 0;

    static const Metrics& current() {
        static Metrics metrics;
        if (const double scale = Appearance::current().textScale; metrics.scale != scale) {
            metrics = {scale, lineHeight(headlineStyle), lineHeight(dateStyle), lineHeight(itemsLabelStyle),
                lineHeight(itemStyle), lineHeight(moreStyle),
                std::max(lineHeight(totalLabelStyle) + lineHeight(totalStyle),
                    OrvantaButton::resolveLabelButtonHeight(viewDetailsHeight))};
        }
        return metrics;
    }
};

View line(const QString& text, const TextStyle& style, Qt::Alignment align = Qt::AlignLeft) {
    return Box{{.height = lineHeight(style)}, Text{text, style, {.maxLines = 1, .align = align}}};
}

QColor greyText() {
    return isLight() ? argb(0xFF757575) : argb(0xFFBDBDBD);
}

std::optional<QDateTime> dateOf(const Json& order) {
    return orderDateOf(order);
}

struct Shape {
    bool hasDate = false;
    int itemRows = 0;
    bool hasMore = false;
};

Shape shapeOf(bool hasDate, qsizetype items) {
    return {hasDate, static_cast<int>(std::min<qsizetype>(items, shownItems)), items > shownItems};
}

Shape shapeOf(const Json& order) {
    return shapeOf(dateOf(order).has_value(), order["items"].isArray() ? order["items"].size() : 0);
}

double topHeight(const Shape& shape) {
    const Metrics& metrics = Metrics::current();
    return std::max(metrics.headline + (shape.hasDate ? metrics.date : 0), chipHeight);
}

double itemsHeight(const Shape& shape) {
    if (shape.itemRows == 0)
        return 0;
    const Metrics& metrics = Metrics::current();
    const double height = metrics.itemsLabel + shape.itemRows * (itemSpacing + metrics.item);
    return height + (shape.hasMore ? itemSpacing + metrics.more : 0);
}

double bottomHeight() {
    return Metrics::current().bottom;
}

View statusChip(const Json& order) {
    const StatusChip chip = statusChipOf(order);
    return Box{
        {.height = chipHeight, .padding = {12, 0}, .color = withAlpha(chip.color, 0.1), .radius = 25},
        Text{chip.label, {.size = 12, .weight = 600, .color = chip.color},
            {.maxLines = 1, .leading = Text::Leading{chip.icon, 16, chip.color, 6}}},
    };
}

View itemRow(const Json& item, const DisplaySettings& display) {
    const QString name = item["name"].textOr(texts().t("unknown_product"));
    const QString quantity = item["quantity"].isNull() ? QString{"1"} : item["quantity"].textOr();
    return Box{
        {.height = lineHeight(itemStyle)},
        Row{
            {.spacing = 8},
            Text{"•", itemStyle.withColor(greyText())},
            Expanded{Text{name + " (" + quantity + "x)", itemStyle, oneLine}},
            Text{display.formatCurrency(parseListPrice(item["price"])), itemStyle, oneLine},
        },
    };
}

View items(const Json& order, const DisplaySettings& display) {
    const Json::Array& all = order["items"].items();
    Views rows;
    for (int index = 0; index < std::min<int>(all.size(), shownItems); ++index)
        rows.push_back(itemRow(all[index], display));
    const qsizetype more = std::ssize(all) - shownItems;
    return Column{
        {.spacing = itemSpacing},
        line(texts().itemsCount(std::ssize(all)), itemsLabelStyle),
        rows,
        when(more > 0, line(QString("+%1 more items").arg(more), moreStyle.withColor(greyText()))),
    };
}

View card(const OrderCardOptions& options) {
    const Json& order = options.order;
    const DisplaySettings& display = *options.display;
    const Shape shape = shapeOf(order);
    const auto date = dateOf(order);
    const View top = Box{
        {.height = topHeight(shape)},
        Row{
            {.spacing = 12, .cross = Cross::Start},
            Expanded{Column{
                line(orderHeadline(order), headlineStyle),
                when(shape.hasDate,
                    line(date ? orderDateLabel(*date, Clock::now(), display.resolveDateFormat()) : QString{},
                        dateStyle.withColor(greyText()))),
            }},
            statusChip(order),
        },
    };
    const View bottom = Box{
        {.height = bottomHeight()},
        Row{
            {.spacing = 12},
            Expanded{Column{
                line(texts().total(), totalLabelStyle.withColor(greyText())),
                line(display.formatCurrency(parseListPrice(order["total_amount"])), totalStyle),
            }},
            OrvantaButton{{
                .label = texts().viewDetails(),
                .onPressed = options.onViewDetails,
                .height = viewDetailsHeight,
            }},
        },
    };
    // The card is the page's own colour, so a faint edge sets it off: a fill of its own under the card, since a
    // traced border or a soft shadow would cost the list a good part of a frame on every change of its cards.
    return Box{
        {.padding = 1, .color = pick(argb(0xFFEBEBEB), argb(0xFF1F1F1F)), .radius = 25},
        Box{{.padding = cardPadding - 1, .color = pick(Colors::white, Colors::black), .radius = 24},
            Column{
                {.spacing = partSpacing},
                top,
                when(shape.itemRows > 0, Box{{.height = itemsHeight(shape)}, items(order, display)}),
                bottom,
            }},
    };
}

/// The card with the room below it.
View spaced(View card) {
    return Box{{.margin = {0, 0, 0, cardSpacing}}, std::move(card)};
}

/// Even cards come down into place and odd ones up, each a step slower than the one above it, up to the slowest.
View entering(int position, View card) {
    return Entrance{
        {.duration = Entrance::staggeredDuration(position, 400ms, 100ms),
            .offset = {0, position % 2 == 0 ? -30.0 : 30.0},
            .curve = Curves::easeOutCubic},
        std::move(card),
    };
}

/// Folds up towards its top edge while it fades out, and then reports that it has gone.
View collapsing(View item, double height, Callback onCollapsed) {
    return Animated{
        {.from = 0, .to = 1, .transition = {collapse}, .onEnd = std::move(onCollapsed)},
        [item = std::move(item), height](double t) {
            return Box{
                {.height = height * (1 - Curves::easeInCubic(t))},
                Stack{Positioned{{.left = 0, .top = 0, .right = 0}, Transform{{.opacity = 1 - easeIn(t)}, item}}},
            };
        },
    };
}

double heightOf(const Shape& shape) {
    const double itemsPart = shape.itemRows > 0 ? itemsHeight(shape) + partSpacing : 0;
    return 2 * cardPadding + topHeight(shape) + partSpacing + itemsPart + bottomHeight() + cardSpacing;
}

} // namespace

double orderCardHeight(bool hasDate, qsizetype itemCount) {
    return heightOf(shapeOf(hasDate, itemCount));
}

View buildOrderCard(const OrderCardOptions& options) {
    if (options.isFading)
        return collapsing(spaced(card(options)), heightOf(shapeOf(options.order)), options.onHidden);
    const View entered = entering(options.position, card(options));
    if (!options.onHide)
        return spaced(entered);
    return spaced(OrvantaSwipeAction{
        {
            .trailing = OrvantaSwipeSpec{.icon = filled(Icon::XCircle),
                .label = "Hide",
                .onTrigger = options.onHide,
                .backgroundColor = argb(0xFFC80000)},
            .threshold = 92,
            .revealRadius = 25,
            .color = pick(Colors::white, Colors::black),
        },
        entered,
    });
}
