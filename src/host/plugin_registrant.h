#pragma once

#include "platform/component_registry.h"

/// Registers every native component. They wait with their work until they are used, so this costs the start nothing.
void RegisterGeneratedPlugins(ComponentRegistry& registry);
