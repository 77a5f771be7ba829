#include "components/orders/charge_doubt_view.h"

#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/top_notification.h"
#include "services/localization/client_texts.h"

View chargeInDoubtNotice(const std::shared_ptr<OrderCharges>& charges) {
    return OrvantaNotice{{
        .icon = filled(Icon::Warning),
        .title = ClientTexts::paymentMayHaveGoneThrough(),
        .text = ClientTexts::noAnswerCheckYourAccount(),
        .tone = Tones::amber,
        .footer = Padding{{0, 6, 0, 0},
            Align{Qt::AlignLeft,
                OrvantaButton{{
                    .label = texts().refresh(),
                    .onPressed =
                        [weak = std::weak_ptr(charges)] {
                            if (const auto held = weak.lock())
                                held->askForRead();
                        },
                    .icon = Icon::ArrowClockwise,
                    .isSecondary = true,
                    .height = 36,
                }}}},
    }};
}

void leaveChargeInDoubt(const std::shared_ptr<OrderCharges>& charges, OrderMoney money, OrderCharges::Record record,
    const Context& where, std::optional<QString> title) {
    charges->leaveInDoubt(money, record);
    TopNotification::error(where, ClientTexts::paymentMayHaveGoneThrough(), std::move(title));
}
