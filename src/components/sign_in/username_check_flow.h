#pragma once

#include "toolkit/view/state.h"

/// Asks the backend whether the name that is being typed is free.
class UsernameCheck : public Model {
public:
    enum class Status { Unchecked, Checking, Available, Taken, Failed };

    Status status() const { return m_status; }
    /// Checks once the typing pauses.
    void onTyped(const QString& username);
    Task<> checkNow();

private:
    QString m_username;
    Status m_status = Status::Unchecked;
    Timer m_debounce;
};
