#include "components/favourites/favourites.h"

#include "components/shell/shell.h"
#include "platform/log.h"
#include "platform/storage.h"
#include "services/backend/api_service.h"
#include "services/localization/app_localizations.h"

namespace {

constexpr char storageKey[] = "favorite_products";

Json accepted(Json reply) {
    if (!reply["success"].isTrue())
        throw Failure{"The backend refused"};
    return reply;
}

QList<qint64> idsOf(const Json& favorites) {
    if (!favorites.isNull() && !favorites.isArray())
        throw Failure{"The favourites are no list", Failure::Kind::Format};
    QList<qint64> ids;
    for (const Json& item : favorites.items()) {
        const auto id = Json{item["product_id"].text()}.toInteger();
        if (!id && !item["id"].isNull() && !item["id"].isInteger())
            throw Failure{"A favourite has no usable id", Failure::Kind::Format};
        if (const qint64 value = id.value_or(item["id"].integer().value_or(0)); value > 0)
            ids << value;
    }
    return ids;
}

} // namespace

Favourites::Favourites(std::shared_ptr<Session> session) : m_session(std::move(session)) {}

void Favourites::loadFavoritesFromPrefs() {
    QList<qint64> ids;
    QStringList shown;
    for (const QString& entry : component<Preferences>().getStringList(storageKey).value_or(QStringList{})) {
        const auto id = Json{entry}.toInteger();
        if (!id)
            return Log::warning("Failed to load favorites from SharedPreferences");
        ids << *id;
        shown << QString::number(*id);
    }
    setState(m_ids, ids);
    Log::line("📱", QString{"Loaded %1 favorites from preferences: [%2]"}.arg(ids.size()).arg(shown.join(", ")));
}

void Favourites::saveFavoritesToPrefs() const {
    QStringList entries;
    for (const qint64 id : m_ids)
        entries << QString::number(id);
    // Only a copy for the next start: what the backend holds stays shown, and a change it took stays made.
    try {
        component<Preferences>().set(storageKey, entries);
    } catch (const Failure& failure) {
        Log::warning("The favorites could not be kept for the next start: " + failure.message());
    }
}

Task<> Favourites::loadFavoritesFromServer() {
    const auto token = ApiService::getToken();
    if (!token)
        co_return;
    try {
        const Json reply = accepted(co_await ApiService::getFavorites());
        if (ApiService::getToken() != token)
            co_return;
        setState(m_ids, idsOf(reply["favorites"]));
        saveFavoritesToPrefs();
    } catch (const Failure&) {
        loadFavoritesFromPrefs();
        showBottomMessage(texts().couldNotSyncFavoritesUsingOfflineData(), MessageKind::Error);
    }
}

Task<> Favourites::toggleFavorite(qint64 id) {
    if (!m_session->isLoggedIn)
        co_return showBottomMessage(texts().pleaseLoginToFollow(), MessageKind::Error);
    if (m_changing.contains(id))
        co_return;
    m_changing << id;
    const bool wasFavorite = contains(id);
    setFavorite(id, !wasFavorite);
    try {
        if (ApiService::getToken())
            accepted(co_await (wasFavorite ? ApiService::removeFromFavorites(id) : ApiService::addToFavorites(id)));
        setFavorite(id, !wasFavorite); // A load during the wait may have brought the old mark back.
        saveFavoritesToPrefs();
        showBottomMessage(wasFavorite ? texts().removedFromFavorites() : texts().addedToFavorites());
    } catch (const Failure&) {
        setFavorite(id, wasFavorite);
        showBottomMessage(texts().errorUpdatingFavorites(), MessageKind::Error);
    }
    m_changing.remove(id);
}

void Favourites::setFavorite(qint64 id, bool isFavorite) {
    if (isFavorite == contains(id))
        return;
    isFavorite ? m_ids.append(id) : void(m_ids.removeAll(id));
    changed();
}
