#include "components/messaging/chat_modal.h"
#include "host/components/firebase.h"
#include "sandbox/marketplace.h"
#include "services/backend/api_service.h"
#include "services/backend/device_storage.h"
#include "services/design/orvanta_bottom_sheet.h"
#include "support/console_lines.h"
#include "support/full_disk.h"
#include "support/window_test.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

namespace {

constexpr char threadPattern[] = "POST /api/messages/conversations/*/messages";
constexpr char uploadPattern[] = "POST /api/messages/conversations/*/messages/file";
constexpr char addressPattern[] = "POST /api/messages/conversations/*/messages/url";

class ChatTest : public WindowTest {
protected:
    ChatTest() {
        show(Builder{[] { return OrvantaWindow{Row{Spacer{}, OrvantaBottomSheet::buildDesktopPanelHost(520)}}; }},
            {520, 1000});
        ApiService::setAccessToken(market.buyer().token());
    }

    ~ChatTest() override {
        closeWindow();
        ApiService::clearToken();
    }

    std::shared_ptr<ChatModal> open(const QString& conversationId, const QString& name = "Mira Sommer") {
        auto sheet = std::make_shared<ChatModal>(ChatThread{conversationId, name, {}});
        spawn(openChatThread(sheet, 1000));
        settle();
        return sheet;
    }

    QString offerPicture(const QString& name) {
        QImage image{40, 30, QImage::Format_RGB32};
        image.fill(Qt::darkGreen);
        const QString path = m_folder.filePath(name);
        image.save(path);
        platform.imagePicker.chosenPath = path;
        return path;
    }

    void attachPicture(const QString& name) {
        offerPicture(name);
        tap("Photo, PDF");
        tap("Photo");
    }

    /// A PDF of that size, sparse, so that it takes no room on disk, with a few marks that tell its parts apart.
    QString attachLargePdf(const QString& name, qint64 size) {
        QFile file{m_folder.filePath(name)};
        file.open(QIODevice::ReadWrite);
        file.resize(size);
        for (const qint64 offset : {qint64{0}, size / 2, size - 4}) {
            file.seek(offset);
            file.write("PDF!");
        }
        platform.filePicker.chosenPath = file.fileName();
        tap("Photo, PDF");
        tap("PDF");
        return file.fileName();
    }

    /// The cloud storage of the sandbox, for the files that the backend does not take.
    void useCloud() {
        const auto app = std::make_shared<FirebaseApp>();
        app->initializeApp(settings().firebase);
        const auto auth = std::make_shared<RestFirebaseAuth>(app);
        platform.registry.add(app);
        platform.registry.add(auth);
        platform.registry.add(std::make_shared<RestFirebaseStorage>(app, auth));
    }

    /// The program's clock moves while its loop stands still, so that no byte of an upload moves meanwhile.
    void passWithoutMoving(Duration duration) {
        clock.advance(duration, [] {});
    }

    static int pendingCount(const ChatModal& chat) {
        return static_cast<int>(std::ranges::count_if(chat.messages(), &isPending));
    }

    QStringList pathsOf(const QString& pattern = "*") const {
        QStringList paths;
        for (const sandbox::Request& request : server.requests(pattern))
            paths.append(request.method + ' ' + request.path);
        return paths;
    }

    /// Whether a pixel of the window has that colour.
    bool shows(QColor colour) const {
        const QImage picture = window().grab().toImage();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    }

    sandbox::Marketplace market{server};

protected:
    QTemporaryDir m_folder;
};

/// A home of the test's own, with no downloads folder until something makes one.
class ChatDownloadTest : public ChatTest {
protected:
    ChatDownloadTest() : m_home(qgetenv("HOME")) { qputenv("HOME", m_folder.path().toUtf8()); }
    ~ChatDownloadTest() override { qputenv("HOME", m_home); }

