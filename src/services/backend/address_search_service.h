#pragma once

#include "platform/task.h"
#include "toolkit/json.h"

struct AddressSuggestion {
    QString displayName;
    double latitude = 0;
    double longitude = 0;

    /// Reads one hit of the geocoder. Fails as Format when a part of its address is not a text.
    static AddressSuggestion fromJson(const Json& hit);
};

namespace AddressSearchService {

/// Up to five hits, best first. Empty for a query of fewer than three characters, and on every failure.
Task<std::vector<AddressSuggestion>> searchAddresses(QString query);

} // namespace AddressSearchService
