#pragma once

#include "components/driver_map/driver_map_flow.h"

/// The driver picked on the map: his handle, rating and status, his vehicle's sections, and the road of his job
/// with its price once the preview is in.
View buildDriverMapDetailPanel(const DriverMapFlow& flow);
