#include "journeys/journey.h"
#include "services/backend/device_storage.h"
#include "services/localization/app_localizations.h"

#include <QTemporaryDir>

class MessagingJourney : public Journey {
protected:
    void SetUp() override {
        // As a sign-in with the password leaves them.
        await(DeviceStorage::setString("auth_token", market.buyer().token()));
        await(DeviceStorage::setString("username", "demo"));
        startSignedIn();
        tap("Messages");
    }

    void openThreadWithMira() {
        tap("Mira Sommer");
        EXPECT_TRUE(sees("Please do, and the delivery note as a PDF if you can."));
    }

    QString offerPicture() {
        QImage image{400, 300, QImage::Format_RGB32};
        image.fill(Qt::darkGreen);
        const QString path = m_folder.filePath("crates.png");
        image.save(path);
        platform.imagePicker.chosenPath = path;
        return path;
    }

    const sandbox::ChatStore::Thread& threadWith(const QString& username) {
        for (const auto& thread : market.chats.threads) {
            if (thread.groupKey.isEmpty() && thread.members.contains(username) && thread.members.contains("demo"))
                return thread;
        }
        throw std::runtime_error("no such thread");
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(MessagingJourney, ATextThatFailsFirstIsSentAgainAndAPictureFollowsIt) {
    screenshot("messages");
    openThreadWithMira();
    screenshot("thread");

    type("Type a message...", "Two crates of Elstar it is");
    server.script("POST /api/messages/conversations/*/messages", {.delivery = Delivery::Dropped});
    tap("Send Message");
    EXPECT_TRUE(sees("Error sending message"));
    EXPECT_FALSE(sees("Sending...")) << "A lost connection leaves no entry waiting for ever";
    EXPECT_EQ(textOf("Type a message..."), "Two crates of Elstar it is");

    tap("Send Message");
    EXPECT_EQ(textOf("Type a message..."), "");
    EXPECT_TRUE(sees("Two crates of Elstar it is"));
    EXPECT_EQ(threadWith("member").messages.back()["content"], "Two crates of Elstar it is");

    offerPicture();
    tap("Photo, PDF");
    tap("Photo");
    EXPECT_TRUE(sees("Selected files (1/2):"));
    tap("Send Message");
    EXPECT_FALSE(sees("Selected files (1/2):"));
    const Json sent = threadWith("member").messages.back();
    EXPECT_EQ(sent["message_type"], "image");
    EXPECT_EQ(sent["content"], "crates.png");
    const auto upload = server.requests("POST /api/messages/conversations/*/messages/file");
    ASSERT_EQ(upload.size(), 1);
    EXPECT_EQ(upload[0].headers.value("x-username"), "demo");
    advance(4s);
    screenshot("thread-with-picture");
}

TEST_F(MessagingJourney, TheAssistantShowsItsLogoRoundInTheListAndRoundedOnItsPage) {
    const auto lightnessAt = [this](QWidget& widget, QPoint at) {
        const QImage picture = window().grab().toImage();
        return picture.pixelColor(widget.mapTo(&window(), at) * picture.devicePixelRatio()).lightness();
    };
    // The logo stands inside the row's padding; its ground is dark on the light theme, and the row's light.
    QWidget& row = find("@quibo");
    const QPoint logo{14, 12};
    EXPECT_LT(lightnessAt(row, logo + QPoint{40, 20}), 100) << "Beside its bubble";
    EXPECT_LT(lightnessAt(row, logo + QPoint{38, 38}), 100) << "Inside its circle";
    EXPECT_GT(lightnessAt(row, logo + QPoint{2, 2}), 200) << "A corner cut off";
    EXPECT_GT(lightnessAt(row, logo + QPoint{24, 20}), 200) << "Its bubble";

    tap("@quibo");
    screenshot("assistant-logo");
    // Beside the back button, 22 across with corners of 6.
    QWidget& back = find("Back");
    const QPoint page{back.width() + 12, back.height() / 2 - 11};
    EXPECT_LT(lightnessAt(back, page + QPoint{3, 3}), 100) << "Rounded, not round";
    EXPECT_GT(lightnessAt(back, page), 200) << "The very corner is cut";
}

TEST_F(MessagingJourney, APinnedConversationRisesAndAHiddenOneIsRestored) {
    QWidget& dairy = find("Kleewiese Dairy");
    drag(dairy, {160, 0});
    const QWidgetList rows = findAll("@quibo") + findAll("Kleewiese Dairy") + findAll("Mira Sommer");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_LT(rows[0]->mapToGlobal(QPoint{}).y(), rows[1]->mapToGlobal(QPoint{}).y());
    EXPECT_LT(rows[1]->mapToGlobal(QPoint{}).y(), rows[2]->mapToGlobal(QPoint{}).y())
        << "The pinned conversation comes after the assistant and before the newer one";
    EXPECT_EQ(platform.preferences.getStringList("pinned_conversations"), QStringList{"kleewiese"});

    drag(find("Havelblick Orchards"), {-160, 0});
    EXPECT_TRUE(sees("Chat deleted locally"));
    EXPECT_TRUE(findAll("Havelblick Orchards").isEmpty());
    advance(4s);

    tap("Message Options");
    tap("Deleted Chats");
    EXPECT_TRUE(sees("1 deleted chat"));
    screenshot("deleted-chats");
    tap("Restore chat Havelblick Orchards");
    EXPECT_TRUE(sees("0 deleted chats"));
    EXPECT_TRUE(sees("No deleted chats"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(findAll("Havelblick Orchards").isEmpty());
    EXPECT_TRUE(server.requests("POST *").empty()) << "Pins and hidden chats stay on this computer";
}

TEST_F(MessagingJourney, AUserFoundByNameGetsANewThread) {
    tap("Message Options");
    tap("Find Users");
    type("Search users...", "Jon");
    advance(300ms);
    EXPECT_TRUE(sees("@secure"));
    screenshot("find-users");
    tap("Jonas Albrecht");
    advance(150ms);
    EXPECT_TRUE(sees("No messages yet"));
    type("Type a message...", "Hello Jonas");
    tap("Send Message");
    EXPECT_EQ(threadWith("secure").messages.back()["content"], "Hello Jonas");
    press(Qt::Key_Escape);
    EXPECT_TRUE(sees("Hello Jonas")) << "Closing the thread reloads the list";
}

TEST_F(MessagingJourney, ABlockedUserIsUnblockedFromTheListOfBlockedUsers) {
    openThreadWithMira();
    tap("Message Options");
    screenshot("thread-options");
    tap("BLOCK USER");
    tap("Block");
    EXPECT_TRUE(sees("You have blocked this user"));
    EXPECT_TRUE(findAll("Type a message...").isEmpty());
    press(Qt::Key_Escape);
    advance(4s);

    tap("Message Options");
    tap("Blocked Users");
    EXPECT_TRUE(sees("@member"));
    EXPECT_TRUE(sees("Blocked Just now"));
    screenshot("blocked-users");
    tap("Unblock");
    EXPECT_TRUE(sees("Mira Sommer unblocked"));
    EXPECT_TRUE(sees("No blocked users"));
    EXPECT_TRUE(market.chats.blocks.empty());
}

TEST_F(MessagingJourney, AFileIsSavedUnderAFreeNameAndAPictureOpensInTheBrowser) {
    const QTemporaryDir downloads;
    QDir{downloads.path()}.mkpath("Download");
    QFile settings{qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs"};
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("XDG_DOWNLOAD_DIR=\"" + downloads.filePath("Download").toUtf8() + "\"\n");
    settings.close();

    openThreadWithMira();
    tap("delivery-note.pdf");
    screenshot("pdf-actions");
    tap("Download");
    EXPECT_TRUE(sees("Downloaded to Downloads/delivery-note.pdf"));
    QFile saved{downloads.filePath("Download/delivery-note.pdf")};
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("%PDF"));
    advance(4s);
    tap("delivery-note.pdf");
    tap("Download");
    EXPECT_TRUE(sees("Downloaded to Downloads/delivery-note_1.pdf"));
    press(Qt::Key_Escape);
    advance(4s);

    tap("Havelblick Orchards");
    tap("harvest.png");
    screenshot("picture-viewer");
    tap("Open");
    ASSERT_EQ(platform.urlOpener.opened.size(), 1);
    EXPECT_TRUE(platform.urlOpener.opened[0].toString().endsWith("/uploads/chat/harvest.png"));

    type("Type a message...", "Do you have Elstar?");
    tap("Send Message");
    EXPECT_FALSE(sees("We will get back to you shortly")) << "The answer waits until the thread is opened again";
    press(Qt::Key_Escape);
    tap("Havelblick Orchards");
    EXPECT_TRUE(sees("Thank you for your message. We will get back to you shortly."));
}

TEST_F(MessagingJourney, SigningOutForgetsTheConversationsOfThisComputer) {
    drag(find("Kleewiese Dairy"), {160, 0});
    for (const char* key : {"pinned_conversations", "cached_conversations", "conversations_cache_time"})
        EXPECT_TRUE(platform.preferences.values.contains(key)) << key;
    spawn(home().sessionFlow->logout());
    settle();
    tap("Log Out");
    for (const char* key : {"pinned_conversations", "cached_conversations", "conversations_cache_time"})
        EXPECT_FALSE(platform.preferences.values.contains(key)) << key;
    EXPECT_TRUE(findAll("Messages").isEmpty()) << "The page is there only for a signed-in user";
}

TEST_F(MessagingJourney, WhatArrivesWhileTheEndOfASessionWaitsForTheKeyringIsNotKeptForTheNextAccount) {
    struct Case {
        const char* writer;
        const char* key;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"the conversation list", "cached_conversations",
            [this] {
                server.script("GET /api/messages/conversations", {.delivery = Delivery::Held});
                spawn(home().conversations->loadConversations());
            }},
        {"the assistant", "quibo_chat_history",
            [this] {
                tap("@quibo");
                server.script("POST /api/chat/quibo", {.delivery = Delivery::Held});
                type("Message Quibo", "What do I owe?");
                tap("Send Message");
            }},
    };
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"a sign-out", [this] { spawn(home().sessionFlow->signOut()); }},
        {"a session that the backend refuses",
            [this] {
                server.script("GET /api/users/profile", {.reply = Reply::refusal(401, "Expired")});
                spawn(home().sessionFlow->loadRealData());
            }},
    };
    for (const auto& [end, endSession] : ends) {
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string{end} + ", " + each.writer);
            if (!home().session->isLoggedIn) {
                startSignedIn();
                tap("Messages");
            }
            each.ask();
            settle();
            platform.secureStore.holdsRemovalsOf = "user_2fa_code"; // The last thing that a session's end removes.
            endSession();
            settle();
            release(); // The answer arrives while the keyring is still at work.
            settle();
            platform.secureStore.releaseRemovals();
            settle();
            ASSERT_FALSE(home().session->isLoggedIn);
            EXPECT_FALSE(platform.preferences.values.contains(each.key));
        }
    }
}

TEST_F(MessagingJourney, ASellersProfileOpensTheSameThread) {
    tap("Home");
    showCardOf("Elstar Apples");
    tap("Elstar Apples");
    tap("@havelblick");
    tap("Message");
    EXPECT_TRUE(sees("Thursday works. Here is this year's harvest."));
    type("Type a message...", "Are the Elstar still crisp?");
    tap("Send Message");
    EXPECT_EQ(threadWith("havelblick").messages.at(3)["content"], "Are the Elstar still crisp?");
}
