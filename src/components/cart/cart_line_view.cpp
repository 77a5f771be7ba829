#include "components/cart/cart_line_view.h"

#include "components/product/product_picture_view.h"
#include "components/product/quantity_view.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

View heading(const CartLine& line, Cart& cart, const DisplaySettings& display) {
    const Variant& variant = line.variant;
    const QString seller = line.record["seller"].textOr();
    const QString price = display.formatPrice(variant.price) + (variant.unit.isEmpty() ? "" : " /" + variant.unit);
    return Row{
        {.spacing = 12, .cross = Cross::Start},
        buildThumbnail(variant.pictures.value(0), 64),
        Expanded{Column{
            {.spacing = 3, .padding = {0, 2, 0, 0}},
            Text{titleOf(line), titleSmall().withSize(16), {.maxLines = 2}},
            when(variant.price > 0, Text{price, bodyMedium(), oneLine}),
            when(!seller.isEmpty(), Text{'@' + seller, bodySmall(), oneLine}),
        }},
        buildQuietButton(Icon::Trash, texts().remove() + ": " + titleOf(line),
            enabledIf(!cart.isChanging(), cart.action(&Cart::remove, line.key))),
    };
}

View amount(const CartLine& line, Hundredths entered, Cart& cart, const DisplaySettings& display) {
    const QuantityField field{{
        .quantity = entered,
        .variant = line.variant,
        .display = display,
        .onChanged = cart.action(&Cart::setQuantity, line.key),
        .onSubmitted = cart.action(&Cart::submitQuantity, line.key),
    }};
    // It is that of the quantity which the backend holds, so it pales while the field shows another.
    const TextStyle style = titleMedium().withColor(hintColor(cart.editOf(line.key) ? 0.35 : 1));
    return Row{
        {.spacing = 16},
        Box{{.width = 240}, field},
        Expanded{Text{display.formatPrice(line.subtotal()), style, {.maxLines = 1, .align = Qt::AlignRight}}},
    };
}

View problem(const CartLine& line, Hundredths entered, Cart& cart, const DisplaySettings& display) {
    if (!line.hasProduct) {
        return Row{
            Expanded{buildObjection(texts().errorLoadingData())},
            buildQuietButton(Icon::ArrowClockwise, texts().tryAgain(), cart.action(&Cart::loadCart)),
        };
    }
    const auto edit = cart.editOf(line.key);
    const bool isRefused = edit && !edit->refusal.isEmpty();
    const View message = buildObjection(isRefused ? edit->refusal : objectionText(entered, line.variant, display));
    return when(bool{message},
        Row{
            {.spacing = 6},
            Expanded{message},
            when(isRefused,
                buildQuietButton(Icon::ArrowClockwise, texts().tryAgain(),
                    cart.action(&Cart::submitQuantity, line.key))),
            when(edit.has_value(),
                buildQuietButton(Icon::X, texts().cancel(), cart.action(&Cart::discardEdit, line.key))),
        });
}

} // namespace

QString titleOf(const CartLine& line) {
    const QString name = line.record.first({"name", "productName"}).textOr(texts().unknownProduct());
    return line.variant.title.isEmpty() ? name : name + " - " + line.variant.title;
}

View buildCartLine(const CartLine& line, Cart& cart, const DisplaySettings& display) {
    const auto edit = cart.editOf(line.key);
    const Hundredths entered = edit ? edit->quantity : toHundredths(line.quantity);
    const Panel card{Column{
        {.spacing = 12},
        heading(line, cart, display),
        when(line.variant.price > 0, amount(line, entered, cart, display)),
        problem(line, entered, cart, display),
    }};
    return card.keyed(QString{"%1:%2"}.arg(line.key.productId).arg(line.key.variantIdx));
}
