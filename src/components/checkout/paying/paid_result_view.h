#pragma once

#include "components/checkout/purchase/purchase_presenter.h"
#include "toolkit/views.h"

View paidOrdersView(const Receipt& receipt, Callback onDone);
/// For a card that was paid in its own sheet.
View cardPaymentView(const Receipt& receipt, const QString& last4, Callback onDone);

/// Green, for the steps of a card payment that go forward.
View cardButton(const QString& label, Callback onPressed);
