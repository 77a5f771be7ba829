#include "utils/wagon_catalog.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(WagonCatalog, FoldsTypesOntoCategoriesAndLabelsThem) {
    const std::array<const char*, 3> cases[] = {{" Curtain_Sider ", "dry_goods", "Dry Goods"},
        {"bitumen_tanker", "oil", "Oil / Bitumen"}, {"frozen", "frozen", "Frozen"},
        {"Hay__CART", "hay__cart", "Hay  Cart"}, {"  ", "", ""}};
    for (const auto& [type, id, label] : cases) {
        EXPECT_EQ(normalizeWagonTypeId(type), id);
        EXPECT_EQ(wagonLabelFromType(type), label);
    }
}
