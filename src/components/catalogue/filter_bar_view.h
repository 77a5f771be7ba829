#pragma once

#include "components/catalogue/catalogue_page.h"

/// The search field, and beside it the category and cart buttons, which make way while the user searches.
View buildHeaderBar(const CataloguePage& page);
/// The radius, the sort orders and the incoterms.
View buildChipRow(const CataloguePage& page);
