#pragma once

#include <QStringList>

/// The English names, by which products and the filter know the categories.
QStringList fallbackCategories();
/// In the language in force; English where there is no translation.
QString getCategoryLocalizedName(const QString& name);
QString getCategoryEmoji(const QString& name);
