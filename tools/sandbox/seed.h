#pragma once

#include "sandbox/marketplace.h"

namespace sandbox {

/// The two buyers, then the sellers. All people and businesses are invented.
std::list<Account> seedAccounts();
/// Their ids count from 1.
Json::Array seedProducts(const QString& serverUrl);
/// The PNG of a seeded product.
std::optional<QByteArray> productPicture(qint64 productId);

} // namespace sandbox
