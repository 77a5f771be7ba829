#pragma once

#include "services/design/pictures/picture_disk_cache.h"
#include "toolkit/view/state.h"

#include <QCache>
#include <QImage>

#include <deque>

/// One source at one size. It is loading until it has an image or has failed.
struct Picture : Notifier {
    QString source;
    /// Of its shorter side, in device pixels.
    int side = 0;
    QImage image;
    std::optional<Duration> failedAt;
};

/// Turns http(s) and data URLs into pictures, and remembers the most recent ones, failures included.
class PictureLoader : public Model {
public:
    /// It lives, and holds its memory, for as long as a picture is on screen or on its way.
    static std::shared_ptr<PictureLoader> shared();

    /// A download that nobody holds the picture of when its turn comes is dropped.
    std::shared_ptr<const Picture> load(const QString& source, int side);

private:
    using Key = std::pair<QString, int>;

    struct Copy {
        QByteArray bytes;
        bool isFromDisk = false;
    };

    void enqueue(const std::shared_ptr<Picture>& picture);
    Task<> workOffQueue();
    /// The small copy, from the disk or else the network; empty when there is none.
    Task<Copy> fetch(QString url);
    /// A copy from the disk that does not decode is dropped, and the picture waits for a fresh one.
    Task<> finish(std::shared_ptr<Picture> picture, Copy copy);

    QCache<Key, std::shared_ptr<Picture>> m_recent{12 * 1024 * 1024};
    /// By the URL that is queued or being fetched.
    QHash<QString, std::vector<std::weak_ptr<Picture>>> m_waiting;
    std::deque<QString> m_queue;
    int m_workerCount = 0;
    std::optional<PictureDiskCache> m_disk;
};
