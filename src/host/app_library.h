#pragma once

#include "platform/app_entry.h"

/// Where the library App lies, seen from the running program.
QString appLibraryPath();

/// Loads the library for the rest of the process. Fails when it is missing, damaged or not App.
AppEntry loadAppEntry(const QString& path);
