#include "support/window_test.h"

#include "host/components/sqlite_driver.h"
#include "host/files.h"
#include "services/design/picture_view.h"
#include "services/design/pictures/picture_codec.h"
#include "services/design/pictures/picture_loader.h"
#include "services/design/profile_photo.h"
#include "support/console_lines.h"
#include "support/full_disk.h"
#include "toolkit/http.h"

#include <QTemporaryFile>
#include <QThreadPool>

#include <semaphore>

namespace {

QByteArray png(QSize size, QColor color = Qt::red) {
    QImage image{size, QImage::Format_ARGB32};
    image.fill(color);
    return encodePicture(image, "png", -1);
}

} // namespace

class PictureTest : public WindowTest {
protected:
    PictureTest() {
        server.route("GET /red/*", [](const auto&) { return Reply{.body = png({840, 600})}; });
        server.route("GET /blue", [](const auto&) { return Reply{.body = png({8, 8}, Qt::blue)}; });
    }

    void showSources(QStringList list) {
        sources = std::move(list);
        model.changed();
        settle();
    }

    void showWindow() {
        const auto cell = [](const QString& source) {
            return Box{{.height = 20}, PictureView{{.source = source, .placeholder = Text{"None"}}}};
        };
        show(Builder{[this, cell] {
            watch(model);
            return Column{each(sources, cell)};
        }});
    }

    QColor firstColor() { return window().grab().toImage().pixelColor(300, 10); }

    Notifier model;
    QStringList sources;
};

TEST_F(PictureTest, ARecycledCellShowsItsPresentSourceAndNothingIsFetchedTwice) {
    const QString red = server.url() + "/red/1", blue = server.url() + "/blue";
    server.script("GET /red/1", {.delivery = Delivery::Held});
    showWindow();
    showSources({red, red});
    showSources({blue, red});
    release();
    EXPECT_EQ(firstColor(), Qt::blue);
    showSources({red, blue});
    EXPECT_EQ(firstColor(), Qt::red);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_FALSE(server.requests()[0].headers.contains("authorization"));
}

TEST_F(PictureTest, FewDownloadsRunAtOnceAndThoseScrolledPastNeverStart) {
    QStringList urls;
    for (int index = 0; index < 10; ++index) {
        urls << server.url() + "/red/" + QString::number(index);
        server.script("*", {.delivery = Delivery::Held});
    }
    showWindow();
    showSources(urls);
    showSources({urls.last()});
    EXPECT_EQ(server.requests().size(), 4u);
    release();
    release();
    EXPECT_EQ(server.requests().size(), 5u);
    EXPECT_EQ(firstColor(), Qt::red);
}

TEST_F(PictureTest, PicturesAreDecodedOffTheInterfaceThread) {
    // With the pool's one thread taken, nothing can be decoded until it is free again.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    std::binary_semaphore busy{0};
    pool.start([&] { busy.acquire(); });
    const QString url = server.url() + "/red/1";
    const auto network = PictureLoader::shared()->load(url, 100);
    const auto inline_ = PictureLoader::shared()->load("data:image/png;base64," + png({8, 8}).toBase64(), 8);
    waitUntil([] { return Http::pendingCount() == 0; });
    processEvents();
    EXPECT_TRUE(network->image.isNull() && inline_->image.isNull());

    busy.release();
    settle();
    EXPECT_EQ(network->image.size(), QSize(140, 100));
    EXPECT_EQ(inline_->image.size(), QSize(8, 8));
    pool.setMaxThreadCount(threads);
}

TEST_F(PictureTest, WhatIsBrokenHugeOrLocalShowsThePlaceholder) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open() && file.write(png({8, 8})) > 0 && file.flush());
    QImage bomb{4000, 4000, QImage::Format_Mono};
    bomb.fill(0);
    server.script("GET /bomb", {Reply{.body = encodePicture(bomb, "png", -1)}});
    server.script("GET /long", {Reply{.body = png({8, 8}) + QByteArray{11 << 20, 0}}});
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";
    const QStringList broken{"", file.fileName(), "file://" + file.fileName(), "data:image/png;base64,!",
        "data:image/svg+xml;base64," + svg.toBase64(), server.url() + "/missing", server.url() + "/bomb",
        server.url() + "/long"};
    showWindow();
    showSources(broken);
    showSources({""});
    showSources(broken);
    EXPECT_EQ(findAll("None").size(), broken.size());
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(PictureTest, ASmallCopyOnDiskServesTheNextRun) {
    platform.add<SqliteDriver>();
    const QString url = server.url() + "/red/kept";
    const auto load = [&] {
        const auto picture = PictureLoader::shared()->load(url, 1000);
        settle();
        return picture->image.size();
    };
    EXPECT_EQ(load(), QSize(420, 300));
    EXPECT_EQ(load(), QSize(420, 300));
    EXPECT_EQ(server.requests().size(), 1u);
    advance(31 * 24h);
    load();
    EXPECT_EQ(server.requests().size(), 2u);

    PictureDiskCache tiny{10};
    for (const char* name : {"a", "b", "c"})
        tiny.write(name, "1234");
    EXPECT_EQ(tiny.read("a") + tiny.read("b") + tiny.read("c"), "12341234");
    EXPECT_EQ(tiny.read("a"), "");
}

