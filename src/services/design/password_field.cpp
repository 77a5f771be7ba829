#include "services/design/password_field.h"

#include "services/design/orvanta_theme.h"
#include "services/localization/client_texts.h"

namespace {

struct Props {
    OrvantaTextField::Options field;
    PasswordField::Eye eye{};
    bool isCode = false;
};

class PasswordFieldState final : public LocalState<Props> {
public:
    View build() override {
        OrvantaTextField::Options field = props.field;
        field.obscureText = !m_isVisible;
        field.suffix = buildEye();
        if (props.isCode)
            return OrvantaTextField::code(field);
        field.prefixIcon = field.prefixIcon.value_or(Icon::Lock);
        field.keyboardType |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
        return OrvantaTextField{field};
    }

private:
    View buildEye() {
        const bool isOpen = m_isVisible == (props.eye == PasswordField::Eye::ShowsState);
        return Pressable{
            {
                .onTap = action(&PasswordFieldState::toggle),
                .name = props.isCode ? ClientTexts::showCode() : ClientTexts::showPassword(),
                .role = QAccessible::CheckBox,
                .isChecked = m_isVisible,
            },
            [isOpen](Interaction interaction) {
                const QColor color = OrvantaTheme::hintColor(interaction.isHovered ? 0.8 : 0.5);
                return Padding{6, IconView{isOpen ? Icon::Eye : Icon::EyeSlash, 20, color}};
            },
        };
    }

    void toggle() { setState(m_isVisible, !m_isVisible); }

    bool m_isVisible = false;
};

} // namespace

PasswordField::PasswordField(OrvantaTextField::Options options, Eye eye)
    : View(Screen::local<PasswordFieldState>({std::move(options), eye})) {}

View PasswordField::code(OrvantaTextField::Options options, Eye eye) {
    return Screen::local<PasswordFieldState>({std::move(options), eye, true});
}
