#include "services/design/pictures/picture_codec.h"

#include <QBuffer>
#include <QImageReader>

namespace {

/// A baseline JPEG is shrunk while it is read; the others have to fit into memory whole.
qint64 maximumPixels(const QByteArray& format, const QByteArray& bytes) {
    constexpr QByteArrayView progressiveFrameMarker{"\xFF\xC2\x00", 3};
    if (format == "jpeg")
        return bytes.contains(progressiveFrameMarker) ? 13'000'000 : 50'000'000;
    return format == "png" || format == "webp" || format == "gif" || format == "bmp" ? 9'000'000 : 0;
}

QSize shrunk(QSize size, QSize bounds, Qt::AspectRatioMode mode) {
    return size.scaled(bounds, mode).boundedTo(size).expandedTo({1, 1});
}

} // namespace

QImage decodePicture(const QByteArray& bytes, int side, Qt::AspectRatioMode mode) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader{&buffer};
    const qint64 limit = maximumPixels(reader.format(), bytes);
    const QSize size = limit ? reader.size() : QSize{};
    if (size.isEmpty() || qint64{size.width()} * size.height() > limit)
        return {};

    // The second bound keeps a long, thin strip small.
    const QSize wanted = shrunk(shrunk(size, {side, side}, mode), {4 * side, 4 * side}, Qt::KeepAspectRatio);
    if (wanted != size)
        reader.setScaledSize(wanted);
    reader.setAutoTransform(true);
    return reader.read();
}

QByteArray encodePicture(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    return image.save(&buffer, format, quality) ? buffer.data() : QByteArray{};
}

QByteArray bytesOfDataUrl(const QString& url) {
    const qsizetype comma = url.indexOf(',');
    if (comma < 0)
        return {};
    QByteArray text = QStringView{url}.mid(comma + 1).toLatin1().simplified().replace(' ', "");
    const auto result = QByteArray::fromBase64Encoding(std::move(text), QByteArray::AbortOnBase64DecodingErrors);
    return result ? result.decoded : QByteArray{};
}