    QDir downloads() const { return QDir{m_folder.filePath("Downloads")}; }
    /// Every file that the folder holds, hidden ones too.
    QStringList saved() const { return downloads().entryList(QDir::Files | QDir::Hidden | QDir::System); }

    void download(const QString& name, const QByteArray& bytes) {
        server.script("GET /uploads/chat/" + name, {.reply = Reply{.body = bytes, .contentType = "application/pdf"}});
        spawn(ChatFiles::downloadFile("/uploads/chat/" + name, name));
        settle();
    }

private:
    const QByteArray m_home;
};

TEST_F(ChatTest, AnotherUsersNameStaysOneSegmentOfEveryPath) {
    open("mal/../../users/account?x=1#y");
    tap("Message Options");
    tap("BLOCK USER");
    tap("Block");
    const QString segment = "mal%2F..%2F..%2Fusers%2Faccount%3Fx%3D1%23y";
    EXPECT_EQ(pathsOf(),
        (QStringList{
            "GET /api/messages/conversations/" + segment + "/messages",
            "GET /api/users/blocked/" + segment,
            "GET /api/messages/conversations",
            "POST /api/users/block",
        }));
    EXPECT_EQ(server.requests("POST /api/users/block").front().json["blocked_user_id"],
        "mal/../../users/account?x=1#y");
}

TEST_F(ChatTest, AGroupChatNeverAsksAboutBlocking) {
    open("Group:7", "Berlin Buyers' Circle");
    EXPECT_EQ(pathsOf(), QStringList{"GET /api/messages/conversations/Group:7/messages"});
    EXPECT_TRUE(sees("Who takes the Friday order?"));
    tap("Message Options");
    EXPECT_TRUE(sees("SEND PDF"));
    EXPECT_FALSE(sees("BLOCK USER"));
    EXPECT_FALSE(sees("Sheet 2")) << "The tab of the options is named after them";
}

TEST_F(ChatTest, ATextThatIsNotAcceptedLeavesTheInputAndNoEntryWaiting) {
    const sandbox::Script refusals[] = {
        {.delivery = Delivery::Dropped},
        {.reply = Reply::json({{"success", false}}, 201)},
        {.reply = Reply::ok({{"messageId", 5}})},
        {.reply = Reply::refusal(403, "Blocked")},
    };
    const auto chat = open("member");
    const size_t shown = chat->messages().size();
    for (const sandbox::Script& refusal : refusals) {
        type("Type a message...", "  See you at six  ");
        server.script(threadPattern, refusal);
        tap("Send Message");
        EXPECT_TRUE(sees("Error sending message"));
        EXPECT_EQ(chat->messages().size(), shown);
        EXPECT_EQ(textOf("Type a message..."), "  See you at six  ");
        advance(4s);
    }
    EXPECT_EQ(server.requests(threadPattern).size(), std::size(refusals));
}

TEST_F(ChatTest, WhatIsTypedAndPickedDuringASendStaysForTheNextOne) {
    const auto chat = open("member");
    type("Type a message...", "First line");
    server.script(threadPattern, {.delivery = Delivery::Held});
    tap("Send Message");
    EXPECT_EQ(pendingCount(*chat), 1);
    EXPECT_TRUE(sees("Sending..."));

    type("Type a message...", "First line and a second thought");
    attachPicture("later.png");
    release();
    EXPECT_EQ(textOf("Type a message..."), "and a second thought");
    EXPECT_TRUE(sees("Selected files (1/2):")) << "The picture was picked after the send began";
    EXPECT_EQ(pendingCount(*chat), 0);
    EXPECT_EQ(server.requests(threadPattern).front().json,
        (Json{{"message_text", "First line"}, {"message_type", "text"}}));
}

TEST_F(ChatTest, TheTokenIsTakenFromTheDeviceWhenNoneIsHeld) {
    ApiService::clearToken();
    await(DeviceStorage::setString("auth_token", market.buyer().token()));
    open("member");
    const auto requests = server.requests("GET /api/messages/conversations/*/messages");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].headers.value("authorization"), "Bearer " + market.buyer().token());
    EXPECT_EQ(requests[0].headers.value("x-username"), "demo") << "The name comes from the token's claim";
}

