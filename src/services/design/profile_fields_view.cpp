#include "services/design/profile_fields_view.h"

#include "services/design/orvanta.h"
#include "utils/countries.h"

using namespace OrvantaTheme;

namespace {

View chevron() {
    return IconView{Icon::CaretDown, 14, hintColor(0.5)};
}

View dialCodeArea(const QString& dialCode, Callback onTap) {
    const QList<Country>& countries = Countries::forPhone();
    const auto match = std::ranges::find(countries, dialCode, &Country::dialCode);
    const QString flag = (match == countries.end() ? countries.first() : *match).flag();
    return Row{
        {.padding = {0, 0, 12, 0}},
        Pressable{
            {
                .onTap = std::move(onTap),
                .name = texts().selectCountryCode(),
                .role = QAccessible::ComboBox,
                .value = dialCode,
            },
            Row{{.spacing = 6, .padding = {10, 8}}, Text{flag, {.size = 20}}, Text{dialCode, inputStyle()}, chevron()},
        },
        Box{{.width = 1, .height = 22, .color = fillColor(0.12)}},
    };
}

} // namespace

View buildEditableAvatar(const Avatar::Options& avatar, Callback onTap) {
    const double side = avatar.size > 80 ? 28 : 22;
    const Box badge{
        {.width = side, .height = side, .align = Qt::AlignCenter, .color = textColor(), .radius = fill},
        IconView{filled(Icon::Camera), side / 2, backgroundColor()},
    };
    return Pressable{
        {.onTap = std::move(onTap), .name = texts().photo(), .radius = avatar.radius},
        Stack{Avatar{avatar}, Positioned{{.right = 0, .bottom = 0}, badge}},
    };
}

View buildSelectionField(const SelectionField& field) {
    const QString placeholder = field.placeholder.isEmpty() ? field.label : field.placeholder;
    const Row content{
        {.spacing = 12, .padding = {10, 12, 14, 12}},
        IconView{field.icon, 20, hintColor(0.5)},
        Expanded{field.value.isEmpty() ? Text{placeholder, inputHintStyle(), oneLine}
                                       : Text{field.value, inputStyle(), oneLine}},
        chevron(),
    };
    return Column{
        OrvantaTextField::caption(field.label),
        Pressable{
            {.onTap = field.onTap, .name = field.label, .role = QAccessible::ComboBox, .value = field.value},
            std::bind_front(OrvantaTextField::surface, content),
        },
    };
}

View buildPhoneField(const QString& dialCode, const TextController& number, Callback onSelectDialCode) {
    return OrvantaTextField{{
        .controller = number,
        .hintText = texts().phoneNumber1(),
        .label = texts().phone(),
        .prefix = dialCodeArea(dialCode, std::move(onSelectDialCode)),
        .keyboardType = Qt::ImhDialableCharactersOnly,
    }};
}

QStringList businessSizes() {
    return {"Self-employed", "1-10", "11-50", "51-200", "201-500", "501-1000", "1001+"};
}
