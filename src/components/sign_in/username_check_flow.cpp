#include "components/sign_in/username_check_flow.h"

#include "components/sign_in/credential_rules.h"
#include "services/backend/api_service.h"

void UsernameCheck::onTyped(const QString& username) {
    m_username = username.trimmed();
    setState(m_status, Status::Unchecked);
    m_debounce.cancel();
    if (usernameProblem(m_username).isEmpty())
        m_debounce.start(400ms, action(&UsernameCheck::checkNow));
}

Task<> UsernameCheck::checkNow() {
    m_debounce.cancel();
    setState(m_status, Status::Checking);
    const QString username = m_username;
    Status verdict = Status::Failed;
    try {
        const Json reply = co_await ApiService::checkUsernameAvailability(username);
        if (const auto isAvailable = reply["available"].boolean())
            verdict = *isAvailable ? Status::Available : Status::Taken;
    } catch (const Failure&) {
        // The registration itself still refuses a name that is taken.
    }
    if (username == m_username)
        setState(m_status, verdict);
}
