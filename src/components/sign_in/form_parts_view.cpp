#include "components/sign_in/form_parts_view.h"

#include "services/design/orvanta.h"
#include "services/design/password_field.h"
#include "services/design/sheet_header.h"

using namespace OrvantaTheme;

View buildFormSheet(Icon icon, const QString& title, const QString& explanation, Views content) {
    return Scroll{Column{
        {.spacing = 14, .padding = 8},
        SheetHeader{{.icon = icon, .title = title, .titleStyle = titleLarge()}},
        Padding{{0, 0, 0, 6}, Text{explanation, {.size = 15, .color = hintColor(0.65)}}},
        std::move(content),
    }};
}

namespace {

OrvantaTextField::Options codeOptions(const TextController& code, int maxLength, Callback onSubmitted) {
    return {
        .controller = code,
        .hintText = QString{"• "}.repeated(maxLength).trimmed(),
        .label = texts().verificationCode(),
        .maxLength = maxLength,
        .onSubmitted = [onSubmitted](const QString&) { onSubmitted ? onSubmitted() : void(); },
    };
}

} // namespace

View buildCodeField(const TextController& code, int maxLength, Callback onSubmitted) {
    return OrvantaTextField::code(codeOptions(code, maxLength, std::move(onSubmitted)));
}

View buildSecretCodeField(const TextController& code, int maxLength, Callback onSubmitted) {
    // Its eye says what the password's beside it says.
    return PasswordField::code(codeOptions(code, maxLength, std::move(onSubmitted)), PasswordField::Eye::ShowsState);
}

View buildOrDivider() {
    const Expanded line{Box{{.height = 1, .color = fillColor(0.12)}}};
    return Row{{.spacing = 16}, line, Text{texts().t("or"), {.size = 14, .color = hintColor(0.5)}}, line};
}
