#include "services/backend/storage_service.h"
#include "support/sandbox_test.h"

#include <QTemporaryDir>

namespace {

struct FakeCore : FirebaseCore {
    std::optional<FirebaseOptions> app = FirebaseOptions{.storageBucket = "files"};

    void initializeApp(const FirebaseOptions& options) override { app = options; }
    FirebaseOptions options() const override { return app ? *app : throw Failure{"No default app"}; }
};

struct RefusingAuth : FirebaseAuth {
    bool hasUser = false;
    int attempts = 0;

    bool hasCurrentUser() const override { return hasUser; }
    Task<> signInAnonymously() override {
        ++attempts;
        throw Failure{"Refused"};
    }
};

struct FakeStorage : FirebaseStorage {
    struct Upload {
        Reference reference;
        QByteArray bytes;
        Metadata metadata;
    };
    std::vector<Upload> uploads;
    Snapshot snapshot{Snapshot::State::Success, 4};
    int urlFailures = 0;

    Task<Snapshot> putData(Reference reference, QByteArray bytes, Metadata metadata) override {
        uploads.push_back({reference, bytes, metadata});
        co_return snapshot;
    }
    Task<QString> getDownloadUrl(Reference) override {
        if (urlFailures-- > 0)
            throw Failure{"Not there yet"};
        co_return "https://files/x";
    }
};

} // namespace

class StorageServiceTest : public SandboxTest {
protected:
    Task<std::optional<QString>> upload(const QString& name = "a.png", const QString& folder = "chat",
        const QByteArray& content = "data") {
        QFile file{directory.filePath(name)};
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        return StorageService::uploadImage(file.fileName(), folder);
    }

    QTemporaryDir directory{QDir::temp().filePath("with.dot-XXXXXX")};
    FakeCore& core = platform.add<FakeCore>();
    RefusingAuth& auth = platform.add<RefusingAuth>();
    FakeStorage& storage = platform.add<FakeStorage>();
};

TEST_F(StorageServiceTest, UploadsEvenWhenTheAnonymousSignInFails) {
    EXPECT_EQ(await(upload()), "https://files/x");
    EXPECT_EQ(storage.uploads.at(0).bytes, "data");
    EXPECT_EQ(storage.uploads.at(0).metadata.cacheControl, "public, max-age=31536000");

    auth.hasUser = true;
    await(upload());
    EXPECT_EQ(auth.attempts, 1);
}

TEST_F(StorageServiceTest, NamesTheObjectByBucketFolderTimeAndExtension) {
    const struct {
        QString bucket, file, folder, object, contentType;
    } cases[]{
        {"files", "a.tar.JPG", "chat/7", "gs://files|chat/7/%1.JPG", "image/jpeg"},
        {"gs://files", "plain", R"(/ a#[]?*\ // b /)", "gs://files|a______/b/%1", "application/octet-stream"},
        {"", ".png", " / ", "|%1", "application/octet-stream"},
    };
    for (const auto& [bucket, file, folder, object, contentType] : cases) {
        core.app->storageBucket = bucket;
        ASSERT_TRUE(await(upload(file, folder)));
        const auto& stored = storage.uploads.back();
        EXPECT_EQ(stored.reference.bucket + '|' + stored.reference.path, object.arg(Clock::now().toMSecsSinceEpoch()));
        EXPECT_EQ(stored.metadata.contentType, contentType);
    }
}

TEST_F(StorageServiceTest, GivesNothingWhenAStepFails) {
    EXPECT_FALSE(await(StorageService::uploadImage(directory.filePath("missing.png"), "chat")));
    EXPECT_FALSE(await(upload("empty.png", "chat", "")));
    EXPECT_TRUE(storage.uploads.empty());

    using enum FirebaseStorage::Snapshot::State;
    for (const auto snapshot : {FirebaseStorage::Snapshot{Canceled, 4}, {Success, 0}}) {
        storage.snapshot = snapshot;
        EXPECT_FALSE(await(upload()));
    }
    storage.snapshot = {Success, 4};
    core.app.reset();
    EXPECT_FALSE(await(upload()));
}

TEST_F(StorageServiceTest, AsksForTheUrlFiveTimesWithinTwoSeconds) {
    for (const int failures : {4, 5}) {
        storage.urlFailures = failures;
        auto task = upload();
        advance(1999ms);
        EXPECT_FALSE(task.isReady());
        advance(1ms);
        EXPECT_EQ(await(std::move(task)).has_value(), failures == 4);
    }
}
