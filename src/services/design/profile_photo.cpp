#include "services/design/profile_photo.h"

#include "config/app_config.h"
#include "platform/desktop.h"
#include "services/design/pictures/picture_codec.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr char jpegPrefix[] = "data:image/jpeg;base64,";
constexpr int uploadSide = 128;
constexpr int uploadQuality = 50;
constexpr qsizetype maximumUploadLength = 60'000;
constexpr qint64 maximumFileSize = 32 * 1024 * 1024;

bool isUrl(const QString& text) {
    return text.startsWith("data:image") || text.startsWith("http://") || text.startsWith("https://");
}

bool isBareBase64(const QString& text) {
    return text.size() > 100 && std::ranges::all_of(text, [](QChar c) {
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == '+' || c == '/' || c == '=' || c.isSpace();
    });
}

QString dataUrlOf(const QString& base64) {
    return jpegPrefix + base64.simplified().remove(' ');
}

std::optional<QString> sourceInBuffer(const Json& record) {
    if (record["type"].string() != "Buffer" || record["data"].items().empty())
        return std::nullopt;
    QByteArray bytes;
    for (const Json& byte : record["data"].items())
        bytes += static_cast<char>(byte.toInteger().value_or(0));
    return dataUrlOf(bytes.toBase64());
}

std::optional<QString> sourceInRecord(const Json& record) {
    auto source = sourceInBuffer(record);
    for (const char* key : {"profilePic", "profile_image", "profileImage", "avatar"}) {
        if (!source)
            source = normalizeProfileImageSource(record[key]);
    }
    return source;
}

/// JPEG has no transparency, and what was transparent would turn black.
QImage onWhite(const QImage& image) {
    QImage opaque{image.size(), QImage::Format_RGB32};
    opaque.fill(Qt::white);
    QPainter{&opaque}.drawImage(opaque.rect(), image);
    return opaque;
}

} // namespace

std::optional<QString> normalizeProfileImageSource(const Json& value) {
    if (value.isObject())
        return sourceInRecord(value);
    const QString text = value.textOr().trimmed();
    if (text.isEmpty() || text == "null")
        return std::nullopt;
    if (isUrl(text) || text.startsWith('/'))
        return text;
    if (const auto source = sourceInBuffer(value.decoded()))
        return source;
    return isBareBase64(text) ? dataUrlOf(text) : text;
}

QString profileImageUrl(const QString& source, PicturePath path) {
    const QString text = source.trimmed();
    if (text.isEmpty() || isUrl(text))
        return text;
    if (isBareBase64(text))
        return dataUrlOf(text);
    // Glued on without a "/", a path such as "@elsewhere/x" would name another host.
    if (path == PicturePath::BackendRoot) {
        const qsizetype start = text.indexOf(QRegularExpression{"[^/]"});
        return start < 0 ? QString{} : buildSettings().backendUrl + '/' + text.sliced(start);
    }
    const char* folder = text.startsWith('/') ? "" : text.startsWith("uploads/") ? "/" : "/uploads/";
    return buildSettings().backendUrl + folder + text;
}

std::optional<QString> encodeProfileImageForUpload(const QByteArray& bytes) {
    const QImage image = decodePicture(bytes, uploadSide, Qt::KeepAspectRatio);
    const QByteArray jpeg = image.isNull() ? QByteArray{} : encodePicture(onWhite(image), "jpeg", uploadQuality);
    const QString url = dataUrlOf(jpeg.toBase64());
    return jpeg.isEmpty() || url.size() > maximumUploadLength ? std::nullopt : std::optional{url};
}

Task<std::optional<QString>> pickProfileImage() {
    const auto path = co_await component<ImagePicker>().pickImage();
    if (!path)
        co_return std::nullopt;
    QFile file{*path};
    const bool isReadable = file.size() <= maximumFileSize && file.open(QIODevice::ReadOnly);
    const QByteArray bytes = isReadable ? file.read(file.size()) : QByteArray{};
    if (bytes.mid(4, 8) == "ftypavif")
        throw Failure{"Please select JPG or PNG (AVIF is not supported)."};
    if (auto url = encodeProfileImageForUpload(bytes))
        co_return url;
    throw Failure{"Image could not be processed. Please use a smaller JPG/PNG."};
}
