#include "components/checkout/purchase/receipt_view.h"

#include "services/design/notice.h"
#include "services/design/orvanta.h"

View orderIdList(const QString& heading, const QStringList& orderIds) {
    const auto line = [](const QString& id) {
        return when(!id.isEmpty(), Text{"• " + id, {.size = 13, .family = FontFamily::Monospace}});
    };
    return Panel{Column{{.spacing = 6}, Text{heading, OrvantaTheme::titleSmall()}, each(orderIds, line)}};
}

View doneButton(Callback onPressed) {
    return OrvantaButton{{.label = texts().done(), .onPressed = std::move(onPressed), .width = fill}};
}
