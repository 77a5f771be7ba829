#pragma once

#include "components/checkout/road_sheet.h"

/// Takes a new card and pays with it at once. The fields' texts belong to the checkout and outlive it.
class CardPaymentSheet final : public RoadSheet {
public:
    explicit CardPaymentSheet(CheckoutParts parts) : RoadSheet(std::move(parts)) {}

    View build() override;
    void dispose() override { m_closed.complete(); }

private:
    class Presenter;
    enum class Page { Form, Processing, Success, Failure };

    bool showsProgress() const override { return m_page == Page::Processing; }
    View buildForm();
    View buildFailure();
    Task<> payNow();
    Task<> tryAgain();
    Task<> process();

    Page m_page = Page::Form;
    bool m_isFormSettling = false;
    QString m_error;
    /// Set where the failure is no refusal of the payment, which was taken or may have been.
    std::optional<QString> m_failureTitle;
    Receipt m_receipt;
    QString m_last4;
    Completer<> m_closed;
};
