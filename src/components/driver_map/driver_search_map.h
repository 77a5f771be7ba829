#pragma once

#include "components/drivers/driver_search.h"

/// Opens the driver map of the order that the search is for, beside its order sheet, once the delivery point is known;
/// ends without waiting for the map. Nothing opens when the order sheet has moved on meanwhile.
Task<> showExpandedDriverMap(std::shared_ptr<DriverSearch> search);
