#include "sandbox/seed.h"

#include "sandbox/product_table.h"

namespace sandbox {
namespace {

constexpr double cleaningCertificateFee = 25;

Json::Array variantRecords(const ProductRow& row, const QString& pictureUrl) {
    Json::Array records;
    for (const VariantRow& variant : row.variants) {
        records.push_back({
            {"variantIdx", records.size()},
            {"title", variant.title},
            {"price", variant.price},
            {"unit", row.unit},
            {"stock", variant.stock},
            {"minOrder", variant.minOrder},
            {"alwaysAvailable", (row.traits & ProductRow::AlwaysAvailable) != 0},
            {"organic", (row.traits & ProductRow::Organic) != 0},
            {"mainCategory", row.category},
            {"images", QStringList{pictureUrl}},
        });
    }
    return records;
}

Json productRecord(qint64 id, const ProductRow& row, const QString& serverUrl) {
    const QString pictureUrl = serverUrl + QString("/pictures/%1.png").arg(id);
    const bool sellerPaysTransport = row.incoterm[0] == 'C' || row.incoterm[0] == 'D';
    const double shippingCost = sellerPaysTransport ? 0 : row.seller.shippingCost;
    const bool offersCertificate = row.traits & ProductRow::CleaningCertificate;
    return {
        {"id", id}, {"name", row.name}, {"description", row.description}, {"category", row.category},
        {"image_url", pictureUrl}, {"price", row.variants.front().price}, {"unit", row.unit},
        {"variants", variantRecords(row, pictureUrl)}, {"seller_id", QString::number(row.seller.id)},
        {"seller_name", row.seller.name}, {"seller", row.seller.username}, {"username", row.seller.username},
        {"locationCity", row.seller.city}, {"lat", row.seller.latitude}, {"lng", row.seller.longitude},
        {"incoterm", row.incoterm}, {"shippingCosts", QString::fromUtf8(Json{{"kordano", shippingCost}}.dump())},
        {"kordano_shipping_cost", shippingCost}, {"offers_cleaning_certificate", offersCertificate},
        {"cleaning_certificate_fee", offersCertificate ? cleaningCertificateFee : 0},
        {"views", 20 + id * 137 % 460}, // Scattered, and the same on every run.
    };
}

} // namespace

Json::Array seedProducts(const QString& serverUrl) {
    Json::Array products;
    for (const ProductRow& row : productTable())
        products.push_back(productRecord(std::ssize(products) + 1, row, serverUrl));
    return products;
}

std::optional<QByteArray> productPicture(qint64 productId) {
    if (productId < 1 || productId > std::ssize(productTable()))
        return std::nullopt;
    const ProductRow& row = productTable()[productId - 1];
    return paintPicture(row.motif, row.color, productId);
}

} // namespace sandbox
