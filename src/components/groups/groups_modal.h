#pragma once

#include "components/shell/shell.h"
#include "toolkit/json.h"

/// Opens the group sheet, as the account page's quick action does, and ends when it has closed.
Task<> showGroupsModal(std::shared_ptr<Shell> shell, QString ownerUsername);

/// The user's company group: create one or join one by its code, decide on the purchases of members as the owner, open
/// the group chat, and delete the group or leave it. Of the groups that the backend lists, it shows the first.
class GroupsModal final : public Sheet {
public:
    GroupsModal(std::shared_ptr<Shell> shell, QString ownerUsername);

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

private:
    View body();
    void setGroup(Json group, Json::Array approvals);
    void notify(const QString& text, bool isError = false) const;

    const std::shared_ptr<Shell> m_shell;
    const QString m_ownerUsername;
    Json m_group;
    Json::Array m_approvals;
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
