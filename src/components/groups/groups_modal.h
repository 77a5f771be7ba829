#pragma once

#include "components/money/order_charges.h"
#include "components/shell/shell.h"
#include "toolkit/json.h"

/// Opens the group sheet, as the account page's quick action does, and ends when it has closed. The owner's decisions
/// go through the program's one record of requests in flight.
Task<> showGroupsModal(std::shared_ptr<Shell> shell, QString ownerUsername, std::shared_ptr<ChargesUnderWay> charges);

/// The user's company group: create one or join one by its code, decide on the purchases of members as the owner, open
/// the group chat, and delete the group or leave it. Of the groups that the backend lists, it shows the first.
class GroupsModal final : public Sheet {
public:
    GroupsModal(std::shared_ptr<Shell> shell, QString ownerUsername, std::shared_ptr<ChargesUnderWay> charges);

    void initState() override;
    View build() override;

    // What the views call.
    Task<> load();
    Task<> createGroup();
    Task<> joinGroup();
    Task<> approveOrReject(Json approval, QString status);
    Task<> deleteOrLeave();
    void openGroupMessages();
    void selectForm(int tab);
    /// Whether the row's Approve and Reject may be offered, and sent: no decision on it is under way, in doubt or
    /// waiting for a read, and none has ended since its list was read.
    bool mayDecide(const Json& approval) const;
    /// The rows of the approvals shown that may be decided on; the others are held back while their decision runs.
    Json::Array decidableApprovals() const;

private:
    View body();
    void setGroup(Json group, Json::Array approvals, std::optional<OrderCharges::ReadMark> readAt = {});
    /// A read of the approvals that began at the mark settles what the decisions on the rows it lists left to it.
    void takeApprovalsRead(const Json::Array& approvals, OrderCharges::ReadMark began) const;
    /// Reads again when a decision on a row of the list ends, here or in another sheet, so that the row
    /// comes back if the backend still lists it.
    void followDecisions();
    Task<> readAfterDecision(int session);
    void notify(const QString& text, bool isError = false) const;

    const std::shared_ptr<Shell> m_shell;
    const QString m_ownerUsername;
    const std::shared_ptr<ChargesUnderWay> m_charges;
    Json m_group;
    /// As the backend listed them, less those decided here since; `mayDecide` chooses the rows shown.
    Json::Array m_approvals;
    /// When the list of approvals shown was read.
    OrderCharges::ReadMark m_readMark = 0;
    std::vector<Subscription> m_followedDecisions;
    bool m_isLoading = true;
    std::optional<QString> m_errorMessage;
    TextController m_name;
    TextController m_description;
    TextController m_code;
    bool m_isCreating = false;
    bool m_isJoining = false;
    /// The question whether to delete or leave is open.
    bool m_isConfirming = false;
    /// Of the forms shown while there is no group: 0 creates one, 1 joins one.
    int m_selectedForm = 0;
};
