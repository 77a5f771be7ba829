#pragma once

#include "components/order_sheet/order_sheet_parts.h"

// The sheets that the order sheet opens, and the blocks that it shares with them. Each sheet shows the order as it
// was when it opened, and whatever it sends is for that order.

void showItemsSheet(std::shared_ptr<OrderSession> session, PerOrderParts parts);
void showPaymentSheet(std::shared_ptr<OrderSession> session);
void showDeliverySheet(std::shared_ptr<OrderSession> session, PerOrderParts parts);
void showContactSheet(std::shared_ptr<OrderSession> session);

/// What the buyer shows the driver who has checked in: the QR code and the verification code.
View buildCheckInCard(const OrderSession& session);
/// For an approved group purchase: what to pay, where to, and by when.
View buildApprovalPaymentSection(const OrderSession& session, const QDateTime& now);
/// The 48 hours from ordering within which a transfer must arrive; nothing without a readable date.
View buildPaymentDeadlineCountdown(const Json& order, const QDateTime& now);
/// The account to transfer to, each value with a copy button.
View buildBankTransferDetails(const Json& order);
