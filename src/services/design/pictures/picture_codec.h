#pragma once

#include <QImage>

/// Decodes a picture upright and no larger than needed; it is never enlarged. With KeepAspectRatio the longer side
/// becomes `side`, with KeepAspectRatioByExpanding the shorter. Null for bytes that are no JPEG, PNG, WebP, GIF or BMP,
/// or would take too much memory: they come from other users.
QImage decodePicture(const QByteArray& bytes, int side, Qt::AspectRatioMode mode);

/// Empty when that fails.
QByteArray encodePicture(const QImage& image, const char* format, int quality);

/// The Base64 text after the first comma, decoded; empty when there is none or it is not valid.
QByteArray bytesOfDataUrl(const QString& url);
