#include "components/sign_in/request_sheet.h"

#include "components/sign_in/reply_rules.h"
#include "services/design/orvanta.h"

Task<> RequestSheet::run(Step step) {
    if (m_isBusy)
        co_return;
    const Busy busy{*this, m_isBusy};
    try {
        co_await step();
    } catch (const Failure& failure) {
        TopNotification::error(context(), signInFailureText(failure));
    }
}

View RequestSheet::buildSubmitButton(const QString& label, Callback onPressed) const {
    return OrvantaButton{{.label = label, .onPressed = std::move(onPressed), .isLoading = m_isBusy, .width = fill}};
}

View RequestSheet::buildOtherButton(const QString& label, Callback onPressed, std::optional<Glyph> icon) const {
    return OrvantaButton{{
        .label = label,
        .onPressed = enabledIf(!m_isBusy, std::move(onPressed)),
        .icon = icon,
        .isSecondary = true,
        .width = fill,
    }};
}
