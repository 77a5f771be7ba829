#pragma once

#include "platform/component_registry.h"
#include "platform/subscription.h"
#include "platform/task.h"

#include <QUrl>

#include <optional>

/// Links of the "tilvana" scheme.
class IncomingLinks : public Component {
public:
    static constexpr char key[] = "incoming_links";

    /// The link that started the program.
    virtual std::optional<QUrl> initialLink() const = 0;
    Stream<QUrl> laterLinks;
};

class DeviceInfo : public Component {
public:
    static constexpr char key[] = "device_info";

    virtual std::optional<QString> systemGUID() const = 0;
};

class FilePicker : public Component {
public:
    static constexpr char key[] = "file_picker";

    /// The path of one file with one of the extensions (without their dot), or nothing when the user cancels.
    virtual Task<std::optional<QString>> pickFile(QStringList extensions) = 0;
};

class ImagePicker : public Component {
public:
    static constexpr char key[] = "file_selection";

    /// The path of the chosen file, which is unchanged and need not be a picture, or nothing when the user cancels.
    virtual Task<std::optional<QString>> pickImage() = 0;
};

class UrlOpener : public Component {
public:
    static constexpr char key[] = "url_opener";

    virtual bool canOpen(const QUrl& url) const = 0;
    /// Opens the URL in its external application; false when that failed.
    virtual bool open(const QUrl& url) = 0;
    /// The same, waiting for the verdict of the launcher: one that starts and then finds no application has failed.
    virtual Task<bool> openAndConfirm(QUrl url) { co_return open(url); }
};

class FileOpener : public Component {
public:
    static constexpr char key[] = "file_opener";
    enum class Result { Opened, NoApplication, Failed };

    virtual Task<Result> open(QString path) = 0;
};

class Biometrics : public Component {
public:
    static constexpr char key[] = "local_authentication";
    enum class Kind { Fingerprint, Face };

    virtual bool isAvailable() const = 0;
    virtual QList<Kind> enrolledKinds() const = 0;
    /// Asks for a biometric proof, with no fallback to the device password. False when the user refuses.
    virtual Task<bool> authenticate(QString reason) = 0;
};
