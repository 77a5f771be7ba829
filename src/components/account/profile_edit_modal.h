#pragma once

#include "components/account/profile_rules.h"
#include "components/display/display_settings.h"
#include "components/shell/shell.h"
#include "services/design/choice_sheet.h"
#include "toolkit/view/text_input.h"

/// Edits the personal data, the address, the business and the photo, and sends them in one update.
class ProfileEditModal final : public Sheet {
public:
    using OnSaved = std::function<void(const ProfileEditResult& result)>;

    /// The record is read once; later changes of it do not reach the sheet. `onSaved` is called even when the user has
    /// closed the sheet during the request.
    ProfileEditModal(const Json& user, std::shared_ptr<const DisplaySettings> display,
        std::shared_ptr<const Shell> shell, OnSaved onSaved);

    View build() override;

private:
    using Field = QString ProfileForm::*;

    Views buildPersonalFields();
    Views buildAddressFields();
    Views buildBusinessFields();
    View buildTextField(Field field, const QString& label, Icon icon, Qt::InputMethodHints keyboard = {},
        int lines = 1);
    const TextController& controllerOf(Field field) const;

    Task<> selectPhoto();
    Task<> selectBirthdate();
    Task<> showCountryCodeSelector();
    Task<> showSelector(Field field, QString title, QStringList values, double maxHeight);
    Task<> saveProfile();

    const std::shared_ptr<const DisplaySettings> m_display;
    const std::shared_ptr<const Shell> m_shell;
    const OnSaved m_onSaved;
    /// What is typed enters it when the user saves.
    ProfileForm m_form;
    std::vector<std::pair<Field, TextController>> m_typedFields;
    TextController m_phoneNumber{m_form.phone.number};
    bool m_isSaving = false;
};
