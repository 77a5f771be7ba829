#include "components/checkout/approval/approval_sheet.h"

#include "services/design/detail_rows.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/result_sheet.h"
#include "utils/number_formatters.h"

View ApprovalSheet::build() {
    const View header = ResultHeader{{
        .icon = filled(Icon::SealCheck),
        .tone = Tones::orange,
        .title = texts().approvalRequired(),
        .text = "As a member of \"" + m_groupName + "\", you need approval from the group owner for this purchase.",
    }};
    return ResultView{header, buildOrderValue(), buildButtons()};
}

View ApprovalSheet::buildOrderValue() const {
    const auto count = m_quote.lines.size();
    return Panel{Row{
        {.spacing = 12},
        IconView{Icon::ShoppingBag, 24, Tones::orange},
        Expanded{CaptionedValue{texts().orderValue(), '$' + formatFixed(m_quote.total())}},
        StatusPill{QString::number(count) + (count == 1 ? " item" : " items"), Tones::orange},
    }};
}

View ApprovalSheet::buildButtons() {
    const View cancel = OrvantaButton{{
        .label = texts().cancel(),
        .onPressed = action(&ApprovalSheet::closeWith, false),
        .isSecondary = true,
        .width = fill,
    }};
    const View send = OrvantaButton{{
        .label = texts().sendRequest(),
        .onPressed = action(&ApprovalSheet::closeWith, true),
        .icon = filled(Icon::PaperPlaneTilt),
        .width = fill,
        .backgroundColor = Tones::orange,
        .foregroundColor = Colors::white,
    }};
    return Row{{.spacing = 12}, Expanded{cancel}, Expanded{send, 2}};
}
