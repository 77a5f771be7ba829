#pragma once

#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/json.h"

// The sheets of a status sync that the user started.

/// Cannot be dismissed; the sync closes it.
std::shared_ptr<Sheet> openSyncProgressSheet();
/// "updated" and "total" of the reply, with its message.
void showSyncResultSheet(const Json& reply);
void showSyncFailureSheet(const QString& message);
