#pragma once

#include "components/checkout/checkout_parts.h"
#include "services/design/orvanta_bottom_sheet.h"

/// A sheet from which a road starts. It closes once orders are placed from elsewhere: what it offers or shows, such as
/// an account to pay into, then no longer applies.
class RoadSheet : public Sheet {
public:
    void initState() override;

protected:
    explicit RoadSheet(CheckoutParts parts) : m_parts(std::move(parts)) {}

    Purchase& purchase() const { return *m_parts.purchase; }
    /// Whether this sheet is waiting for a purchase that it has started itself.
    virtual bool showsProgress() const { return false; }

    CheckoutParts m_parts;

private:
    void onPurchaseChanged();

    Subscription m_purchaseChanges;
};
