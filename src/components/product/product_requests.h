#pragma once

#include "platform/task.h"
#include "toolkit/json.h"

/// The product's record; null when it cannot be had.
Task<Json> fetchProduct(qint64 id);

/// Fails with the reply's message, or else the fallback, unless its "success" is true.
void requireAccepted(const Json& reply, const QString& fallback);
