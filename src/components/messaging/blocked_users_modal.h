#pragma once

#include "services/design/orvanta_bottom_sheet.h"
#include "toolkit/json.h"

/// The users whom the signed-in user has blocked, each of whom can be unblocked.
class BlockedUsersModal final : public Sheet {
public:
    void initState() override;
    View build() override;

private:
    Task<> loadBlockedUsers();
    View buildBlockedUserItem(const Json& record);
    Task<> unblockUser(QString username, QString name);

    Json::Array m_blockedUsers;
    bool m_isLoading = true;
};
