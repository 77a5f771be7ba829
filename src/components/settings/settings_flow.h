#pragma once

#include "components/settings/settings_rules.h"

/// Puts the value in force at once, and stores it.
Task<> updateSetting(std::shared_ptr<DisplaySettings> display, Setting setting, QString value);
