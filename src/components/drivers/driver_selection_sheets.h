#pragma once

#include "components/drivers/driver_search.h"

// The sheets between the buyer's choice of a driver and the request: the vehicle's capacity, the confirmation, and
// the split when the order does not fit. Each acts on the order that it was opened for, with the figures read then.

/// Opens the capacity sheet where the driver's capacity and the order's quantity are known, else the confirmation.
void confirmDriverSelection(std::shared_ptr<DriverSearch> search, Json driver);
void showRegularDriverConfirmation(std::shared_ptr<DriverSearch> search, Json driver,
    std::optional<qint64> selectedSectionIndex = std::nullopt);
/// Asks before the order is split: the fitting part goes with the driver, the rest becomes a new order.
Task<> showDriverSplit(std::shared_ptr<DriverSearch> search, Json driver, QString unit, double fitting,
    double remaining, std::optional<qint64> sectionIndex);
