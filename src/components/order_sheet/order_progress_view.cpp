#include "components/order_sheet/order_sections.h"
#include "components/orders/order_rules.h"
#include "components/orders/order_sheet_style.h"
#include "services/design/detail_rows.h"
#include "services/design/orvanta.h"

#include <cmath>

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

View inkBox(Glyph glyph) {
    return Style::iconBox(glyph, 44, textColor(), backgroundColor());
}

View statusCard(const Json& order, const std::vector<ProgressStep>& steps, int current) {
    if (statusOf(order) == "completed") {
        const Json received = order["received_date"];
        return OrvantaCard{OrvantaListTile{{
            .title = texts().t("order_received_success"),
            .subtitle = received.isNull() ? QString{} : formatSheetDate(received),
            .leading = inkBox(filled(Icon::SealCheck)),
            .trailing = Style::badge("DONE"),
        }}};
    }
    const ProgressStep& step = steps[current];
    return OrvantaCard{OrvantaListTile{{
        .title = step.label,
        .subtitle = texts().t("current_status"),
        .leading = inkBox(step.icon),
        .trailing = Style::badge("ACTIVE"),
    }}};
}

View stepBar(int current, int count) {
    const int done = current + 1;
    const QColor ink = isLight() ? Colors::black : Colors::white;
    const QColor track = isLight() ? withAlpha(Colors::black, 0.06) : argb(0xFF1C1C1E);
    const int percent = static_cast<int>(std::round(100.0 * done / count));
    return OrvantaCard{Column{
        {.spacing = 8},
        Row{
            Expanded{Text{QString("Step %1 of %2").arg(done).arg(count), bodySmall(), oneLine}},
            Text{QString("%1%").arg(percent), {.size = 12, .weight = 700, .color = ink}, oneLine},
        },
        Box{
            {.height = 5, .color = track, .radius = 25},
            Row{
                {.cross = Cross::Stretch},
                Expanded{Box{{.color = ink, .radius = 25}}, done},
                when(done < count, Spacer{count - done}),
            },
        },
    }};
}

View stepChip(const ProgressStep& step, int index, int current) {
    const bool isLater = index > current;
    const QColor ink = isLater ? hintColor(0.5) : textColor();
    const QColor fill = isLater ? withAlpha(textColor(), isLight() ? 0.05 : 0.08) : Style::surfaceMuted();
    return Box{
        {.padding = {10, 6}, .color = fill, .radius = 20},
        Row{
            {.spacing = 5},
            IconView{index < current ? Glyph{Icon::Check} : step.icon, 13, ink},
            Text{step.label, {.size = 11, .weight = index == current ? 700 : 600, .color = ink}, oneLine},
        },
    };
}

} // namespace

View buildProgressBlock(const OrderSheetView& sheet) {
    const Json& order = sheet.order();
    const std::vector<ProgressStep> steps = progressSteps(order);
    const int current = currentStepIndex(shownStatusOf(order), steps.size());
    Views chips;
    for (int index = 0; index < std::ssize(steps); ++index)
        chips.push_back(stepChip(steps[index], index, current));
    return Column{
        {.spacing = 8},
        Style::sectionLabel(texts().currentStatus()),
        statusCard(order, steps, current),
        stepBar(current, static_cast<int>(steps.size())),
        Wrap{{.spacing = 8, .lineSpacing = 8}, chips},
    };
}
