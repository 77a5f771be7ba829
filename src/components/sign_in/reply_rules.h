#pragma once

#include "platform/failure.h"
#include "toolkit/json.h"

/// Fails with the backend's message, or else the fallback, unless the reply has "success" true.
void requireSuccess(const Json& reply, const QString& fallback);
QString signInFailureText(const Failure& failure);
/// Of two profile records.
bool isSameUser(const Json& one, const Json& other);
