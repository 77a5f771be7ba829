#pragma once

#include "platform/task.h"

#include <optional>

enum class AddressAction { SetAsMain, Edit, Delete };

/// Asks in a sheet what is to happen to an address; nothing when the user dismisses it.
Task<std::optional<AddressAction>> askAddressAction(bool isMain);
