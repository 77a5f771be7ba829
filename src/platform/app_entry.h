#pragma once

#include "platform/component_registry.h"

class QWidget;

/// The one symbol that the library App exports. It starts the application and returns its view, which the host puts
/// into the window and owns. Destroying the view stops the application; the registry must outlive it.
using AppEntry = QWidget* (*)(ComponentRegistry& registry);

inline constexpr char appEntryName[] = "tilvanaAppEntry";
