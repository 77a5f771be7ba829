#pragma once

#include "components/session/session.h"

/// The user's favourite products. The preferences mirror them for when the backend cannot be reached.
class Favourites : public Model {
public:
    explicit Favourites(std::shared_ptr<Session> session);

    /// Which list the page shows. It lives here so that it survives a change of page.
    enum class Segment { Products, Following };
    Segment favouritesSegment = Segment::Products;

    const QList<qint64>& favoriteProductIds() const { return m_ids; }
    bool contains(qint64 id) const { return m_ids.contains(id); }

    void loadFavoritesFromPrefs();
    Task<> loadFavoritesFromServer();
    /// Shows at once, and is undone when the backend refuses.
    Task<> toggleFavorite(qint64 id);

private:
    void setFavorite(qint64 id, bool isFavorite);
    void saveFavoritesToPrefs() const;

    std::shared_ptr<Session> m_session;
    QList<qint64> m_ids;
    /// The backend only flips a mark, so two requests for one product must not overlap.
    QSet<qint64> m_changing;
};
