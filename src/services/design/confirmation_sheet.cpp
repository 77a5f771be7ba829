#include "services/design/confirmation_sheet.h"

#include "services/design/orvanta.h"
#include "services/design/sheet_header.h"

using namespace OrvantaTheme;

namespace {

class ConfirmationSheet final : public SheetWithResult<bool> {
public:
    explicit ConfirmationSheet(std::function<Confirmation()> describe) : m_describe(std::move(describe)) {}

    View build() override {
        const Confirmation question = m_describe();
        const QString cancelLabel = question.cancelLabel.isEmpty() ? texts().cancel() : question.cancelLabel;
        return Scroll{Column{
            {.spacing = 20, .padding = 8},
            SheetHeader{{
                .icon = question.icon,
                .title = question.title,
                .iconColor = question.iconColor,
                .titleStyle = titleLarge(),
            }},
            question.details,
            Box{
                {.padding = 20, .color = fillColor(pick(0.04, 0.07)), .radius = borderRadiusLarge},
                Text{question.message, {.size = 16, .color = hintColor(0.7)}, centered},
            },
            Row{
                {.spacing = 16},
                Expanded{buildAnswer(false, cancelLabel, question.buttonHeight)},
                Expanded{buildAnswer(true, question.confirmLabel, question.buttonHeight), question.confirmWidth},
            },
        }};
    }

private:
    View buildAnswer(bool answer, const QString& label, double height) {
        return OrvantaButton{{
            .label = label,
            .onPressed = action(&ConfirmationSheet::closeWith, answer),
            .isSecondary = !answer,
            .width = fill,
            .height = height,
        }};
    }

    std::function<Confirmation()> m_describe;
};

} // namespace

Task<bool> askConfirmation(std::function<Confirmation()> describe, SheetOptions options) {
    co_return (co_await OrvantaBottomSheet::show(confirmationSheet(std::move(describe)), std::move(options)))
        .value_or(false);
}

std::shared_ptr<SheetWithResult<bool>> confirmationSheet(std::function<Confirmation()> describe) {
    return std::make_shared<ConfirmationSheet>(std::move(describe));
}
