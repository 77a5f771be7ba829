#pragma once

#include "components/orders/waiting_charges.h"

enum class InvoiceKind { Product, Driver };

/// What the buyer does to one order from its sheet: confirm receipt, cancel it, fetch its invoice.
class OrderActions : public OrderOwner {
public:
    struct Options {
        /// Refreshes the sheet's order.
        Callback refresh;
        Callback closeSheet;
        /// A receipt waits until these are paid.
        std::shared_ptr<WaitingCharges> waitingCharges;
    };

    OrderActions(std::shared_ptr<OrderSession> session, qint64 orderId, Options options);

    bool isMarkingReceived() const { return m_isMarkingReceived; }
    bool isClosingOrder() const { return m_isClosingOrder; }
    bool isDownloadingInvoice() const { return m_isDownloadingInvoice; }

    Task<> markAsReceived();
    /// Asks first; a cancelled order is closed for good.
    Task<> closeOrder();
    /// Asks which invoice, then saves it among the user's documents and opens it.
    Task<> chooseInvoice();
    Task<> downloadInvoice(InvoiceKind kind);

    /// "Product_Invoice_1042.pdf".
    static QString invoiceFileStem(InvoiceKind kind, qint64 orderId);

private:
    Task<> refreshAfterReceipt();

    const Options m_options;
    bool m_isMarkingReceived = false;
    bool m_isClosingOrder = false;
    bool m_isDownloadingInvoice = false;
};
