#pragma once

#include "platform/failure.h"
#include "toolkit/json.h"

/// Fails with the backend's message, or else the fallback, unless the reply has "success" true.
void requireAccepted(const Json& reply, const QString& fallback);

/// What a screen shows of a failed request: the backend's own words, else the fallback. The network's texts are our
/// English, so they give way to the user's language.
QString failureText(const Failure& failure, const QString& fallback);

/// The request may have been carried out, and what became of it is not known: it is not to be sent again by itself.
bool leavesOutcomeOpen(const Failure& failure);
