#pragma once

#include "toolkit/views.h"

// What the results of all roads have in common.

/// The ids under a heading, one in each line.
View orderIdList(const QString& heading, const QStringList& orderIds);
View doneButton(Callback onPressed);
