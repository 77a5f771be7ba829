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
        Log::warning("Failed to load followed users from SharedPreferences");
}

void FollowedSellers::saveFollowedUsersToPrefs() const {
    QStringList entries;
    for (const Json& user : m_users)
        entries << QString::fromUtf8(user.dump());
    component<Preferences>().set(storageKey, entries);
}

// No console line names a user, and none quotes a failure, whose text can quote the reply.
Task<> FollowedSellers::loadFollowedUsersFromServer() {
    if (!m_cooldown.allowsStart())
        co_return;
    m_cooldown.cancelRetry();
    if (m_isLoadingFollowedUsers)
        co_return Log::line("⏳", "Already loading followed users, skipping duplicate request");
    m_cooldown.start();
    if (!ApiService::getToken()) {
        Log::info("User not logged in - loading local followed users only");
        co_return loadFollowedUsersFromPrefs();
    }
    const Busy busy{*this, m_isLoadingFollowedUsers};
    QString ownName;
    try {
        ownName = (co_await DeviceStorage::getString("stored_username")).value_or("");
    } catch (const Failure& failure) {
        Log::failure("Error loading followed users");
        if (!isRateLimit(failure))
            co_return loadFollowedUsersFromPrefs();
        Log::line("🚫", "Global rate limit hit, scheduling retry");
        co_return m_cooldown.retryLater(action(&FollowedSellers::retry));
    }
    Log::line("🔍", "Loading followed users from server...");
    try {
        co_await fetch(ownName);
    } catch (const Failure& failure) {
        onFetchFailed(failure);
    }
}

Task<> FollowedSellers::fetch(QString ownName) {
    const auto token = ApiService::getToken();
    const Json reply = co_await ApiService::getFollowedUsers();
    if (ApiService::getToken() != token)
        co_return;
    if (!reply["success"].isTrue() || reply["users"].isNull()) {
        // The message is the backend client's own, as for a backend that lacks the feature.
        if (reply["success"].boolean() == false && reply["message"].isString())
            co_return Log::info(reply["message"].textOr() + " - keeping local followed users data");
        co_return Log::warning("Server returned empty followed users data - keeping local data intact");
    }
    Json::Array users = reply["users"].items();
    if (!reply["users"].isArray() || !areRecords(users))
        throw Failure{"The followed users are unreadable", Failure::Kind::Format};
    const size_t received = users.size();
    std::erase_if(users, [&](const Json& user) {
        const bool isOwn = usernameOf(user) == ownName;
        if (isOwn)
            Log::line("🚫", "Filtered out self-follow");
        return isOwn;
    });
    setState(m_users, users);
    saveFollowedUsersToPrefs();
    Log::success(QString{"Loaded %1 followed users from server (filtered from %2)"}.arg(users.size()).arg(received));
}

void FollowedSellers::onFetchFailed(const Failure& failure) {
    Log::failure("API call failed");
    if (isRateLimit(failure)) {
        Log::line("🚫", "Rate limited by server, will retry later");
        m_cooldown.retryLater(action(&FollowedSellers::retry));
    } else if (failure.text().contains("404") || failure.text().contains("Not Found")) {
        Log::info("Following API not yet implemented on server - keeping local data");
    } else {
        loadFollowedUsersFromPrefs();
    }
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
        Log::failure("Error unfollowing user");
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
        Log::warning("The backend has the change, but it could not be stored");
    }
}