TEST_F(ChatTest, WithoutAnyTokenNothingIsAsked) {
    ApiService::clearToken();
    open("member");
    EXPECT_TRUE(sees("Please login again"));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ChatTest, ATokenWithoutThreePartsNamesNobody) {
    ApiService::setAccessToken("only.two");
    open("member");
    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_FALSE(requests[0].headers.contains("x-username"));
}

TEST_F(ChatTest, AFileThatTheBackendRefusesGoesThroughTheCloud) {
    useCloud();
    const auto chat = open("member");
    attachPicture("crates.png");
    server.script("POST /api/messages/conversations/*/messages/file", {.reply = Reply::ok()});
    tap("Send Message");
    // The cloud's client does not speak through ours, so settling does not wait for it.
    waitUntil([&] { return !server.requests("POST /api/messages/conversations/*/messages/url").empty(); });
    settle();

    const auto posted = server.requests("POST /api/messages/conversations/*/messages/url");
    ASSERT_EQ(posted.size(), 1);
    const QString url = posted[0].json["file_url"].textOr();
    EXPECT_TRUE(url.contains("chat%2Fdemo_member%2F")) << url.toStdString();
    EXPECT_EQ(posted[0].json["file_name"], "crates.png");
    EXPECT_EQ(chat->messages().back()["file_url"], url);
    EXPECT_FALSE(sees("Selected files (1/2):"));
}

TEST_F(ChatTest, AFileThatReachesNeitherPlaceStaysInTheStrip) {
    const auto chat = open("member");
    const size_t shown = chat->messages().size();
    attachPicture("crates.png");
    server.script("POST /api/messages/conversations/*/messages/file", {.delivery = Delivery::Dropped});
    tap("Send Message");
    EXPECT_TRUE(sees("Error sending message"));
    EXPECT_TRUE(sees("Selected files (1/2):"));
    EXPECT_EQ(chat->messages().size(), shown);
}

TEST_F(ChatTest, WhatArrivedBeforeAFileFailedLeavesSoThatTryingAgainSendsItOnce) {
    open("member");
    type("Type a message...", "Here is the crate");
    attachPicture("crates.png");
    server.script("POST /api/messages/conversations/*/messages/file", {.delivery = Delivery::Dropped});
    tap("Send Message");
    EXPECT_TRUE(sees("Error sending message"));
    EXPECT_EQ(textOf("Type a message..."), "") << "The text was delivered";
    EXPECT_TRUE(sees("Selected files (1/2):"));

    tap("Send Message");
    EXPECT_EQ(server.requests(threadPattern).size(), 1);
    EXPECT_EQ(market.chats.threads.front().messages.back()["content"], "crates.png");
}

TEST_F(ChatTest, APictureAndAPdfGoTogetherAndAThirdFileIsRefused) {
    open("member");
    attachPicture("a.png");
    const QString pdf = offerPicture("b.png").replace("b.png", "b.pdf");
    QFile file{pdf};
    file.open(QIODevice::WriteOnly);
    file.write("%PDF-1.4\n%%EOF\n");
    file.close();
    platform.filePicker.chosenPath = pdf;
    tap("Photo, PDF");
    tap("PDF");
    EXPECT_EQ(platform.filePicker.askedFor, QStringList{"pdf"});
    tap("Photo, PDF");
    tap("Photo");
    EXPECT_TRUE(sees("Maximum 2 files allowed"));
    EXPECT_TRUE(sees("Selected files (2/2):"));

    tap("Send Message");
    const auto uploads = server.requests("POST /api/messages/conversations/*/messages/file");
    ASSERT_EQ(uploads.size(), 2);
    const auto type = std::ranges::find(uploads[1].parts, "message_type", &sandbox::Request::Part::name);
    ASSERT_NE(type, uploads[1].parts.end());
    EXPECT_EQ(type->content, "pdf");
    const auto& messages = market.chats.threads.front().messages;
    EXPECT_EQ(messages.back()["content"], "b.pdf");
    EXPECT_EQ(messages.back()["message_type"], "pdf");
}

