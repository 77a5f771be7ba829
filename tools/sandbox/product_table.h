#pragma once

#include "sandbox/pictures/motifs.h"
#include "sandbox/sellers.h"

#include <vector>

namespace sandbox {

struct VariantRow {
    const char* title;
    double price;
    int stock;
    int minOrder = 1;
};

struct ProductRow {
    enum Trait { Organic = 1, CleaningCertificate = 2, AlwaysAvailable = 4 };

    const char* name;
    const char* category;
    Seller seller;
    const char* incoterm;
    Motif motif;
    QRgb color;
    const char* description;
    const char* unit;
    std::vector<VariantRow> variants;
    int traits = 0;
};

/// A product's id is its position, counted from 1.
const std::vector<ProductRow>& productTable();

} // namespace sandbox
