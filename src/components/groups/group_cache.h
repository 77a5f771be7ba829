#pragma once

#include "components/money/order_charges.h"
#include "toolkit/clock.h"
#include "toolkit/json.h"

/// The last group and approvals, shared by every opening of the group sheet for as long as the program runs, so that
/// a reopened sheet draws at once. After a create, delete or leave it is trusted for a while over the backend, whose
/// lists may not show the change yet.
class GroupCache {
public:
    static GroupCache& instance();

    Json group;
    Json::Array approvals;
    /// A load succeeded, or the user changed the group here.
    bool isLoaded = false;
    /// A create, delete or leave is under way.
    bool isMutating = false;
    std::optional<QDateTime> lastMutation;
    /// When the approvals were read (`ChargesUnderWay::beginRead` before the request): a decision that ended since, or
    /// runs now, is not offered again from this list.
    OrderCharges::ReadMark approvalsReadAt = 0;

    bool inGracePeriod(const QDateTime& now) const;
    void beginMutation(const QDateTime& now);
    /// Forgets everything, as when the user signs out or deletes the account.
    void clear();
    /// Raised by clear(): a reply to a request of an earlier user is not applied.
    int generation() const { return m_generation; }

private:
    int m_generation = 0;
};
