#pragma once

#include "components/favourites/followed_sellers.h"
#include "components/session/session.h"

/// A seller's public record, and whether the user follows them.
class Seller : public Model {
public:
    /// The product tells who the seller is until their own record has come.
    Seller(const Json& product, std::shared_ptr<Session> session, std::shared_ptr<FollowedSellers> followed);

    const Json& user() const { return m_user; }
    QString username() const { return m_user["username"].textOr(); }
    QString displayName() const;
    bool hasLoadFailed() const { return m_hasLoadFailed; }
    bool isOwnProfile() const;
    bool isFollowed() const;
    bool isChangingFollow() const { return m_isChangingFollow; }

    Task<> loadProfile();
    Task<> toggleFollow();

private:
    Json followedUserRecord() const;

    Json m_user;
    std::shared_ptr<Session> m_session;
    std::shared_ptr<FollowedSellers> m_followed;
    bool m_hasLoadFailed = false;
    bool m_isChangingFollow = false;
    /// For a moment after a change, so that the second half of a double click does not undo it.
    Timer m_justChangedFollow;
};
