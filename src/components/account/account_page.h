#pragma once

#include "components/account/account_flow.h"

/// The parts that the account page shows.
struct AccountPage {
    std::shared_ptr<AccountFlow> account;
    std::shared_ptr<Session> session;
    std::shared_ptr<SessionFlow> sessionFlow;
    std::shared_ptr<DisplaySettings> display;
    std::shared_ptr<Shell> shell;
};

/// The account, or the sign-in form while nobody is signed in.
View buildAccountPage(AccountPage page);
