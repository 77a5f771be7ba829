#include "components/cart/cart_button_view.h"

#include "components/shell/header_button_view.h"
#include "services/design/orvanta.h"

namespace {

View countBadge(qint64 count) {
    const TextStyle style{.size = 10, .weight = 700, .color = OrvantaTheme::backgroundColor()};
    return Box{
        {
            .minWidth = 18,
            .minHeight = 18,
            .padding = {4, 0},
            .align = Qt::AlignCenter,
            .color = OrvantaTheme::textColor(),
            .radius = 10,
            // It has the colour of the button beneath it.
            .border = {OrvantaTheme::backgroundColor()},
        },
        Text{count > 99 ? "99+" : QString::number(count), style},
    };
}

} // namespace

View buildHeaderCartButton(std::shared_ptr<CartBadge> badge, Callback onPressed) {
    return Builder{[=] {
        watch(*badge);
        const qint64 count = badge->cartItemCount();
        return headerButton(Icon::ShoppingCart, texts().shoppingCart(), onPressed, when(count > 0, countBadge(count)));
    }};
}
