#include "components/orders/charge_doubt_view.h"

#include "services/design/notice.h"
#include "services/design/orvanta.h"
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
