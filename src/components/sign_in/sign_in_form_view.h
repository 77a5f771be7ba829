#pragma once

#include "components/shell/shell.h"
#include "components/sign_in/session_flow.h"

/// What the account page shows while nobody is signed in. It centres itself and does not scroll.
View buildSignInForm(std::shared_ptr<SessionFlow> flow, std::shared_ptr<Shell> shell);
