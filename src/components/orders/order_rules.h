#pragma once

#include "toolkit/json.h"
#include "toolkit/view/graphics.h"

// How an order record reads. Records stay Json; these are the readers that more than one view shares.

/// The id or part number of an order: a number without its fraction, or a text that holds a whole number.
std::optional<qint64> toOrderInt(const Json& value);

/// The status lower-cased; a missing one is the empty text.
QString statusOf(const Json& order);
/// As the sheet body and the list read it: a missing status is "pending".
QString shownStatusOf(const Json& order);

/// 0 for "pending" up to 6 for "delivered" and "completed"; every other status ranks 0.
int statusRank(const QString& status);
/// A state from which an order never returns: cancelled, rejected, refunded, closed or failed.
bool isEndStatus(const QString& status);
/// The status that a refreshed copy carries, given the server's and the one the sheet holds. A server end state always
/// wins; otherwise a lower rank never replaces a higher one, and on equal ranks the server wins. Lower case; empty
/// when both are.
QString refreshedStatus(const QString& serverStatus, const QString& localStatus);

/// The delivery service carries the order. Each reader of the flag has its own rule for the odd values.
enum class DeliveryServiceReading {
    /// Whether to load the transport: the empty text says no.
    TransportLoad,
    /// Whether the sheet shows transport and hides the receipt button: the empty text says yes.
    Sections,
    /// Whether the progress has seven steps: a missing flag says yes.
    Progress,
};
bool isDeliveryServiceOrder(const Json& order, DeliveryServiceReading reading);

/// "driver_id" is there, and is neither empty nor "null".
bool hasAssignedDriver(const Json& order);
/// Bought on payment terms of 30 or 60 days.
bool hasPaymentTerms(const Json& order);
/// The money has arrived, or the order is complete.
bool isPaidInSheet(const Json& order);

struct ProgressStep {
    QString label;
    Glyph icon;
};
std::vector<ProgressStep> progressSteps(const Json& order);
/// Always inside the list.
int currentStepIndex(const QString& status, size_t stepCount);
/// "in_transit" gives "In Transit".
QString formatStatusText(const QString& status);

/// The sheet's reading of an amount: characters other than digits, "." and "," are dropped and "," reads as ".".
double parseSheetPrice(const Json& value);
/// The list's reading: a number, or a text that spells one; else 0.
double parseListPrice(const Json& value);

/// An ISO 8601 date as it is written: a zone it carries is kept, never turned into the local one.
std::optional<QDateTime> writtenDateTime(const Json& value);
/// DD.MM.YYYY HH:MM; "N/A" for none and "Invalid date" for anything else.
QString formatSheetDate(const Json& value);
/// DD.MM.YYYY at HH:MM, or "Unknown date".
QString formatOrderDate(const Json& order);
/// "2 days remaining" and the like until 72 hours after ordering; "Delivered" once the goods have arrived.
QString deliveryCountdown(const Json& order, const QDateTime& now);
/// The order carries a real receipt time under "received_date" or "receivedAt".
bool hasReceivedTimestamp(const Json& order);
