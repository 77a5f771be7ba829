#include "components/orders/orders_page.h"

#include "components/orders/order_card_view.h"
#include "components/orders/split_family_rules.h"
#include "services/design/choice_sheet.h"
#include "services/design/empty_state.h"
#include "services/design/entrance.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_bar_chart.h"
#include "services/design/tilvana_desktop_layout.h"

using namespace OrvantaTheme;

namespace {

constexpr QColor green = argb(0xFF4CAF50), blue = argb(0xFF2196F3), orange = argb(0xFFFF9800);
/// Of the month and sort sheets.
const TextStyle headingStyle{.size = 28, .weight = 800, .letterSpacing = -0.65, .lineHeight = 1.2};

QColor greyText() {
    return isLight() ? argb(0xFF757575) : argb(0xFFBDBDBD);
}

View header() {
    return Entrance{
        {.duration = 400ms, .offset = {-30, 0}, .curve = Curves::easeOutCubic},
        Row{
            {.spacing = 12, .padding = {0, 8, 0, 0}},
            IconView{Icon::FileText, 28},
            Text{texts().t("my_orders"), {.size = 28, .weight = 700}, oneLine},
        },
    };
}

View statistic(const QString& caption, const QString& value, QColor tone) {
    return Column{
        {.spacing = 4},
        Text{caption, bodyMedium().withColor(greyText()), oneLine},
        Text{value, {.size = 24, .weight = 700, .color = tone}, oneLine},
    };
}

View statisticsCard(const OrdersPage& page) {
    const OrdersTab& tab = *page.tab;
    const bool isAllMonths = tab.filter().month == "all";
    const auto format = [display = page.display](double amount) { return display->formatCurrency(amount); };
    return Box{
        {.padding = 24,
            .color = isLight() ? withAlpha(Colors::white, 0.8) : withAlpha(Colors::white, 0.05),
            .radius = 25},
        Column{
            {.spacing = 16},
            Row{
                {.spacing = 10},
                IconView{Icon::ChartBar, 22},
                Text{isAllMonths ? texts().totalStatistics() : texts().monthlyStatistics(), titleMedium(), oneLine},
            },
            Row{
                {.spacing = 16},
                Expanded{statistic(texts().totalSpent(), page.display->formatCurrency(tab.stats().totalSpent), green)},
                Expanded{statistic(texts().ordersCount(), QString::number(tab.stats().totalOrders), blue)},
            },
            when(!tab.chart().empty(),
                Box{{.height = 100}, OrvantaBarChart{{.values = tab.chart(), .valueFormatter = format}}}),
        },
    };
}

Choices monthChoices(const QString& selected) {
    Choices list{.title = texts().selectMonth(),
        .selectedValue = selected,
        .selectedMark = filled(Icon::CheckCircle),
        .selectedMarkColor = green,
        .titleStyle = headingStyle,
        .titleIcon = Icon::CalendarBlank};
    list.choices.push_back({.value = "all", .label = texts().allMonths()});
    const QDate thisMonth = Clock::now().date();
    for (int back = 0; back < 12; ++back) {
        const QDate month = QDate{thisMonth.year(), thisMonth.month(), 1}.addMonths(-back);
        list.choices.push_back({.value = monthKeyOf(month), .label = monthDisplayName(monthKeyOf(month))});
    }
    return list;
}

Task<> chooseMonth(std::shared_ptr<OrdersTab> tab) {
    const auto chosen = co_await askChoice([tab] { return monthChoices(tab->filter().month); }, {.maxHeight = 450});
    if (chosen)
        tab->setMonth(*chosen);
}

constexpr char awaitingChoice[] = "awaiting";

Choices sortChoices(const OrdersFilter& filter) {
    const auto key = [](OrderSort sort) { return QString::number(static_cast<int>(sort)); };
    return {
        .title = texts().sortOrders(),
        .choices =
            {
                {.value = key(OrderSort::Newest), .label = texts().newestFirst(), .icon = Icon::Clock},
                {.value = key(OrderSort::HighestPrice), .label = texts().highestPrice(), .icon = Icon::ChartBar},
                {.value = key(OrderSort::Status), .label = texts().byStatus(), .icon = Icon::Flag},
                {.value = awaitingChoice,
                    .label = texts().showAwaitingOnly(),
                    .icon = Icon::Hourglass,
                    .tone = filter.awaitingOnly ? orange : QColor{},
                    .isOn = filter.awaitingOnly,
                    .startsGroup = true},
            },
        .selectedValue = key(filter.sort),
        .selectedMark = filled(Icon::CheckCircle),
        .selectedMarkColor = green,
        .titleStyle = headingStyle,
        .titleIcon = Icon::ArrowsDownUp,
    };
}

Task<> chooseSort(std::shared_ptr<OrdersTab> tab) {
    const auto chosen = co_await askChoice([tab] { return sortChoices(tab->filter()); }, {.maxHeight = 500});
    if (!chosen)
        co_return;
    if (*chosen == awaitingChoice)
        tab->toggleAwaitingOnly();
    else
        tab->setSort(static_cast<OrderSort>(chosen->toInt()));
}

View controls(const OrdersPage& page) {
    const auto tab = page.tab;
    return Row{
        {.spacing = 12},
        Expanded{OrvantaButton{{
            .label = monthDisplayName(tab->filter().month),
            .onPressed = [tab] { spawn(chooseMonth(tab), tab); },
            .icon = Icon::CalendarBlank,
            .isSecondary = true,
            .width = fill,
        }}},
        OrvantaButton::icon(Icon::DotsThreeVertical, texts().sortOrders(), [tab] { spawn(chooseSort(tab), tab); },
            {.size = 50, .isSecondary = true}),
        OrvantaButton::icon(Icon::ArrowsClockwise, texts().syncingWithStripe(), tab->action(&OrdersTab::manualSync),
            {.size = 50, .isSecondary = true}),
    };
}

View loadingView() {
    return Box{
        {.padding = {0, 48}},
        Column{
            {.spacing = 16, .cross = Cross::Center},
            TilvanaLoadingIndicator{80},
            Text{texts().loadingYourOrders(), bodyMedium().withColor(greyText()), centered},
        },
    };
}

View emptyView() {
    return EmptyState{{.icon = Icon::FileText, .title = texts().noOrdersYet(), .hint = texts().ordersWillAppearHere()}};
}

View errorView(const OrdersPage& page) {
    return EmptyState{{
        .icon = Icon::WarningCircle,
        .title = texts().errorLoadingOrders(),
        .hint = page.tab->failureText(),
        .action = OrvantaButton{{.label = texts().retry(), .onPressed = page.tab->action(&OrdersTab::invalidate)}},
    }};
}

/// The orders that the list shows, with what it asks of each of them for every one of thousands: read once a build.
struct ShownOrders {
    Json::Array orders;
    QStringList keys;
    std::vector<double> heights;
};

View orderList(const OrdersPage& page) {
    const auto shown = std::make_shared<ShownOrders>();
    for (const OrdersIndex::Facts* facts : page.tab->listedFacts()) {
        if (page.hiddenOrders->hides(facts->order))
            continue;
        shown->orders.push_back(facts->order);
        const QString id = facts->id ? QString::number(*facts->id) : facts->order["id"].textOr();
        shown->keys.push_back(id.isEmpty() ? QString::number(shown->keys.size()) : id);
        shown->heights.push_back(orderCardHeight(facts->time.has_value(), facts->itemCount));
    }
    if (shown->orders.empty())
        return emptyView();
    return LazyList{{
        .count = static_cast<int>(shown->orders.size()),
        .item =
            [page, shown](int index) {
                const Json order = shown->orders.at(index);
                const auto hidden = page.hiddenOrders;
                const bool isFinished = HiddenOrders::isFinished(order["status"].textOr());
                return buildOrderCard({
                    .order = order,
                    .display = page.display.get(),
                    .onViewDetails =
                        [page, order] { page.onOpenOrder(order, splitFamilyEntriesFor(order, page.tab->orders())); },
                    .onHide = isFinished ? Callback{[hidden, order] { hidden->beginHiding(order["id"]); }} : Callback{},
                    .isFading = hidden->isFading(order),
                    .onHidden = [hidden, order] { hidden->hide(order["id"]); },
                    .position = index,
                });
            },
        // A card that is being swiped away stays the same card while others come and go around it.
        .keyOf = [shown](int index) { return shown->keys.at(index); },
        .estimate = [shown](int index, int) { return shown->heights.at(index); },
        // A finished order's card lies on the action that swipes it away.
        .kindOf = [shown](int index) { return HiddenOrders::isFinished(shown->orders.at(index)["status"].textOr()); },
    }};
}

View body(const OrdersPage& page) {
    switch (page.tab->phase()) {
    case OrdersTab::Phase::Idle: return loadingView();
    // The orders read before stay while they are read again, and the list where the buyer left it: a request that ends
    // on one of them reads them again unasked.
    case OrdersTab::Phase::Loading: return page.tab->hasOrders() ? orderList(page) : loadingView();
    case OrdersTab::Phase::Failed: return errorView(page);
    case OrdersTab::Phase::Loaded: return orderList(page);
    }
    return {};
}

/// Keeps the tab's reply fresh for as long as the page is on screen.
class OrdersPageState final : public LocalState<OrdersPage> {
public:
    void initState() override {
        m_tab = props.tab;
        m_tab->attachPage();
    }
    void dispose() override { m_tab->detachPage(); }

    View build() override {
        const OrdersPage& page = props;
        watch(*page.tab);
        watch(*page.hiddenOrders);
        watch(*page.display);
        const bool hasOrders = page.tab->hasOrders();
        return Scroll{
            {.padding = TilvanaDesktopLayout::pageContentPadding},
            Column{
                {.spacing = 20},
                header(),
                when(hasOrders, statisticsCard(page)),
                when(hasOrders, controls(page)),
                body(page),
                Gap{120},
            },
        };
    }

private:
    std::shared_ptr<OrdersTab> m_tab;
};

} // namespace

View buildOrdersPage(OrdersPage page) {
    return Screen::local<OrdersPageState>(std::move(page));
}
