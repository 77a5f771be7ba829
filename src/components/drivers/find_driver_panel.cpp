#include "components/drivers/find_driver_panel.h"

#include "components/drivers/driver_selection_sheets.h"
#include "components/drivers/section_rules.h"
#include "components/money/charge_doubt_view.h"
#include "components/orders/order_sheet_style.h"
#include "services/design/orvanta.h"
#include "services/design/tilvana_spinner.h"
#include "services/design/top_notification.h"
#include "toolkit/view/scroll.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

constexpr QColor occupiedRed = argb(0xFFFF3B30);
constexpr QColor waitingOrange = argb(0xFFFF9500);

View infoPiece(Glyph glyph, const QString& text, QColor iconColor = {}) {
    return Row{
        {.spacing = 4},
        IconView{glyph, 14, iconColor.isValid() ? iconColor : hintColor(0.6)},
        Text{text, {.size = 12, .color = hintColor(0.7)}, oneLine},
    };
}

View guidanceCard() {
    return OrvantaCard{{.color = Style::surfaceMuted()},
        Row{
            {.spacing = 12, .cross = Cross::Start},
            IconView{Icon::Info, 20, hintColor(0.7)},
            Expanded{Column{
                {.spacing = 4},
                Text{"What to do here", {.size = 14, .weight = 700}},
                Text{"Open map for nearby drivers, use filters, then tap one available driver to assign. Only "
                     "matching wagon types are shown.",
                    {.size = 13, .color = hintColor(0.7)}},
            }},
        }};
}

/// A request of the order's transport under way, from this sheet or another, or one that the driver has yet to answer.
/// `readAgain`, when given, asks for the read of the order that the search waits for.
View processingCard(bool isSent, Callback readAgain) {
    return OrvantaCard{{.color = withAlpha(waitingOrange, 0.12)},
        Row{
            {.spacing = 12},
            IconView{Icon::Clock, 22, waitingOrange},
            Expanded{Column{
                {.spacing = 2},
                Text{"Processing", {.size = 14, .weight = 700, .color = waitingOrange}},
                when(isSent, Text{"Request sent · Driver confirming shortly", {.size = 13, .color = hintColor(0.7)}}),
            }},
            when(bool(readAgain),
                OrvantaButton{{
                    .label = texts().refresh(),
                    .onPressed = readAgain,
                    .icon = Icon::ArrowClockwise,
                    .isSecondary = true,
                    .height = 36,
                }}),
        }};
}

View headerCard(const std::shared_ptr<DriverSearch>& search, const std::vector<Json>& shown, Callback openMap) {
    const qint64 occupied = std::ranges::count_if(shown, isDriverOccupied);
    const qint64 count = static_cast<qint64>(shown.size());
    const QString counts = QString("%1 %2 • %3 %4 • %5 %6")
                               .arg(count)
                               .arg(texts().drivers().toLower())
                               .arg(count - occupied)
                               .arg(texts().free().toLower())
                               .arg(occupied)
                               .arg(texts().occupied().toLower());
    return OrvantaCard{{.color = Style::surfaceMuted(), .onTap = std::move(openMap), .name = texts().findDriver()},
        Row{
            {.spacing = 12, .cross = Cross::Start},
            Style::iconBox(Icon::MapPin, 40),
            Expanded{Column{
                {.spacing = 3},
                Text{texts().findDriver(), {.size = 16, .weight = 700}, oneLine},
                Text{texts().findDriverDesc(), {.size = 13, .color = hintColor(0.7)}},
                Text{counts, {.size = 12, .weight = 600, .color = hintColor(0.8)}, oneLine},
                Text{texts().requiredWagon() + ": " + requiredWagonLabel(search->requiredWagonType()),
                    {.size = 12, .color = hintColor(0.7)}, oneLine},
            }},
            // A hint that the whole card opens the map.
            IconView{Icon::CornersOut, 18, hintColor(0.6)},
            OrvantaButton::icon(Icon::ArrowClockwise, texts().refresh(),
                search->action(&DriverSearch::loadAvailableDrivers), {.size = 40, .isSecondary = true}),
        }};
}

View loadingCard() {
    return OrvantaCard{Column{
        {.spacing = 12, .cross = Cross::Center},
        TilvanaLoadingIndicator{80},
        Text{texts().loadingAvailableDrivers(), {.size = 13, .color = hintColor(0.7)}, centered},
    }};
}

View chip(const QString& label, bool isSelected, Callback onTap, bool hasDot = false) {
    const QColor ink = isSelected ? backgroundColor() : hintColor(0.65);
    return Pressable{{.onTap = std::move(onTap), .name = label, .isChecked = isSelected, .radius = 18},
        Box{{.padding = {14, 8},
                .color = isSelected ? textColor() : Style::surfaceMuted(),
                .radius = 18,
                .transition = {180ms, Curves::easeInOut}},
            Row{
                {.spacing = 6},
                when(hasDot, Box{{.width = 6, .height = 6, .color = ink, .radius = 3}}),
                Text{label, {.size = 13, .weight = 600, .color = ink}, oneLine},
            }}};
}