TEST_F(ChatTest, AFileOfAnySizeIsSentFromDiskAndArrivesWhole) {
    // Larger than any file that was read whole for its upload.
    constexpr qint64 size = 64 * 1024 * 1024 + 3;
    const auto chat = open("member");
    QFile file{attachLargePdf("survey.pdf", size)};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QCryptographicHash digest{QCryptographicHash::Sha256};
    digest.addData(&file);
    tap("Send Message");

    const auto uploads = server.requests("POST /api/messages/conversations/*/messages/file");
    ASSERT_EQ(uploads.size(), 1);
    const auto sent = std::ranges::find(uploads[0].parts, "file", &sandbox::Request::Part::name);
    ASSERT_NE(sent, uploads[0].parts.end());
    EXPECT_EQ(sent->fileName, "survey.pdf");
    EXPECT_EQ(sent->size, size);
    EXPECT_EQ(sent->digest, digest.result());
    EXPECT_TRUE(server.requests("POST /api/messages/conversations/*/messages/url").empty()) << "No second way";
    EXPECT_EQ(chat->messages().back()["content"], "survey.pdf");
    EXPECT_FALSE(isPending(chat->messages().back()));
}

// More than the connection's buffers take in, so that the upload still has bytes to move when the backend stops.
constexpr qint64 slowFileSize = 16 * 1024 * 1024;
constexpr qint64 stopsAfter = 1024 * 1024;

TEST_F(ChatTest, AFileThatTakesLongerThanAMinuteArrivesWhileItKeepsMoving) {
    const auto chat = open("member");
    attachLargePdf("survey.pdf", slowFileSize);
    server.script(uploadPattern, {.delivery = Delivery::Held, .pauseAfter = stopsAfter});
    tap("Send Message");
    passWithoutMoving(50s);
    server.releaseOldest();
    waitUntil([&] { return server.heldCount() == 1 && !server.requests(uploadPattern).empty(); });
    advance(50s);
    release();

    EXPECT_EQ(server.requests(uploadPattern).at(0).parts.back().size, slowFileSize);
    EXPECT_TRUE(server.requests(addressPattern).empty()) << "No second way";
    EXPECT_EQ(chat->messages().back()["content"], "survey.pdf");
    EXPECT_FALSE(isPending(chat->messages().back()));
    EXPECT_FALSE(sees("Selected files (1/2):"));
}

TEST_F(ChatTest, AFileThatStopsMovingForAMinuteGoesThroughTheCloudAndTheTextStays) {
    useCloud();
    const ConsoleLines console;
    const auto chat = open("member");
    type("Type a message...", "The survey follows");
    attachLargePdf("survey.pdf", slowFileSize);
    server.script(uploadPattern, {.pauseAfter = stopsAfter});
    tap("Send Message");
    passWithoutMoving(MessagingClient::uploadStallLimit - 1ms);
    EXPECT_EQ(Http::pendingCount(), 1) << "Still waiting for the stalled upload";
    passWithoutMoving(1ms);
    server.release(); // The backend's end of the dropped upload lets go.
    waitUntil([&] { return !server.requests(addressPattern).empty(); });
    settle();

    EXPECT_TRUE(console.text().contains("trying the cloud: The request timed out"));
    EXPECT_TRUE(server.requests(uploadPattern).empty()) << "The backend never had the whole file";
    ASSERT_EQ(server.requests(addressPattern).size(), 1);
    EXPECT_EQ(server.requests(addressPattern)[0].json["file_name"], "survey.pdf");
    const auto& thread = market.chats.threads.front().messages;
    ASSERT_GE(thread.size(), 2);
    EXPECT_EQ(thread[thread.size() - 2]["content"], "The survey follows");
    EXPECT_EQ(thread.back()["content"], "survey.pdf");
    EXPECT_FALSE(isPending(chat->messages().back()));
    EXPECT_EQ(textOf("Type a message..."), "") << "The text arrived before the file";
    EXPECT_FALSE(sees("Selected files (1/2):"));
}

