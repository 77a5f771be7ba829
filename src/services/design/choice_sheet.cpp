#include "services/design/choice_sheet.h"

#include "services/design/orvanta.h"

using namespace OrvantaTheme;

namespace {

View leadingOf(const Choice& choice, QColor ink) {
    if (choice.icon)
        return IconView{*choice.icon, 20, ink};
    // It has to fit the tile's leading box under every text scale.
    const TextStyle flagStyle{.size = 18 / Appearance::current().textScale, .lineHeight = 1.2};
    return when(!choice.flag.isEmpty(), Text{choice.flag, flagStyle});
}

class ChoiceSheet final : public SheetWithResult<QString> {
public:
    explicit ChoiceSheet(std::function<Choices()> describe, ChoiceCallback onChosen = {})
        : m_describe(std::move(describe)), m_onChosen(std::move(onChosen)) {}

    View build() override {
        const Choices list = m_describe();
        return Column{
            Padding{{14, 8, 14, 16},
                Column{
                    {.spacing = 4},
                    list.titleIcon
                        ? View{Row{{.spacing = 10}, IconView{*list.titleIcon, list.titleStyle.size, textColor()},
                              Expanded{Text{list.title, list.titleStyle}}}}
                        : View{Text{list.title, list.titleStyle}},
                    when(!list.subtitle.isEmpty(), Text{list.subtitle, bodyMedium().withColor(hintColor(0.6))}),
                }},
            when(list.hasDivider, OrvantaDivider{{4, 0, 4, 8}}),
            Scroll{Column{
                {.spacing = 2, .padding = {0, 0, 0, 12}},
                each(list.choices, [&](const Choice& choice) { return buildRow(list, choice); }),
            }},
        };
    }

private:
    View buildRow(const Choices& list, const Choice& choice) {
        const bool isSelected = choice.value == list.selectedValue;
        const bool isInverted = isSelected && !list.selectedMarkColor.isValid();
        const QColor tone = choice.tone.isValid() ? choice.tone : textColor();
        const QColor ink = isInverted ? backgroundColor() : tone;
        // A choice that is on carries its own tone; a selected one the list's mark colour, unless it is inverted.
        const bool takesListsMark = !isInverted && !choice.isOn && list.selectedMarkColor.isValid();
        const QColor markColor = takesListsMark ? list.selectedMarkColor : ink;
        const bool isMarked = (isSelected || choice.isOn) && list.selectedMark;
        View row = OrvantaListTile{{
            .title = choice.label.isEmpty() ? choice.value : choice.label,
            .subtitle = choice.subtitle,
            .leading = leadingOf(choice, ink),
            .trailing =
                Box{
                    {.minHeight = 28},
                    Row{
                        {.spacing = 8},
                        when(!choice.detail.isEmpty(), Text{choice.detail, bodyMedium().withColor(ink)}),
                        isMarked ? IconView{*list.selectedMark, 20, markColor} : View{},
                    },
                },
            .onTap = action(&ChoiceSheet::choose, choice.value),
            .isSelected = isSelected || choice.isOn,
            .titleColor = isInverted ? QColor{} : choice.tone,
            .backgroundColor = isInverted ? textColor() : QColor{},
            .borderRadius = borderRadiusMedium,
        }};
        if (!choice.startsGroup)
            return row;
        return Column{Box{{.width = fill, .height = 1, .margin = {4, 6}, .color = withAlpha(textColor(), 0.1)}}, row};
    }

    void choose(const QString& value) {
        if (!m_onChosen)
            return closeWith(value);
        closeIfSideRoute();
        m_onChosen(value);
    }

    std::function<Choices()> m_describe;
    ChoiceCallback m_onChosen;
};

} // namespace

Task<std::optional<QString>> askChoice(std::function<Choices()> describe, SheetOptions options) {
    return OrvantaBottomSheet::show(std::make_shared<ChoiceSheet>(std::move(describe)), std::move(options));
}

void offerChoices(std::function<Choices()> describe, ChoiceCallback onChosen, SheetOptions options) {
    OrvantaBottomSheet::open(std::make_shared<ChoiceSheet>(std::move(describe), std::move(onChosen)),
        std::move(options));
}
