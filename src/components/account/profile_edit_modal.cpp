#include "components/account/profile_edit_modal.h"

#include "services/design/birthdate_sheet.h"
#include "services/design/entrance.h"
#include "services/design/orvanta.h"
#include "services/design/profile_fields_view.h"
#include "services/design/profile_photo.h"
#include "services/design/sheet_header.h"

namespace {

Choices dialCodeChoices(const QString& selectedCode) {
    Choices list{.title = texts().selectCountryCode(), .selectedValue = selectedCode, .selectedMark = std::nullopt};
    for (const Country& country : Countries::forPhone()) {
        list.choices.push_back({
            .value = country.dialCode,
            .label = texts().t(country.textKey()),
            .flag = country.flag(),
            .detail = country.dialCode,
        });
    }
    return list;
}

View sectionTitle(const QString& title) {
    return Padding{{4, 12, 0, 0}, Text{title, {.size = 18, .weight = 700}}};
}

/// Up to the business description; what follows is below the fold when the sheet opens.
constexpr int enteringItems = 15;

Views staggered(std::initializer_list<Views> sections) {
    Views items;
    for (const Views& section : sections) {
        for (const View& item : section) {
            const int index = static_cast<int>(items.size());
            items.push_back(index < enteringItems ? Entrance::staggered(index, item) : item);
        }
    }
    return items;
}

} // namespace

ProfileEditModal::ProfileEditModal(const Json& user, std::shared_ptr<const DisplaySettings> display,
    std::shared_ptr<const Shell> shell, OnSaved onSaved)
    : m_display(std::move(display)),
      m_shell(std::move(shell)),
      m_onSaved(std::move(onSaved)),
      m_form(ProfileForm::fromRecord(user)) {
    using Form = ProfileForm;
    for (const Field field :
        {&Form::username, &Form::firstName, &Form::lastName, &Form::email, &Form::street, &Form::houseNumber,
            &Form::postalCode, &Form::city, &Form::businessName, &Form::businessDescription, &Form::businessCountry})
        m_typedFields.emplace_back(field, TextController{m_form.*field});
}

View ProfileEditModal::build() {
    watch(*m_display);
    const Avatar::Options avatar{.source = m_form.profileImage.value_or(""), .size = 88};
    return Column{
        Padding{{8, 8, 8, 16}, SheetHeader{{.icon = Icon::PencilSimple, .title = texts().editProfile()}}},
        Scroll{Column{
            {.spacing = 14, .padding = {8, 4, 8, 8}},
            Center{buildEditableAvatar(avatar, action(&ProfileEditModal::selectPhoto))},
            staggered({buildPersonalFields(), buildAddressFields(), buildBusinessFields()}),
            Gap{4},
            OrvantaButton{{
                .label = m_isSaving ? texts().saving() : texts().saveChanges(),
                .onPressed = action(&ProfileEditModal::saveProfile),
                .isLoading = m_isSaving,
                .width = fill,
            }},
        }},
    };
}

Views ProfileEditModal::buildPersonalFields() {
    return {
        buildTextField(&ProfileForm::username, texts().username(), Icon::At),
        buildTextField(&ProfileForm::firstName, texts().firstName(), Icon::User),
        buildTextField(&ProfileForm::lastName, texts().lastName(), Icon::User),
        buildTextField(&ProfileForm::email, texts().email(), Icon::Envelope, Qt::ImhEmailCharactersOnly),
        buildPhoneField(m_form.phone.dialCode, m_phoneNumber, action(&ProfileEditModal::showCountryCodeSelector)),
        buildSelectionField({
            .label = "Birthdate",
            .icon = Icon::Calendar,
            .value = m_form.birthdate ? formatDateGlobally(*m_form.birthdate, m_display->resolveDateFormat()) : "",
            .placeholder = texts().selectBirthdate1(),
            .onTap = action(&ProfileEditModal::selectBirthdate),
        }),
    };
}