TEST_F(ChatTest, OnlyAPictureOnItsWayIsShownFromThisComputer) {
    QImage elsewhere{40, 30, QImage::Format_RGB32};
    elsewhere.fill(Qt::red);
    const QString path = m_folder.filePath("elsewhere.png");
    ASSERT_TRUE(elsewhere.save(path));
    const Json named{{"id", 1}, {"sender_id", "member"}, {"current_user_id", "demo"}, {"message_type", "image"},
        {"content", "elsewhere.png"}, {"isPending", true}, {"local_file_path", path}};
    server.script("GET /api/messages/conversations/*/messages", {.reply = Reply::ok({{"data", Json::Array{named}}})});
    ASSERT_EQ(open("member")->messages().size(), 1u);
    EXPECT_FALSE(shows(Qt::red)) << "A message of the backend names no file of this computer";

    attachPicture("crates.png");
    server.script(uploadPattern, {.delivery = Delivery::Held});
    tap("Send Message");
    EXPECT_TRUE(shows(Qt::darkGreen)) << "The picture on its way shows from where it was picked";
    release();
}

TEST_F(ChatDownloadTest, AFileOnAFullDiskIsToldAsNotSavedAndLeavesNothing) {
    for (const qint64 size : {qint64{1024}, qint64{1024 * 1024}}) {
        const QString name = size > 1024 ? "large.pdf" : "small.pdf";
        const QByteArray bytes = "%PDF-1.4\n" + QByteArray(size, 'x');
        ASSERT_TRUE(downloads().mkpath("."));
        {
            const FullDisk full;
            download(name, bytes);
        }
        EXPECT_TRUE(sees("Error downloading file: File too large")) << name.toStdString();
        EXPECT_EQ(saved(), QStringList{}) << name.toStdString();
        advance(4s);

        download(name, bytes);
        EXPECT_TRUE(sees("Downloaded to Downloads/" + name)) << "The name is free again";
        QFile file{downloads().filePath(name)};
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == bytes) << "Every byte";
        file.remove();
        advance(4s);
    }
}

TEST_F(ChatDownloadTest, AMissingDownloadsFolderIsMade) {
    ASSERT_FALSE(downloads().exists());
    download("note.pdf", "%PDF-1.4\n");
    EXPECT_TRUE(sees("Downloaded to Downloads/note.pdf"));
    EXPECT_EQ(saved(), QStringList{"note.pdf"});
}

TEST_F(ChatTest, APictureWithoutANameHasNoCaption) {
    const Json picture{{"id", 1}, {"sender_id", "member"}, {"current_user_id", "demo"}, {"message_type", "image"},
        {"content", Json{}}};
    server.script("GET /api/messages/conversations/*/messages", {.reply = Reply::ok({{"data", Json::Array{picture}}})});
    open("member");
    EXPECT_FALSE(sees("Image"));
}

TEST_F(ChatTest, AnUnblockThatTheBackendDoesNotConfirmKeepsTheBlock) {
    market.chats.blocks.push_back({"demo", "member", "2026-01-01T00:00:00Z"});
    open("member");
    EXPECT_TRUE(sees("You have blocked this user"));
    server.script("DELETE /api/users/unblock/*", {.reply = Reply::json({{"success", false}})});
    tap("Message Options");
    tap("UNBLOCK USER");
    EXPECT_TRUE(sees("Error unblocking user: Exception: Failed to unblock user"));
    EXPECT_TRUE(sees("You have blocked this user"));
}

} // namespace
