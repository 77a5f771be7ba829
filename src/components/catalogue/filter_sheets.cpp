#include "components/catalogue/filter_sheets.h"

void showCategoryModal(const CataloguePage&) {}
void showIncotermsModal(const CataloguePage&) {}
void showRadiusSettings(const CataloguePage&) {}
