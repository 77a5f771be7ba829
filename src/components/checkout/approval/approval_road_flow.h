#pragma once

#include "components/checkout/purchase/road.h"

/// The first of the user's groups whose owner must approve this user's purchases. Null also when they cannot be read.
Task<Json> findGroupRequiringApproval();

/// Files the lines as orders that wait, and then asks the group's owner to approve them.
class ApprovalRoad final : public Road {
public:
    ApprovalRoad(const CheckoutParameters& checkout, const Json& group) : Road(checkout), m_groupId(group["id"]) {}

    std::optional<PaymentSelection> selection() const override { return std::nullopt; }
    Task<> prepare(Quote) override;
    Json nextOrderRecord(const Receipt& receipt) override;
    Task<> conclude(Quote quote) override;
    bool isConclusionInDoubt() const override { return m_isRequestInDoubt; }
    QString successText(const Receipt&) const override;
    QString failureText(const Failure& failure) const override;
    std::optional<QString> failureTitle(const Failure& failure) const override;
    QString failureLogLine() const override;

private:
    Json m_groupId;
    bool m_areOrdersFiled = false;
    /// The owner may have been asked: a member cannot read the group's approvals, so only the member can decide
    /// whether to ask again.
    bool m_isRequestInDoubt = false;
};
