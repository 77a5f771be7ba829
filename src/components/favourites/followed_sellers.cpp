#include "components/favourites/followed_sellers.h"

#include "components/session/reply_rules.h"
#include "components/shell/shell.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "services/backend/api_service.h"
#include "services/backend/device_storage.h"
#include "services/localization/app_localizations.h"

namespace {

constexpr char storageKey[] = "followed_users";

QString usernameOf(const Json& user) {
    return user["username"].textOr();
}

bool areRecords(const Json::Array& users) {
    return std::ranges::all_of(users, &Json::isObject);
}

} // namespace

bool FollowedSellers::isFollowing(const QString& username) const {
    return std::ranges::find(m_users, username, usernameOf) != m_users.end();
}

void FollowedSellers::loadFollowedUsersFromPrefs() {
    Json::Array users;
    for (const QString& entry : component<Preferences>().getStringList(storageKey).value_or(QStringList{}))
        users.emplace_back(Json::tryParse(entry));
    if (areRecords(users))
        setState(m_users, users);
    else
        Log::warning("The stored followed users are unreadable");
}

void FollowedSellers::saveFollowedUsersToPrefs() const {
    QStringList entries;
    for (const Json& user : m_users)
        entries << QString::fromUtf8(user.dump());
    component<Preferences>().set(storageKey, entries);
}

Task<> FollowedSellers::loadFollowedUsersFromServer() {
    if (m_isLoadingFollowedUsers || !m_cooldown.tryStart())
        co_return;
    m_cooldown.cancelRetry();
    if (!ApiService::getToken())
        co_return loadFollowedUsersFromPrefs();
    const Busy busy{*this, m_isLoadingFollowedUsers};
    try {
        co_await fetch();
    } catch (const Failure& failure) {
        onFetchFailed(failure);
    }
}

Task<> FollowedSellers::fetch() {
    const auto token = ApiService::getToken();
    const QString ownName = (co_await DeviceStorage::getString("stored_username")).value_or("");
    const Json reply = co_await ApiService::getFollowedUsers();
    if (!reply["success"].isTrue() || reply["users"].isNull() || ApiService::getToken() != token)
        co_return Log::info("Keeping the local followed users");
    Json::Array users = reply["users"].items();
    if (!reply["users"].isArray() || !areRecords(users))
        throw Failure{"The followed users are unreadable", Failure::Kind::Format};
    std::erase_if(users, [&](const Json& user) { return usernameOf(user) == ownName; });
    setState(m_users, users);
    saveFollowedUsersToPrefs();
}

void FollowedSellers::onFetchFailed(const Failure& failure) {
    Log::failure("The followed users could not be loaded");
    if (isRateLimit(failure))
        m_cooldown.retryLater(action(&FollowedSellers::retry));
    else if (!failure.text().contains("404") && !failure.text().contains("Not Found"))
        loadFollowedUsersFromPrefs();
}

void FollowedSellers::retry() {
    if (ApiService::getToken())
        spawn(loadFollowedUsersFromServer());
}

Task<> FollowedSellers::follow(Json user) {
    requireAccepted(co_await ApiService::followUser(usernameOf(user)), {});
    record(usernameOf(user), user);
}

Task<> FollowedSellers::unfollow(QString username) {
    requireAccepted(co_await ApiService::unfollowUser(username), {});
    record(username, std::nullopt);
}

Task<> FollowedSellers::unfollowAndReport(Json user) {
    const QString username = usernameOf(user);
    if (username.isEmpty())
        co_return;
    try {
        co_await unfollow(username);
        showBottomMessage("Unfollowed " + user["name"].textOr(username));
    } catch (const Failure& failure) {
        Log::failure("Error unfollowing user: " + failure.message());
        showBottomMessage(texts().failedToUnfollowUser(), MessageKind::Error);
    }
}

void FollowedSellers::record(const QString& username, const std::optional<Json>& followed) {
    std::erase_if(m_users, [&](const Json& user) { return usernameOf(user) == username; });
    if (followed)
        m_users.push_back(*followed);
    changed();
    try {
        saveFollowedUsersToPrefs();
        const QString flagKey = "following_" + username;
        followed ? component<Preferences>().set(flagKey, true) : component<Preferences>().remove(flagKey);
    } catch (const Failure& failure) {
        Log::warning("The backend has the change, but it could not be stored: " + failure.message());
    }
}
