#pragma once

#include "platform/failure.h"
#include "platform/task.h"
#include "toolkit/json.h"

/// The product's record; null when it cannot be had.
Task<Json> fetchProduct(qint64 id);

/// Fails with the reply's message, or else the fallback, unless its "success" is true.
void requireAccepted(const Json& reply, const QString& fallback);

/// What a sheet shows of a failed request: the backend's own words, else the fallback. The network's texts are our
/// English, so they give way to the user's language.
QString failureText(const Failure& failure, const QString& fallback);