View driverRow(const std::shared_ptr<DriverSearch>& search, const Json& driver, const EstimateContext& context) {
    const bool occupied = isDriverOccupied(driver);
    const QColor status = occupied ? occupiedRed : textColor();
    const QString name = driverDisplayName(driver);
    const Json rating = driver["rating"];
    // The driver's own word for the vehicle, as he gave it; the header names the category that the order needs.
    const QString vehicle = driver["vehicle_type"].textOr();
    const auto distance = driverDistanceCompact(driver, context);
    const QString sections = driverSectionsDetail(driver);
    const QString pricing = driverPricingDetail(driver, context.usesMiles);
    const auto price = driverEstimatedPrice(driver, context);
    Views info;
    if (!rating.isNull())
        info.push_back(infoPiece(filled(Icon::Star), driverRatingText(rating), waitingOrange));
    if (!vehicle.isEmpty())
        info.push_back(infoPiece(Icon::Truck, vehicle));
    if (distance)
        info.push_back(infoPiece(Icon::MapPin, *distance));
    const auto tap = [search, driver] {
        if (isDriverOccupied(driver))
            TopNotification::info(search->context(), texts().driverCurrentlyOccupied());
        else
            confirmDriverSelection(search, driver);
    };
    const Json& picked = search->mapSelectedDriver();
    const bool isPickedOnMap = !picked.isNull() && picked["id"] == driver["id"];
    return OrvantaCard{
        {.color = isPickedOnMap ? withAlpha(status, 0.1) : Colors::transparent, .onTap = tap, .name = name},
        Row{
            {.spacing = 12},
            Box{{.width = 48, .height = 48, .align = Qt::AlignCenter, .color = withAlpha(status, 0.12), .radius = 12},
                Text{driverInitial(name), {.size = 18, .weight = 700, .color = status}, oneLine}},
            Expanded{Column{
                {.spacing = 4},
                Text{name, {.size = 15, .weight = 700}, oneLine},
                Row{
                    {.spacing = 6},
                    Box{{.width = 7, .height = 7, .color = status, .radius = 4}},
                    Text{occupied ? texts().occupied() : texts().available(),
                        {.size = 12, .weight = 600, .color = status}, oneLine},
                },
                when(!info.empty(), Wrap{{.spacing = 12, .lineSpacing = 4}, info}),
                when(!sections.isEmpty(), infoPiece(Icon::SquareSplitHorizontal, sections)),
                when(!pricing.isEmpty(), infoPiece(Icon::Money, pricing)),
            }},
            Column{
                {.spacing = 6, .cross = Cross::End},
                when(price.has_value(),
                    Text{search->session().money(price.value_or(0)), {.size = 15, .weight = 700}, oneLine}),
                Style::trailingChevron(),
            },
        }};
}

} // namespace

View buildDriverSortControl(const std::shared_ptr<DriverSearch>& search) {
    const auto choice = search->sharedChoice();
    const DriverSort sort = choice->sort();
    const auto sortBy = [choice](DriverSort mode) { return [choice, mode] { choice->setSort(mode); }; };
    return Scroll{{.axis = Axis::Horizontal, .showsBar = false},
        Row{
            {.spacing = 8},
            chip(
                choice->hidesOccupied() ? texts().free() : texts().all(), choice->hidesOccupied(),
                [choice] { choice->toggleHidesOccupied(); }, true),
            chip(texts().wagonType(), sort == DriverSort::Wagon, sortBy(DriverSort::Wagon)),
            chip(texts().free() + " / " + texts().occupied(), sort == DriverSort::Status, sortBy(DriverSort::Status)),
            chip(texts().proximity(), sort == DriverSort::Distance, sortBy(DriverSort::Distance)),
        }};
}

View buildFindDriverPanel(const std::shared_ptr<DriverSearch>& search, Callback openMap) {
    watch(*search);
    watch(search->choice());
    const std::vector<Json> shown = search->sortedDrivers();
    const EstimateContext context = search->estimateContext();
    // A request under way shows here wherever it was sent from.
    const bool isSent = search->hasDirectRequest() || !search->order()["driver_id"].isNull();
    View list;
    if (search->isLoading()) {
        list = loadingCard();
    } else if (!shown.empty()) {
        list = Column{
            {.spacing = 10},
            Row{
                {.spacing = 6},
                Text{QString::number(shown.size()), {.size = 14, .weight = 800}, oneLine},
                Text{texts().availableDrivers(), {.size = 14, .weight = 600}, oneLine},
            },
            buildDriverSortControl(search),
            // Only the rows in view are built, so that a long list follows a chip at once.
            LazyList{{
                .count = static_cast<int>(shown.size()),
                .spacing = 10,
                .item = [search, shown, context](int index) { return driverRow(search, shown[index], context); },
                .keyOf = [shown](int index) { return shown[index]["id"].textOr(QString::number(index)); },
                .estimate = [](int, int) { return 104.0; },
            }},
        };
    }
    return Column{
        {.spacing = 12},
        guidanceCard(),
        // A request to a driver without an answer is told above the search, with every request on the order that holds
        // it; what was said of it stays beside the drivers offered again, once the order read since shows none, until
        // the buyer asks one.
        !search->isSelectionInDoubt() && search->wasSelectionInDoubt()
            ? chargeInDoubtNotice(search->orderCharges(), Money::Shipping, RequestKind::Payment)
            : View{},
        // The notice of a request in doubt says all there is to say until the order has been read.
        when(!search->isSelectionInDoubt() && (search->isSelecting() || isSent || search->isRecordStale()),
            processingCard(isSent,
                search->awaitsRead() ? Callback{[weak = std::weak_ptr(search->orderCharges())] {
                    if (const auto charges = weak.lock())
                        charges->askForRead();
                }}
                                     : Callback{})),
        // Another request on the order whose outcome is open holds every request to a driver: told in its words.
        doubtHoldingNotice(search->orderCharges(), Control::RequestDriver, Money::Shipping).value_or(View{}),
        headerCard(search, shown, std::move(openMap)),
        list,
    };
}
