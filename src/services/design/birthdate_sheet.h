#pragma once

#include "platform/task.h"

#include <QDate>

#include <optional>

/// Lets the user pick a day between 1900 and today; nothing when the sheet is dismissed.
Task<std::optional<QDate>> askBirthdate(std::optional<QDate> present);
