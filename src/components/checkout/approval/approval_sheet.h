#pragma once

#include "components/checkout/items/price_rules.h"
#include "services/design/orvanta_bottom_sheet.h"

/// Asks a member whether to send the purchase to the group's owner.
class ApprovalSheet final : public SheetWithResult<bool> {
public:
    ApprovalSheet(QString groupName, Quote quote) : m_groupName(std::move(groupName)), m_quote(std::move(quote)) {}

    View build() override;

private:
    View buildOrderValue() const;
    View buildButtons();

    QString m_groupName;
    Quote m_quote;
};