TEST_F(PictureTest, TheCopiesOnDiskAreTheUsersOnlyAlsoThoseOfAnEarlierVersion) {
    platform.add<SqliteDriver>();
    const QTemporaryDir home;
    const QString folder = home.filePath("pictures");
    const QDir made{home.filePath("made")};
    PictureDiskCache{1000, made.path()}.write("a", "1234");
    const QStringList names = made.entryList(QDir::Files) << ".";
    EXPECT_EQ(names.size(), 3);
    for (const QString& name : names)
        EXPECT_TRUE(isPrivate(made.filePath(name))) << name.toStdString();

    constexpr auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QDir{}.mkpath(folder);
    const QStringList files{folder + "/index.sqlite", folder + "/" + QString{64, 'a'}};
    for (const QString& path : files) {
        writeFile(path, "");
        QFile::setPermissions(path, open);
    }
    QFile::setPermissions(folder, open | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    PictureDiskCache{1000, folder};
    for (const QString& path : files + QStringList{folder})
        EXPECT_TRUE(isPrivate(path)) << path.toStdString();
}

TEST_F(PictureTest, ACopyOnDiskThatDoesNotDecodeIsDroppedAndFetchedAgain) {
    platform.add<SqliteDriver>();
    QImage green{64, 64, QImage::Format_RGB32};
    green.fill(Qt::green);
    const QByteArray jpeg = encodePicture(green, "jpeg", 90);
    const std::pair<const char*, QByteArray> damaged[] = {
        {"not a picture", "not a picture"},
        {"a PNG cut short", png({64, 64}, Qt::green).left(60)},
        // A JPEG cut short still decodes, its lower part grey.
        {"a JPEG cut short", jpeg.left(jpeg.size() * 2 / 3)},
        {"a JPEG damaged inside", jpeg.left(2) + QByteArray{200, 'x'} + jpeg.right(2)},
    };
    showWindow();
    for (std::size_t index = 0; index < std::size(damaged); ++index) {
        const auto& [what, bytes] = damaged[index];
        const QString url = server.url() + "/red/" + QString::number(index);
        PictureDiskCache{}.write(url, bytes);
        showSources({url});
        EXPECT_EQ(firstColor(), Qt::red) << what;
        EXPECT_TRUE(findAll("None").isEmpty()) << what;
        EXPECT_EQ(server.requests().size(), index + 1) << what;
        EXPECT_EQ(decodePicture(PictureDiskCache{}.read(url), 10, Qt::KeepAspectRatio).pixelColor(0, 0), Qt::red)
            << what << ": the fresh copy is kept";
    }
}

TEST_F(PictureTest, ADamagedIndexIsSetAsideAndMadeAnew) {
    platform.add<SqliteDriver>();
    const auto noDatabase = [](const QString& index) { writeFile(index, QByteArray{4096, 'x'}); };
    // The first page, and with it the file's header, stays sound.
    const auto tornTable = [](const QString& index) {
        QFile file{index};
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(4096));
        file.write(QByteArray{4096, '\xff'});
    };
    // As a full disk or a kill leaves it, with or without its header whole.
    const auto cutTo = [](qint64 size) {
        return [size](const QString& index) { ASSERT_TRUE(QFile::resize(index, size)); };
    };
    const struct {
        const char* what;
        std::function<void(const QString&)> damage;
        bool isDuringTheRun;
    } cases[] = {
        {"no database at start", noDatabase, false},
        {"an index cut after its first page", cutTo(4096), false},
        {"an index cut inside its header", cutTo(60), false},
        {"an index cut after its first page during the run", cutTo(4096), true},
        {"a torn table at start", tornTable, false},
        {"no database during the run", noDatabase, true},
    };
    for (const auto& [what, damage, isDuringTheRun] : cases) {
        const QTemporaryDir home;
        const QDir folder{home.filePath("pictures")};
        const QString index = folder.filePath("index.sqlite");
        std::optional<PictureDiskCache> cache{std::in_place, 1000, folder.path()};
        cache->write("old", "1234");
        if (!isDuringTheRun)
            cache.reset();
        damage(index);
        const QByteArray damagedIndex = readFile(index);
        if (!cache)
            cache.emplace(1000, folder.path());

        EXPECT_EQ(cache->read("old"), "") << what;
        cache->write("new", "5678");
        cache.reset();
        EXPECT_EQ(PictureDiskCache(1000, folder.path()).read("new"), "5678") << what << ": on the next start too";
        EXPECT_EQ(readFile(index + ".damaged"), damagedIndex) << what;
        EXPECT_EQ(folder.entryList(QDir::Files).size(), 3)
            << what << ": the copy that the new index does not know is gone";
    }
}

