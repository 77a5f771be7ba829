#pragma once

#include "components/order_sheet/order_sheet_parts.h"

// The sheets that the order sheet opens, and the blocks that it shares with them. Whatever a sheet sends is for the
// order that it was opened for.

/// These two follow the order and its shipping as the order sheet does, and close once it shows another member.
void showItemsSheet(std::shared_ptr<OrderSession> session, PerOrderParts parts);
void showDeliverySheet(std::shared_ptr<OrderSession> session, PerOrderParts parts);
/// These show the order as it was when they opened.
void showPaymentSheet(std::shared_ptr<OrderSession> session);
void showContactSheet(std::shared_ptr<OrderSession> session);

/// What the buyer shows the driver who has checked in: the QR code and the verification code.
View buildCheckInCard(const OrderSession& session);
/// For an approved group purchase: what to pay, where to, and by when.
View buildApprovalPaymentSection(const OrderSession& session, const QDateTime& now);
/// The 48 hours from ordering within which a transfer must arrive; nothing without a readable date.
View buildPaymentDeadlineCountdown(const Json& order, const QDateTime& now);
/// The account to transfer to, each value with a copy button.
View buildBankTransferDetails(const Json& order);
