#pragma once

#include "services/backend/cooldown.h"
#include "toolkit/json.h"
#include "toolkit/view/state.h"

/// The sellers whom the user follows. The preferences mirror them for when the backend cannot be reached.
class FollowedSellers : public Model {
public:
    const Json::Array& followedUsers() const { return m_users; }
    bool isFollowing(const QString& username) const;

    void loadFollowedUsersFromPrefs();
    /// One at a time and at most one in ten seconds. A rate limit is retried once, later.
    Task<> loadFollowedUsersFromServer();
    /// So that the next user does not have to wait out the last one's load.
    void resetCooldown() { m_cooldown.reset(); }

    /// These two fail, and change nothing, unless the backend accepts.
    Task<> follow(Json user);
    Task<> unfollow(QString username);
    /// Tells the user in a banner how it went.
    Task<> unfollowAndReport(Json user);

private:
    Task<> fetch(QString ownName);
    void onFetchFailed(const Failure& failure);
    void retry();
    void saveFollowedUsersToPrefs() const;
    void record(const QString& username, const std::optional<Json>& followed);

    Json::Array m_users;
    Cooldown m_cooldown{"Rate limited"};
    bool m_isLoadingFollowedUsers = false;
};
