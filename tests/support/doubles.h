#pragma once

#include "platform/cloud.h"
#include "platform/desktop.h"
#include "platform/storage.h"

// Native components for tests: they keep their data in memory, and a test sets what they answer.

struct FakePreferences : Preferences {
    QMap<QString, Value> values;
    bool failsToWrite = false;

    std::optional<Value> value(const QString& key) const override;
    void set(const QString& key, const Value& value) override;
    void remove(const QString& key) override;
    QStringList keys() const override { return values.keys(); }
};

struct FakeSecureStore : SecureStore {
    QMap<QString, QString> values;
    bool hasKeyring = true;
    /// Reads of keys that start with this are answered only at releaseReads(), with what they found when asked.
    QString holdsReadsOf;
    /// Removals of keys that start with this are done only at releaseRemovals().
    QString holdsRemovalsOf;
    /// Every operation waits for the prompt that unlocks the keyring, as a locked one makes them.
    bool isLocked = false;

    void releaseReads();
    void releaseRemovals();
    /// Unlocking lets the waiting operations go on in the order of their calls; dismissing the prompt fails them and
    /// leaves the keyring locked.
    void answerPrompt(bool unlocks);

    Task<std::optional<QString>> read(QString key) override;
    Task<> write(QString key, QString value) override;
    Task<> remove(QString key) override;

private:
    Task<> unlocked();

    QList<Completer<>> m_heldReads;
    QList<Completer<>> m_heldRemovals;
    QList<Completer<bool>> m_waitingForPrompt;
};

struct FakeDeviceInfo : DeviceInfo {
    std::optional<QString> guid = "test-device";

    std::optional<QString> systemGUID() const override { return guid; }
};

struct FakeIncomingLinks : IncomingLinks {
    std::optional<QUrl> initial;

    std::optional<QUrl> initialLink() const override { return initial; }
};

struct FakeImagePicker : ImagePicker {
    std::optional<QString> chosenPath;

    Task<std::optional<QString>> pickImage() override { co_return std::as_const(chosenPath); }
};

struct FakeFilePicker : FilePicker {
    std::optional<QString> chosenPath;
    QStringList askedFor;

    Task<std::optional<QString>> pickFile(QStringList extensions) override {
        askedFor = extensions;
        co_return std::as_const(chosenPath);
    }
};

struct FakeUrlOpener : UrlOpener {
    QList<QUrl> opened;
    bool works = true;
    /// The launcher starts and then finds no application.
    bool findsNoApplication = false;

    bool canOpen(const QUrl&) const override { return works; }
    bool open(const QUrl& url) override;
    Task<bool> openAndConfirm(QUrl url) override;
};

struct FakeFileOpener : FileOpener {
    QStringList opened;
    Result result = Result::Opened;

    Task<Result> open(QString path) override;
};

struct FakeBiometrics : Biometrics {
    bool available = false;
    bool accepts = true;
    QStringList prompts;

    bool isAvailable() const override { return available; }
    QList<Kind> enrolledKinds() const override { return available ? QList{Kind::Fingerprint} : QList<Kind>{}; }
    Task<bool> authenticate(QString reason) override;
};

struct FakePushMessaging : PushMessaging {
    std::optional<QString> token;

    Task<bool> requestPermission() override { co_return true; }
    Task<std::optional<QString>> getToken() override { co_return std::as_const(token); }
};

/// One of each, registered as the running program's components. A test adds further ones to `registry`.
class FakePlatform {
public:
    FakePlatform() { ComponentRegistry::setCurrent(&registry); }
    ~FakePlatform() { ComponentRegistry::setCurrent(nullptr); }
    Q_DISABLE_COPY_MOVE(FakePlatform)

    template <typename Fake>
    Fake& add() {
        const auto fake = std::make_shared<Fake>();
        registry.add(fake);
        return *fake;
    }

    ComponentRegistry registry;
    FakePreferences& preferences = add<FakePreferences>();
    FakeSecureStore& secureStore = add<FakeSecureStore>();
    FakeDeviceInfo& deviceInfo = add<FakeDeviceInfo>();
    FakeIncomingLinks& links = add<FakeIncomingLinks>();
    FakeImagePicker& imagePicker = add<FakeImagePicker>();
    FakeFilePicker& filePicker = add<FakeFilePicker>();
    FakeUrlOpener& urlOpener = add<FakeUrlOpener>();
    FakeFileOpener& fileOpener = add<FakeFileOpener>();
    FakeBiometrics& biometrics = add<FakeBiometrics>();
    FakePushMessaging& messaging = add<FakePushMessaging>();
};
