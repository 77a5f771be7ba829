#include "components/checkout/paying/saved_methods_sheet.h"

#include "components/payment/saved_method_view.h"
#include "services/design/orvanta.h"

View SavedMethodsSheet::build() {
    const auto row = [this](const SavedMethod& method) {
        const SavedMethodLabel label = labelOf(method);
        return OrvantaListTile::navigation({
            .title = label.title,
            .subtitle = label.subtitle,
            .leading = IconView{label.icon, 20, label.color},
            .onTap = action(&SavedMethodsSheet::closeWith, method),
        });
    };
    return Column{
        OrvantaSectionHeader{{
            .title = texts().savedPaymentMethods1(),
            .subtitle = texts().chooseHowYouWantToPay(),
            .leading = IconView{filled(Icon::CreditCard), 22},
            .padding = {14, 8, 14, 16},
        }},
        Scroll{Column{{.spacing = 2}, each(m_methods, row)}},
    };
}
