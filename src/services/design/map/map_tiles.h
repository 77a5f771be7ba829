#pragma once

#include "toolkit/view/state.h"

#include <QCache>
#include <QImage>

#include <deque>

/// One square of the map at one zoom level; columns run east, rows south.
struct TileId {
    int zoom = 0;
    int x = 0;
    int y = 0;

    bool operator==(const TileId&) const = default;
};

/// Where a map's tiles come from.
struct TileLayer {
    /// With "{z}", "{x}", "{y}", and optionally "{s}" for a subdomain and "{r}" for "@2x" on a dense display.
    QString urlTemplate;
    QStringList subdomains{"a", "b", "c", "d"};
    /// Deeper views scale this level's tiles up.
    int maximumZoom = 18;
    QByteArray userAgent;

    bool operator==(const TileLayer&) const = default;

    /// Always the same subdomain for the same tile, so that a cache on the way serves it again.
    QString urlOf(TileId tile, double devicePixelRatio) const;

    /// The marketplace's own map styles, from the build's tile server.
    static TileLayer themed(bool isDark, int maximumZoom = 18);
};

/// Fetches tiles and keeps the recent ones, shared by every map. Tiles are downloaded and decoded off the interface
/// thread; memory is bounded by the bytes of the decoded pictures.
class TileStore : public Model {
public:
    static constexpr qsizetype maximumCacheBytes = 48 * 1024 * 1024;

    /// It lives for as long as a map holds it, or a tile is on its way.
    static std::shared_ptr<TileStore> shared();

    /// A picture that has arrived, or a null one.
    QImage cached(const QString& url) const;
    /// Replaces what the maps asked for before: tiles that are no longer in view are not fetched. Nearest first.
    void want(const QStringList& urls, const QByteArray& userAgent);

    qsizetype cachedBytes() const { return m_cache.totalCost(); }
    int downloadCount() const { return m_workerCount; }

private:
    Task<> workOffQueue(QByteArray userAgent);
    Task<QImage> fetch(QString url, QByteArray userAgent);

    QCache<QString, QImage> m_cache{maximumCacheBytes};
    /// When a tile last failed, so that a broken server is not asked again in every frame.
    QHash<QString, Duration> m_failedAt;
    std::deque<QString> m_queue;
    QSet<QString> m_underWay;
    int m_workerCount = 0;
};
