#include "components/sign_in/registration_sheet.h"

#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/password_field.h"
#include "services/design/profile_fields_view.h"

using namespace OrvantaTheme;

namespace {

View page(const QString& title, Views fields) {
    return Scroll{Column{{.spacing = 12}, Text{title, {.size = 18, .weight = 700}}, std::move(fields)}};
}

View field(const TextController& controller, const QString& label, std::optional<Glyph> icon = {}) {
    return OrvantaTextField{{.controller = controller, .label = label, .prefixIcon = icon}};
}

View note(const QString& text, QColor color = hintColor(0.55)) {
    return Padding{{4, 0}, Text{text, bodySmall().withSize(13).withColor(color)}};
}

QString markedOptional(const QString& label) {
    return label + " (" + texts().badgeOptional().toLower() + ')';
}

View usernameVerdict(UsernameCheck::Status status) {
    using enum UsernameCheck::Status;
    switch (status) {
    case Unchecked: break;
    case Checking: return note(texts().checkingUsername());
    case Available: return note(texts().usernameAvailable(), Tones::green);
    case Taken: return note(texts().usernameAlreadyTaken(), Tones::red);
    case Failed: return note(texts().usernameCheckFailed(), Tones::amber);
    }
    return note(texts().usernameLowercaseOnly());
}

TextValue lowerCased(const TextValue&, const TextValue& edited) {
    return {edited.text.toLower(), edited.cursor};
}

} // namespace

View RegistrationSheet::buildPersonStep() {
    const Avatar::Options avatar{.source = m_form.profileImage.value_or(""), .size = 88};
    return page(texts().personalInformation(),
        {
            Center{buildEditableAvatar(avatar, request(&RegistrationSheet::pickPhoto))},
            field(m_form.firstName, texts().firstName(), Icon::User),
            field(m_form.lastName, texts().lastName(), Icon::User),
            buildSelectionField({
                .label = markedOptional(texts().birthDate()),
                .icon = Icon::Calendar,
                .value = QLocale{texts().lang()}.toString(m_form.birthdate.value_or(QDate{}), "d MMMM yyyy"),
                .placeholder = texts().selectBirthDate(),
                .onTap = action(&RegistrationSheet::selectBirthdate),
            }),
            note(texts().optionalFieldsAreMarkedWithOptional()),
        });
}

View RegistrationSheet::buildCredentialsStep() {
    return page(texts().loginCredentials(),
        {
            OrvantaTextField{{
                .controller = m_form.username,
                .label = texts().username(),
                .prefixIcon = Icon::At,
                .inputFormatters = {lowerCased},
                .onChanged = m_usernameCheck->action(&UsernameCheck::onTyped),
            }},
            usernameVerdict(m_usernameCheck->status()),
            field(m_form.email, texts().emailAddress(), Icon::EnvelopeSimple),
            PasswordField{{.controller = m_form.password, .label = texts().password()}},
            PasswordField{{.controller = m_form.repeatedPassword, .label = texts().confirmPassword()}},
            note(texts().passwordMinLength()),
        });
}

View RegistrationSheet::buildContactStep() {
    return page(texts().contactInformation(),
        {
            buildSelectionField({
                .label = texts().country(),
                .icon = Icon::Globe,
                .value = texts().t(m_form.country.textKey()),
                .onTap = action(&RegistrationSheet::selectCountry),
            }),
            OrvantaTextField{{
                .controller = m_form.phone,
                .hintText = texts().registrationPhoneHintWithPrefix(m_form.country.dialCode),
                .label = texts().phoneNumber(),
                .prefixIcon = Icon::Phone,
                .keyboardType = Qt::ImhDialableCharactersOnly,
            }},
            Row{
                {.spacing = 12},
                Expanded{field(m_form.street, texts().street(), Icon::MapPin), 3},
                Expanded{field(m_form.houseNumber, texts().houseNumber())},
            },
            Row{
                {.spacing = 12},
                Expanded{field(m_form.zipCode, texts().zipCode())},
                Expanded{field(m_form.city, texts().city()), 2},
            },
        });
}

View RegistrationSheet::buildBusinessStep() {
    const TaxIdFormat taxId = TaxIdFormat::of(m_form.country);
    return page(texts().businessInformation(),
        {
            field(m_form.companyName, markedOptional(texts().businessName()), Icon::Buildings),
            buildSelectionField({
                .label = texts().registrationCompanySize(),
                .icon = Icon::UsersThree,
                .value = m_form.businessSize,
                .onTap = action(&RegistrationSheet::selectBusinessSize),
            }),
            OrvantaTextField{{
                .controller = m_form.taxId,
                .hintText = taxId.hint,
                .label = taxId.label,
                .prefixIcon = Icon::Receipt,
            }},
            note(taxId.note),
            field(m_form.website, texts().registrationCompanyWebsiteOptional(), Icon::Globe),
            OrvantaTextField::multiline({
                .controller = m_form.description,
                .label = texts().registrationCompanyDescriptionOptional(),
            }),
        });
}
