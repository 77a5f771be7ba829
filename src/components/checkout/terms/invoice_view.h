#pragma once

#include "components/checkout/terms/terms_road_flow.h"
#include "toolkit/views.h"

/// The confirmation of orders on payment terms.
View invoiceView(const Receipt& receipt, const Invoice& invoice, Callback onDone);
