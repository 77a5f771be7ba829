#pragma once

#include "components/orders/order_owner.h"
#include "platform/task.h"
#include "toolkit/json.h"

/// A split of an order over a driver's vehicle and a new auction for what does not fit.
struct DriverSplit {
    /// Its "name", else "username", names the driver.
    Json driver;
    /// Of both quantities.
    QString unit;
    /// Travels with the driver.
    double fittingQty = 0;
    /// Is put to a new auction for another driver.
    double remainingQty = 0;
    /// The section of the vehicle that was chosen, for the caller's own use.
    std::optional<qint64> sectionIndex;
    /// While it says so, the confirmation is disabled; the sheet follows it each time it is built.
    std::function<bool()> isBusy;
};

/// Shows the two parts and asks to split: true when the buyer chose "Split & Release Remainder", false when the sheet
/// was cancelled or dismissed. What the split does is the caller's.
Task<bool> askDriverSplit(DriverSplit split);
/// The same for a split of the owner's order, proposed on the way to a charge that waits for the answer: the sheet
/// closes unanswered once the order sheet no longer shows that order, so that the charge ends with it.
Task<bool> askDriverSplit(std::shared_ptr<const OrderOwner> owner, DriverSplit split);
