#pragma once

#include "platform/task.h"
#include "toolkit/json.h"

/// The product's record; null when it cannot be had.
Task<Json> fetchProduct(qint64 id);