Views ProfileEditModal::buildAddressFields() {
    return {
        sectionTitle("Address"),
        buildTextField(&ProfileForm::street, texts().street(), Icon::House),
        buildTextField(&ProfileForm::houseNumber, texts().houseNumber(), Icon::Hash),
        buildTextField(&ProfileForm::postalCode, texts().postalCode(), Icon::Envelope),
        buildTextField(&ProfileForm::city, texts().city(), Icon::Buildings),
        buildSelectionField({
            .label = texts().country(),
            .icon = Icon::Globe,
            .value = m_form.country,
            .onTap = action(&ProfileEditModal::showSelector, &ProfileForm::country, "Select Country",
                Countries::namesForAddress(), m_shell->heightShare(0.6)),
        }),
    };
}

Views ProfileEditModal::buildBusinessFields() {
    return {
        sectionTitle("Business"),
        buildTextField(&ProfileForm::businessName, texts().businessName(), Icon::Briefcase),
        buildTextField(&ProfileForm::businessDescription, texts().businessDescription(), Icon::FileText,
            Qt::ImhMultiLine, 3),
        buildSelectionField({
            .label = texts().businessSize(),
            .icon = Icon::UsersThree,
            .value = m_form.businessSize,
            .onTap = action(&ProfileEditModal::showSelector, &ProfileForm::businessSize, "Select Business Size",
                businessSizes(), 400),
        }),
        buildTextField(&ProfileForm::businessCountry, texts().businessCountry(), Icon::Flag),
    };
}

View ProfileEditModal::buildTextField(Field field, const QString& label, Icon icon, Qt::InputMethodHints keyboard,
    int lines) {
    return OrvantaTextField{{
        .controller = controllerOf(field),
        .hintText = label,
        .label = label,
        .prefixIcon = icon,
        .keyboardType = keyboard,
        .minLines = lines,
        .maxLines = lines,
    }};
}

const TextController& ProfileEditModal::controllerOf(Field field) const {
    return std::ranges::find(m_typedFields, field, &std::pair<Field, TextController>::first)->second;
}

Task<> ProfileEditModal::selectPhoto() {
    try {
        if (const auto photo = co_await pickProfileImage())
            setState(m_form.profileImage, photo);
    } catch (const Failure& failure) {
        if (mounted())
            TopNotification::error(context(), failure.message());
    }
}

Task<> ProfileEditModal::selectBirthdate() {
    if (const auto date = co_await askBirthdate(m_form.birthdate))
        setState(m_form.birthdate, date);
}

Task<> ProfileEditModal::showCountryCodeSelector() {
    const auto describe = [selected = m_form.phone.dialCode] { return dialCodeChoices(selected); };
    if (const auto code = co_await askChoice(describe, {.maxHeight = m_shell->heightShare(0.6)}))
        setState(m_form.phone.dialCode, *code);
}

Task<> ProfileEditModal::showSelector(Field field, QString title, QStringList values, double maxHeight) {
    Choices list{.title = title, .selectedValue = m_form.*field};
    for (const QString& value : values)
        list.choices.push_back({value});
    if (const auto chosen = co_await askChoice([list] { return list; }, {.maxHeight = maxHeight}))
        setState(m_form.*field, *chosen);
}

Task<> ProfileEditModal::saveProfile() {
    if (m_isSaving)
        co_return;
    for (const auto& [field, controller] : m_typedFields)
        m_form.*field = controller.text();
    m_form.phone.number = m_phoneNumber.text();
    if (!m_form.hasRequiredValues())
        co_return TopNotification::error(context(), texts().pleaseFillInAllFields());

    const Busy busy{*this, m_isSaving};
    const ApiService::ProfileUpdate update = m_form.toUpdate();
    try {
        co_await ApiService::updateUserProfile(update);
        close();
        m_onSaved(resultOf(update));
        TopNotification::success({}, texts().profileUpdatedSuccess());
    } catch (const Failure& failure) {
        if (mounted())
            TopNotification::error(context(), texts().failedToUpdateProfile(failure.text()));
    }
}
