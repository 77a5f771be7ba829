#include "services/backend/account_preferences.h"

#include "platform/failure.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace AccountPreferences {
namespace {

const QStringList accountKeys{"pinned_conversations", "hidden_conversations", "cached_conversations",
    "conversations_cache_time", "dismissed_order_ids", "quibo_chat_history"};
constexpr char hiddenOrdersPrefix[] = "dismissed_order_ids_";

/// Only this run knows it: the preferences that would note it are those that cannot be changed.
bool belongsToAnAccountThatLeft = false;

} // namespace

bool removeAll() {
    Preferences& preferences = component<Preferences>();
    bool isRemoved = true;
    for (const QString& key : preferences.keys()) {
        if (!accountKeys.contains(key) && !key.startsWith(hiddenOrdersPrefix))
            continue;
        try {
            preferences.remove(key);
        } catch (const Failure& failure) {
            if (std::exchange(isRemoved, false))
                Log::warning("What the preferences keep of the account could not be removed: " + failure.message());
        }
    }
    belongsToAnAccountThatLeft = !isRemoved;
    return isRemoved;
}

bool areReadable() {
    return !belongsToAnAccountThatLeft;
}

} // namespace AccountPreferences
