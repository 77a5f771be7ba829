#include "services/design/map/map_tiles.h"

#include "config/app_config.h"
#include "toolkit/background.h"
#include "toolkit/http.h"

#include <QThreadPool>

namespace {

constexpr int maximumDownloads = 6;
constexpr qsizetype maximumTileBytes = 2 * 1024 * 1024;
constexpr Duration tileTimeout = 20s;
constexpr Duration retryDelay = 30s;

QImage decodeTile(const QByteArray& bytes) {
    QImage image = QImage::fromData(bytes);
    // A tile is a small square; anything else is not one.
    if (image.isNull() || image.width() > 1024 || image.height() > 1024)
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

/// Tiles are public: the request carries no token, only who asks.
QImage downloadTile(const QString& url, const QByteArray& userAgent) {
    try {
        const Http::Response response = Http::fetch({
            .url = QUrl{url},
            .headers = {{"User-Agent", userAgent}},
            .timeout = tileTimeout,
            .maximumReplySize = maximumTileBytes,
        });
        return response.isSuccess() ? decodeTile(response.body) : QImage{};
    } catch (const Failure&) {
        // An offline map shows its ground; it is asked again once it has rested.
        return {};
    }
}

/// Downloads wait on threads of their own, which leave the pool for other work free.
QThreadPool& downloadThreads() {
    static QThreadPool pool;
    [[maybe_unused]] static const bool isLimited = (pool.setMaxThreadCount(maximumDownloads), true);
    return pool;
}

} // namespace

QString TileLayer::urlOf(TileId tile, double devicePixelRatio) const {
    QString url = urlTemplate;
    if (!subdomains.isEmpty())
        url.replace("{s}", subdomains[(tile.x + tile.y) % subdomains.size()]);
    return url.replace("{z}", QString::number(tile.zoom))
        .replace("{x}", QString::number(tile.x))
        .replace("{y}", QString::number(tile.y))
        .replace("{r}", devicePixelRatio > 1 ? "@2x" : "");
}

TileLayer TileLayer::themed(bool isDark, int maximumZoom) {
    const QString style = isDark ? "/dark_all/{z}/{x}/{y}{r}.png" : "/rastertiles/voyager/{z}/{x}/{y}{r}.png";
    return {
        .urlTemplate = buildSettings().tilesUrl + style,
        .maximumZoom = maximumZoom,
        .userAgent = "TilvanaMap/1.0 (example.tilvana.desktop)",
    };
}

std::shared_ptr<TileStore> TileStore::shared() {
    static std::weak_ptr<TileStore> current;
    auto store = current.lock();
    if (!store)
        current = store = std::make_shared<TileStore>();
    return store;
}

QImage TileStore::cached(const QString& url) const {
    const QImage* image = m_cache.object(url);
    return image ? *image : QImage{};
}

void TileStore::want(const QStringList& urls, const QByteArray& userAgent) {
    m_queue.clear();
    for (const QString& url : urls) {
        if (m_cache.contains(url) || m_underWay.contains(url))
            continue;
        if (const auto failed = m_failedAt.constFind(url);
            failed != m_failedAt.cend() && Clock::elapsed() - *failed < retryDelay)
            continue;
        m_queue.push_back(url);
    }
    while (m_workerCount < maximumDownloads && std::ssize(m_queue) > m_workerCount)
        spawn(workOffQueue(userAgent));
}

Task<> TileStore::workOffQueue(QByteArray userAgent) {
    ++m_workerCount;
    while (!m_queue.empty()) {
        const QString url = m_queue.front();
        m_queue.pop_front();
        m_underWay.insert(url);
        const QImage image = co_await fetch(url, userAgent);
        m_underWay.remove(url);
        if (image.isNull()) {
            m_failedAt.insert(url, Clock::elapsed());
        } else {
            m_failedAt.remove(url);
            m_cache.insert(url, new QImage{image}, image.sizeInBytes());
        }
        changed();
    }
    --m_workerCount;
}

Task<QImage> TileStore::fetch(QString url, QByteArray userAgent) {
    return inBackground<QImage>([url, userAgent] { return downloadTile(url, userAgent); }, downloadThreads());
}
