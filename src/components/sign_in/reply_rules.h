#pragma once

#include "components/session/reply_rules.h"

QString signInFailureText(const Failure& failure);
/// Of two profile records.
bool isSameUser(const Json& one, const Json& other);
