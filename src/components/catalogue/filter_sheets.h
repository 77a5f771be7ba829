#pragma once

#include "components/catalogue/catalogue_page.h"

inline constexpr QColor selectionGreen = argb(0xFF34C759);

// The pickers. Each applies every change at once and stays open until the user closes it.
void showCategoryModal(const CataloguePage& page);
void showIncotermsModal(const CataloguePage& page);
void showRadiusSettings(const CataloguePage& page);
