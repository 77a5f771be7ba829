#pragma once

#include "components/display/display_settings.h"
#include "toolkit/json.h"
#include "toolkit/views.h"

struct OrderCardOptions {
    Json order;
    const DisplaySettings* display = nullptr;
    Callback onViewDetails;
    /// Only for a finished order, which a swipe to the left hides.
    Callback onHide;
    /// The swipe has happened: the card folds up and fades out, then `onHidden` runs.
    bool isFading = false;
    Callback onHidden;
    /// In the list, from 0: each card enters a little later than the one above it, the first time it is built.
    int position = 0;
};

/// One order of the list: its number, date and status, its first items and its total.
View buildOrderCard(const OrderCardOptions& options);
/// The height that the card of an order takes in the list, with the room below it, under the text scale in force: it
/// follows from whether the order has a readable date and how many items it lists.
double orderCardHeight(bool hasDate, qsizetype itemCount);
