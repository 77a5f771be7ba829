#pragma once

#include "components/checkout/items/price_rules.h"
#include "components/checkout/purchase/method_rules.h"

// The record from which the backend creates the order of one line. Each road adds its own keys at the end.

Json paidOrderRecord(const PricedLine& line, const PaymentSelection& payment, const QString& paymentReference);
/// For an order that is paid later. The fee is added to its total.
Json unpaidOrderRecord(const PricedLine& line, PaymentMethod method, const QString& status, double fee = 0);

/// The id of the order that a reply confirms, empty when it names none. Fails for a reply that confirms nothing: as
/// Refused where it plainly refuses, else as Format.
QString createdOrderId(const Json& reply);

/// Days of exactly 24 hours later.
QDateTime daysAfter(const QDateTime& time, int days);
/// In local time, without a zone.
QString backendDate(const QDateTime& time);
