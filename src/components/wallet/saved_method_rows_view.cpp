#include "components/payment/saved_method_view.h"
#include "components/wallet/payment_methods_modal.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_swipe_action.h"

using namespace OrvantaTheme;

View PaymentMethodsModal::buildPaymentMethodCard(const SavedMethod& method) {
    return hasFace(method) ? buildVisualCardTile(method) : buildPlainRow(method);
}

View PaymentMethodsModal::buildVisualCardTile(const SavedMethod& method) {
    const QString label = method.isDefault ? texts().defaultBadge() : texts().setAsDefault();
    const QColor tone = hintColor(method.isDefault ? 1 : 0.5);
    return Column{
        {.spacing = 10},
        SavedMethodFace{method, SavedMethodStyle::ofPaymentMethods()},
        Row{
            {.spacing = 8},
            Expanded{OrvantaButton{{
                .label = label,
                .onPressed = action(&PaymentMethodsModal::setDefaultPaymentMethod),
                .icon = method.isDefault ? filled(Icon::CheckCircle) : Glyph{Icon::Circle},
                .isSecondary = true,
                .width = fill,
                .height = 40,
                .foregroundColor = tone,
            }}},
            OrvantaButton{{
                .onPressed = action(&PaymentMethodsModal::deletePaymentMethod),
                .icon = Icon::Trash,
                .isSecondary = true,
                .width = 40,
                .height = 40,
                .padding = Insets{0},
                .tooltip = texts().t("delete"),
            }},
        },
    };
}

View PaymentMethodsModal::buildPlainRow(const SavedMethod& method) {
    const SavedMethodStyle style = SavedMethodStyle::ofPaymentMethods();
    const SavedMethodLabel label = labelOf(method, style);
    const bool isTransfer = style.typeOf(method) == SavedMethod::Type::Wise;
    // Fixed English, as the faces' captions are.
    const OrvantaSwipeSpec action = isTransfer
        ? OrvantaSwipeSpec{.icon = Icon::FileArrowDown,
              .label = "Invoice",
              .onTrigger = this->action(&PaymentMethodsModal::downloadInvoiceForTransferMethod, method)}
        : OrvantaSwipeSpec{.icon = Icon::Trash,
              .label = "Delete",
              .onTrigger = this->action(&PaymentMethodsModal::deletePaymentMethod)};
    const View row = OrvantaCard{
        {.padding = 14, .color = fillColor(pick(0.03, 0.06))},
        Row{
            {.spacing = 12},
            Box{{.width = 40, .height = 40, .color = withAlpha(label.color, 0.18), .radius = 12},
                Center{IconView{label.icon, 20}}},
            Expanded{Column{
                {.spacing = 2},
                Text{label.title, bodyMedium().withWeight(600), oneLine},
                when(!label.subtitle.isEmpty(), Text{label.subtitle, bodySmall().withColor(hintColor(0.6)), oneLine}),
            }},
            when(method.isDefault,
                Row{{.spacing = 4}, IconView{filled(Icon::CheckCircle), 14},
                    Text{texts().defaultBadge(), bodySmall().withWeight(700)}}),
        },
    };
    return OrvantaSwipeAction{
        {.trailing = action, .threshold = 92, .revealRadius = 20, .color = pick(Colors::white, Colors::black)}, row};
}
