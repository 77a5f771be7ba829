#include "services/design/pictures/picture_loader.h"

#include "services/design/pictures/picture_codec.h"
#include "toolkit/background.h"
#include "toolkit/http.h"

namespace {

constexpr int maximumDownloads = 4;
constexpr qsizetype maximumDownloadSize = 10 * 1024 * 1024;
constexpr int copySide = 420;
constexpr Duration retryDelay = 1min;

bool isNetworkUrl(const QString& source) {
    return source.startsWith("https://", Qt::CaseInsensitive) || source.startsWith("http://", Qt::CaseInsensitive);
}

QByteArray smallCopyOf(const QByteArray& bytes) {
    const QImage image = decodePicture(bytes, copySide, Qt::KeepAspectRatio);
    return image.hasAlphaChannel() ? encodePicture(image, "png", -1) : encodePicture(image, "jpeg", 90);
}

/// A copy is written as one whole JPEG or PNG. One cut short, as by a full disk or a kill while it was written, may
/// still decode, with its lower part grey.
bool isWhole(const QByteArray& copy) {
    constexpr QByteArrayView jpegStart{"\xFF\xD8", 2}, jpegEnd{"\xFF\xD9", 2};
    constexpr QByteArrayView pngStart{"\x89PNG", 4}, pngEnd{"IEND\xAE\x42\x60\x82", 8};
    return (copy.startsWith(jpegStart) && copy.endsWith(jpegEnd))
        || (copy.startsWith(pngStart) && copy.endsWith(pngEnd));
}

Task<QByteArray> download(QUrl url) {
    try {
        const auto response =
            co_await Http::send({.url = url, .timeout = 30s, .maximumReplySize = maximumDownloadSize});
        co_return response.isSuccess() ? response.body : QByteArray{};
    } catch (const Failure&) {
        co_return QByteArray{};
    }
}

Task<> nextTurn() {
    const Completer<> completer;
    auto task = completer.task();
    completer.complete();
    return task;
}

} // namespace

std::shared_ptr<PictureLoader> PictureLoader::shared() {
    static std::weak_ptr<PictureLoader> current;
    auto loader = current.lock();
    if (!loader)
        current = loader = std::make_shared<PictureLoader>();
    return loader;
}

std::shared_ptr<const Picture> PictureLoader::load(const QString& source, int side) {
    if (const auto* known = m_recent.object({source, side})) {
        if (const auto failedAt = (*known)->failedAt; !failedAt || Clock::elapsed() - *failedAt < retryDelay)
            return *known;
    }
    const auto picture = std::make_shared<Picture>();
    picture->source = source;
    picture->side = side;
    if (isNetworkUrl(source))
        enqueue(picture);
    else
        spawn(finish(picture, {source.startsWith("data:image") ? bytesOfDataUrl(source) : QByteArray{}}));
    return picture;
}

void PictureLoader::enqueue(const std::shared_ptr<Picture>& picture) {
    if (!m_waiting.contains(picture->source))
        m_queue.push_back(picture->source);
    m_waiting[picture->source].push_back(picture);
    if (m_workerCount < maximumDownloads)
        spawn(workOffQueue());
}

Task<> PictureLoader::workOffQueue() {
    ++m_workerCount;
    // The build that asked for a picture does not wait for the disk, and neither does the next frame for all of them.
    for (co_await nextTurn(); !m_queue.empty(); co_await nextTurn()) {
        const QString url = m_queue.front();
        m_queue.pop_front();
        Copy copy;
        if (!std::ranges::all_of(m_waiting[url], &std::weak_ptr<Picture>::expired))
            copy = co_await fetch(url);
        for (const auto& waiting : m_waiting.take(url)) {
            if (const auto picture = waiting.lock())
                spawn(finish(picture, copy));
        }
    }
    --m_workerCount;
}

Task<PictureLoader::Copy> PictureLoader::fetch(QString url) {
    if (!m_disk)
        m_disk.emplace();
    if (QByteArray kept = m_disk->read(url); isWhole(kept))
        co_return Copy{std::move(kept), true};
    else if (!kept.isEmpty())
        m_disk->remove(url);
    const QByteArray fresh =
        co_await inBackground<QByteArray>(std::bind_front(smallCopyOf, co_await download(QUrl{url})));
    if (!fresh.isEmpty())
        m_disk->write(url, fresh);
    co_return Copy{fresh};
}

// Decoding and scaling take long enough to be felt in a frame, so they happen elsewhere.
Task<> PictureLoader::finish(std::shared_ptr<Picture> picture, Copy copy) {
    picture->image = co_await inBackground<QImage>(std::bind(decodePicture, std::move(copy.bytes), picture->side,
        Qt::KeepAspectRatioByExpanding));
    // Checked here rather than when it is read, so that a sound copy is decoded only once. Once removed it is no
    // longer read, so this happens once for each damaged copy.
    if (picture->image.isNull() && copy.isFromDisk) {
        m_disk->remove(picture->source);
        enqueue(picture);
        co_return;
    }
    if (picture->image.isNull())
        picture->failedAt = Clock::elapsed();
    const qsizetype cost = picture->image.sizeInBytes() + picture->source.size() * qsizetype{sizeof(QChar)} + 256;
    m_recent.insert({picture->source, picture->side}, new std::shared_ptr{picture}, cost);
    picture->changed();
}