// A full disk is no damage: the index that could not take a row is kept, with every copy that it knows.
TEST_F(PictureTest, AFullDiskLeavesTheIndexAndItsCopiesToTheNextRun) {
    platform.add<SqliteDriver>();
    const QTemporaryDir home;
    const QDir folder{home.filePath("pictures")};
    std::optional<PictureDiskCache> cache{std::in_place, 1000, folder.path()};
    cache->write("old", "1234");
    const QStringList files = folder.entryList(QDir::Files);
    const ConsoleLines console;
    {
        const FullDisk full;
        cache->write("new", "5678");
        EXPECT_EQ(cache->read("new"), "");
    }
    EXPECT_THAT(console.text().toStdString(), testing::HasSubstr("Pictures are no longer kept on disk"));
    EXPECT_EQ(folder.entryList(QDir::Files), files) << "Nothing set aside, no journal left";
    cache.reset();

    PictureDiskCache next{1000, folder.path()};
    EXPECT_EQ(next.read("old"), "1234");
    next.write("new", "5678");
    EXPECT_EQ(next.read("new"), "5678");
}

TEST_F(PictureTest, StoredProfilePicturesResolveFromEveryForm) {
    const QString jpeg = "data:image/jpeg;base64,", bare{101, 'A'};
    const Json buffer{{"type", "Buffer"}, {"data", Json::Array{255, 216, 255}}};
    const std::pair<Json, QString> cases[] = {
        {nullptr, ""},
        {" null ", ""},
        {" https://x.test/a.jpg ", "https://x.test/a.jpg"},
        {"a.jpg", server.url() + "/uploads/a.jpg"},
        {"/static/a.jpg", server.url() + "/static/a.jpg"},
        {Json{{"profilePic", ""}, {"avatar", "uploads/a.jpg"}}, server.url() + "/uploads/a.jpg"},
        {buffer, jpeg + "/9j/"},
        {buffer.textOr(), jpeg + "/9j/"},
        {"/9j/\n" + bare, jpeg + "/9j/" + bare},
        {bare.left(100), server.url() + "/uploads/" + bare.left(100)},
    };
    for (const auto& [stored, url] : cases)
        EXPECT_EQ(profileImageUrl(normalizeProfileImageSource(stored).value_or("")), url);
}

TEST_F(PictureTest, APickedPhotoIsShrunkOrRefusedWithItsReason) {
    EXPECT_EQ(await(pickProfileImage()), std::nullopt);
    const auto pick = [this](const QByteArray& bytes) {
        QTemporaryFile file;
        EXPECT_TRUE(file.open() && file.write(bytes) > 0 && file.flush());
        platform.imagePicker.chosenPath = file.fileName();
        return pickProfileImage();
    };
    const std::pair<QSize, QSize> sizes[] = {{{1000, 500}, {128, 64}}, {{300, 600}, {64, 128}}, {{100, 80}, {100, 80}}};
    for (const auto& [picked, sent] : sizes) {
        const QImage image = QImage::fromData(bytesOfDataUrl(*await(pick(png(picked, Qt::transparent)))), "jpeg");
        EXPECT_EQ(image.size(), sent);
        EXPECT_EQ(image.pixelColor(0, 0), Qt::white);
    }
    EXPECT_TRUE(failureOf(pick("....ftypavif"))->message().contains("AVIF"));
    EXPECT_TRUE(failureOf(pick("text"))->message().contains("could not be processed"));
}
