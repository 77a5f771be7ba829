#include "components/product/seller_flow.h"

#include "components/catalogue/product_rules.h"
#include "components/product/variant_rules.h"
#include "components/session/reply_rules.h"
#include "components/shell/shell.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"

Seller::Seller(const Json& product, std::shared_ptr<Session> session, std::shared_ptr<FollowedSellers> followed)
    : m_user{{"username", sellerUsernameOf(product)}, {"name", getSellerName(product)}},
      m_session(std::move(session)),
      m_followed(std::move(followed)) {}

QString Seller::displayName() const {
    const QString business = m_user["isBusiness"].isTrueOrOne() ? m_user["businessName"].textOr() : QString{};
    const QString name = business.isEmpty() ? m_user["name"].textOr() : business;
    return name.isEmpty() ? username() : name;
}

bool Seller::isOwnProfile() const {
    return m_session->isLoggedIn && m_session->userUsername == username();
}

bool Seller::isFollowed() const {
    return m_session->isLoggedIn && m_followed->isFollowing(username());
}

Task<> Seller::loadProfile() {
    setState(m_hasLoadFailed, false);
    const Json reply = co_await ApiService::getUserByUsername(username());
    if (reply["success"].isTrue() && reply["user"]["username"].isString())
        setState(m_user, m_user.merged(reply["user"]));
    else
        setState(m_hasLoadFailed, true);
}

Task<> Seller::toggleFollow() {
    if (!m_session->isLoggedIn)
        co_return showBottomMessage(texts().pleaseLoginToFollow(), MessageKind::Error);
    if (m_isChangingFollow || m_justChangedFollow.isActive())
        co_return;
    const Busy busy{*this, m_isChangingFollow};
    const bool wasFollowed = isFollowed();
    try {
        co_await (wasFollowed ? m_followed->unfollow(username()) : m_followed->follow(followedUserRecord()));
        m_justChangedFollow.start(1s, [] {});
    } catch (const Failure& failure) {
        const QString fallback = wasFollowed ? texts().failedToUnfollowUser() : "Error following user";
        showBottomMessage(failureText(failure, fallback), MessageKind::Error);
    }
}

/// It goes into the preferences, so it holds only what the list of followed sellers shows.
Json Seller::followedUserRecord() const {
    return {
        {"username", username()},
        {"name", displayName()},
        {"bio", m_user["bio"].textOr()},
        {"profilePic", m_user["profilePic"]},
    };
}
