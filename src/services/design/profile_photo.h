#pragma once

#include "platform/task.h"
#include "toolkit/json.h"

/// A stored picture value, in any of the backend's forms, as a data URL, a URL or a path on the backend.
std::optional<QString> normalizeProfileImageSource(const Json& value);

/// Where a picture path that is neither a URL nor Base64 lies on the backend.
enum class PicturePath {
    /// In its uploads folder, unless the path names a folder itself.
    Uploads,
    /// Below the root itself, joined with exactly one "/".
    BackendRoot,
};

/// What PictureView needs for such a source, or for bare Base64; empty for an empty one.
QString profileImageUrl(const QString& source, PicturePath path = PicturePath::Uploads);

/// A small JPEG as a data URL; nothing when the bytes are no picture or the text would be too long.
std::optional<QString> encodeProfileImageForUpload(const QByteArray& bytes);

/// Lets the user choose a photo and gives it encoded for upload, or nothing when the user cancels.
/// Fails with the message for the banner.
Task<std::optional<QString>> pickProfileImage();
