#pragma once

#include "toolkit/json.h"
#include "utils/text_signature.h"

struct Position {
    double latitude = 0;
    double longitude = 0;
};

/// A product record, read once for the filter and the card. Whatever is missing or mistyped is empty.
struct Product {
    explicit Product(Json record);

    Json record;
    std::optional<qint64> id;
    QString name;
    QString imageUrl;
    QString unit;
    QString sellerName;
    QString category;
    QString city;
    /// Trimmed and in upper case.
    QString incoterm;
    /// Of the first variant, else of the product.
    double price = 0;
    /// Over the variants that have a price; 0 when none has.
    double lowestPrice = 0;
    double highestPrice = 0;
    qint64 totalStock = 0;
    qint64 minOrder = 0;
    qint64 views = 0;
    bool isOrganic = false;
    bool isAlwaysAvailable = false;

    /// The product's own category and those of its variants.
    QStringList categories;
    std::optional<Position> position;
    /// Name and description in lower case, on two lines.
    QString searchText;
    TextSignature searchSignature;

    /// "$2.00" or "$2.00–$3.50"; nothing when no variant has a price.
    std::optional<QString> priceRangeText() const;
};

double getProductPrice(const Json& product);
QString getSellerName(const Json& product);
/// How many of the catalogue's products belong to the user.
qint64 countProductsOf(const Json& products, const Json& user, const QString& userName, const QString& userEmail);
