#pragma once

#include <QStringList>

/// The English names, by which products and the filter know the categories.
QStringList fallbackCategories();
/// In the language of `DisplaySettings::resolveLanguage`; English where there is no translation.
QString getCategoryLocalizedName(const QString& name, const QString& language);
QString getCategoryEmoji(const QString& name);
