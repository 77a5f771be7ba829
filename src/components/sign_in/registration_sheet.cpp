#include "components/sign_in/registration_sheet.h"

#include "components/sign_in/reply_rules.h"
#include "services/design/birthdate_sheet.h"
#include "services/design/choice_sheet.h"
#include "services/design/orvanta.h"
#include "services/design/profile_fields_view.h"
#include "services/design/profile_photo.h"
#include "services/design/sheet_header.h"
#include "services/design/step_indicator.h"

namespace {

constexpr int stepCount = 4;

Choices countryChoices(const QString& selectedCode) {
    Choices list{.title = texts().selectCountry(), .selectedValue = selectedCode};
    for (const Country& country : Countries::forPhone())
        list.choices.push_back({.value = country.code, .label = texts().t(country.textKey()), .flag = country.flag()});
    return list;
}

Choices businessSizeChoices(const QString& selectedSize) {
    Choices list{.title = texts().registrationCompanySize(), .selectedValue = selectedSize};
    for (const QString& size : businessSizes())
        list.choices.push_back({.value = size});
    return list;
}

} // namespace

RegistrationSheet::RegistrationSheet(std::function<void(QString)> onRegistered)
    : m_onRegistered(std::move(onRegistered)) {}

View RegistrationSheet::build() {
    watch(*m_usernameCheck);
    const int index = static_cast<int>(m_step);
    return Column{
        {.spacing = 18, .padding = 8},
        SheetHeader{{
            .icon = Icon::UserPlus,
            .title = texts().createAccount(),
            .subtitle = texts().registrationStepOfTotal(QString::number(index + 1)),
            .titleStyle = OrvantaTheme::titleLarge(),
        }},
        StepIndicator{{.labels = QStringList(stepCount, ""), .current = index}},
        Expanded{SlidingPager{
            {.index = index}, {buildPersonStep(), buildCredentialsStep(), buildContactStep(), buildBusinessStep()}}},
        buildButtons(),
    };
}

View RegistrationSheet::buildButtons() {
    const QString label = m_step == RegistrationStep::Business ? texts().createAccount() : texts().continueButton();
    return Row{
        {.spacing = 12},
        when(m_step != RegistrationStep::Person,
            buildOtherButton(texts().registrationBack(), action(&RegistrationSheet::move, -1))),
        buildSubmitButton(label, request(&RegistrationSheet::proceed)),
    };
}

void RegistrationSheet::move(int steps) {
    setState(m_step, RegistrationStep{std::clamp(static_cast<int>(m_step) + steps, 0, stepCount - 1)});
}

Task<> RegistrationSheet::proceed() {
    if (m_step == RegistrationStep::Credentials && m_form.problemOn(m_step).isEmpty())
        co_await requireFreeUsername();
    // After the wait, during which the fields can change.
    if (const QString problem = m_form.problemOn(m_step); !problem.isEmpty())
        throw Failure{problem};
    if (m_step == RegistrationStep::Business)
        co_await submit();
    else
        move(1);
}

Task<> RegistrationSheet::requireFreeUsername() {
    using enum UsernameCheck::Status;
    if (m_usernameCheck->status() != Available && m_usernameCheck->status() != Taken)
        co_await m_usernameCheck->checkNow();
    if (m_usernameCheck->status() == Taken)
        throw Failure{texts().usernameAlreadyTaken()};
}

Task<> RegistrationSheet::submit() {
    const ApiService::Registration registration = m_form.toRegistration();
    requireAccepted(co_await ApiService::registerUser(registration), texts().registrationFailed());
    close();
    m_onRegistered(registration.email);
}

Task<> RegistrationSheet::pickPhoto() {
    if (const auto photo = co_await pickProfileImage())
        setState(m_form.profileImage, photo);
}

Task<> RegistrationSheet::selectBirthdate() {
    if (const auto date = co_await askBirthdate(m_form.birthdate))
        setState(m_form.birthdate, date);
}

Task<> RegistrationSheet::selectCountry() {
    if (const auto code =
            co_await askChoice(std::bind_front(countryChoices, m_form.country.code), {.sheetTitle = texts().country()}))
        setState(m_form.country, *std::ranges::find(Countries::forPhone(), *code, &Country::code));
}

Task<> RegistrationSheet::selectBusinessSize() {
    const auto describe = std::bind_front(businessSizeChoices, m_form.businessSize);
    if (const auto size = co_await askChoice(describe, {.sheetTitle = texts().registrationCompanySize()}))
        setState(m_form.businessSize, *size);
}
