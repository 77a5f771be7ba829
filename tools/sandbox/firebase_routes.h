#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// Anonymous sign-in under /firebase-auth, and under /firebase-storage a store that takes uploads from signed-in users.
void addFirebaseRoutes(Server& server);

} // namespace sandbox
