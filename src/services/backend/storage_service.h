#pragma once

#include "platform/task.h"

#include <optional>

namespace StorageService {

/// Puts a local file of any type into the folder of the cloud storage, named by the current time.
/// Gives its download URL, or nothing when any step fails.
Task<std::optional<QString>> uploadImage(QString filePath, QString folder);

} // namespace StorageService
