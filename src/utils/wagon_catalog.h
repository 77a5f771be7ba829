#pragma once

#include <QString>

/// The category of a vehicle type, by which drivers are matched to products: "curtain_sider" gives "dry_goods". An
/// unknown type stands for itself, trimmed and in lower case.
QString normalizeWagonTypeId(const QString& type);

/// The English label of a vehicle type's category.
QString wagonLabelFromType(const QString& type);
