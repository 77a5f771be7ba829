#include "components/order_sheet/order_sections.h"
#include "components/order_sheet/order_sheet_slots.h"
#include "components/orders/order_rules.h"
#include "components/orders/order_sheet_style.h"
#include "components/orders/split_family_rules.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_slider.h"

using namespace OrvantaTheme;

namespace {

View familySelector(const OrderSheetView& sheet) {
    const SplitFamily& family = sheet.family;
    if (family.members().size() < 2)
        return {};
    const std::vector<qint64> ids = family.memberIds();
    const auto shown = std::ranges::find(ids, family.selectedId());
    return OrvantaSlider{{
        .options = family.memberLabels(),
        .selectedIndex = shown == ids.end() ? 0 : static_cast<int>(shown - ids.begin()),
        .onChanged =
            [ids, onSwitch = sheet.onSwitch](int index) {
                if (index >= 0 && index < std::ssize(ids))
                    onSwitch(ids[index]);
            },
    }};
}

View statusChip(const QString& status) {
    return Align{
        Qt::AlignLeft,
        Box{
            {.padding = {12, 6}, .color = OrderSheetStyle::surfaceMuted(), .radius = 22},
            Text{formatStatusText(status), OrderSheetStyle::sectionLabelStyle().withColor(withAlpha(textColor(), 0.88)),
                oneLine},
        },
    };
}

} // namespace

View buildOrderHeader(const OrderSheetView& sheet) {
    const Json& order = sheet.order();
    const QString storedStatus = order["status"].textOr();
    const bool isSplittable = (storedStatus == "pending" || storedStatus == "confirmed") && !hasAssignedDriver(order);
    return Column{
        {.spacing = 6, .padding = {20, 12, 20, 12}},
        Text{texts().orderDetails(), {.size = 18, .weight = 600, .color = withAlpha(textColor(), 0.52)}, oneLine},
        Text{displayOrderNumberFor(order), {.size = 44, .weight = 700, .letterSpacing = -1.6, .lineHeight = 1.02},
            oneLine},
        when(isSplittable, Align{Qt::AlignLeft, buildSplitOrderButton(sheet)}),
        Text{formatOrderDate(order), {.size = 18, .color = withAlpha(textColor(), 0.48)}, oneLine},
        familySelector(sheet),
        when(!storedStatus.isEmpty(), statusChip(storedStatus)),
    };
}
