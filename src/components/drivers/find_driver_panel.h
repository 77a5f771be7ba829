#pragma once

#include "components/drivers/driver_search.h"

/// What the transport section shows while the buyer looks for a driver himself: guidance, the counts, the chips and
/// the drivers with their distance, rate and estimate. A tap on a free driver leads to the selection.
/// Its header card opens the driver map.
View buildFindDriverPanel(const std::shared_ptr<DriverSearch>& search, Callback openMap = {});
/// The Free/All chip and the sort chips, which the driver map shows as well.
View buildDriverSortControl(const std::shared_ptr<DriverSearch>& search);
