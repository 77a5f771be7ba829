#pragma once

#include "components/sign_in/registration_rules.h"
#include "components/sign_in/request_sheet.h"
#include "components/sign_in/username_check_flow.h"

/// Collects a new account in four steps and registers it.
class RegistrationSheet : public RequestSheet {
public:
    /// `onRegistered` is also called when the sheet was closed during the wait.
    explicit RegistrationSheet(std::function<void(QString email)> onRegistered);

    View build() override;

private:
    // registration_steps_view.cpp
    View buildPersonStep();
    View buildCredentialsStep();
    View buildContactStep();
    View buildBusinessStep();

    View buildButtons();
    void move(int steps);
    Task<> proceed();
    Task<> requireFreeUsername();
    Task<> submit();

    Task<> pickPhoto();
    Task<> selectBirthdate();
    Task<> selectCountry();
    Task<> selectBusinessSize();

    const std::function<void(QString)> m_onRegistered;
    const std::shared_ptr<UsernameCheck> m_usernameCheck = std::make_shared<UsernameCheck>();
    RegistrationForm m_form;
    RegistrationStep m_step = RegistrationStep::Person;
};
