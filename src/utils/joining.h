#pragma once

#include <QStringList>

/// Trims the parts and joins those that are not empty.
QString joinPresent(const QStringList& parts, const QString& separator);
