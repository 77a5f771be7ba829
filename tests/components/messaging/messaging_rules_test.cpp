#include "components/messaging/age_texts.h"
#include "components/messaging/chat_rules.h"
#include "components/messaging/conversation_rules.h"
#include "components/messaging/messaging_client.h"
#include "config/app_config.h"
#include "services/design/profile_photo.h"
#include "support/doubles.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

const QDateTime now = QDateTime::fromString("2026-03-10T12:00:00", Qt::ISODate);

QString before(qint64 seconds) {
    return now.addSecs(-seconds).toString(Qt::ISODate);
}

QStringList idsOf(const Json::Array& records) {
    QStringList ids;
    for (const Json& record : records)
        ids.append(conversationIdOf(record));
    return ids;
}

} // namespace

TEST(AgeTexts, AMessageAgesInWholeUnitsAndTurnsIntoADateAfterAWeek) {
    const std::pair<QString, QString> cases[] = {
        {before(59), "Now"},
        {before(61), "1m"},
        {before(3 * 3600 + 5 * 60), "3h"},
        {before(49 * 3600), "2d"},
        {before((7 * 24 + 23) * 3600), "7d"},
        {before(8 * 24 * 3600), "03/02/2026"},
        {now.addSecs(600).toString(Qt::ISODate), "Now"},
        {"yesterday", ""},
        {"", ""},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(formatLastMessageTime(time, now, "MM/dd/yyyy"), text) << time.toStdString();
    EXPECT_EQ(formatMessageAge(before(8 * 24 * 3600), now), "8d") << "The thread never shows a date";
}

TEST(AgeTexts, ABlockIsCountedInDaysUpToAMonth) {
    const std::pair<QString, QString> cases[] = {
        {before(45 * 86400), "1 month ago"},
        {before(60 * 86400), "2 months ago"},
        {before(30 * 86400), "30 days ago"},
        {before(86400), "1 day ago"},
        {before(2 * 3600), "2 hours ago"},
        {before(50 * 60), "Just now"},
        {now.addDays(1).toString(Qt::ISODate), "Just now"},
        {"soon", ""},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(formatBlockedTime(time, now), text) << time.toStdString();
}

TEST(ConversationRules, TheAssistantLeadsThenPinsAndRecordsWithoutATimeCloseTheirClass) {
    // Many records without a time: an order that calls them equal to all others is no strict weak order.
    Json::Array records;
    for (int i = 0; i < 40; ++i)
        records.push_back({{"conversation_id", QString("n%1").arg(i)}});
    records.push_back({{"conversation_id", "old"}, {"last_message_time", before(7200)}});
    records.push_back({{"conversation_id", "pinned-old"}, {"last_message_time", before(9000)}});
    records.push_back({{"conversation_id", "pinned-none"}});
    records.push_back({{"conversation_id", "new"}, {"last_message_time", before(60)}});
    records.push_back({{"conversation_id", "pinned-new"}, {"last_message_time", before(100)}});
    records.push_back({{"conversation_id", "quibo"}, {"is_chatbot", true}});
    sortConversations(records, {"pinned-old", "pinned-none", "pinned-new"});

    const QStringList ids = idsOf(records);
    EXPECT_EQ(ids.mid(0, 6), (QStringList{"quibo", "pinned-new", "pinned-old", "pinned-none", "new", "old"}));
    EXPECT_EQ(ids.mid(6, 3), (QStringList{"n0", "n1", "n2"})) << "Equal ones keep their order";
    EXPECT_EQ(ids.back(), "n39");
}

TEST(ConversationRules, HiddenOnesStayAwayExceptGroupsAndDriversNeverShow) {
    const Json::Array received{
        {{"conversation_id", "anna"}},
        {{"conversation_id", "group:3"}},
        {{"conversation_id", 42}},
        {{"conversation_id", "lukas"}, {"conversation_type", "driver"}},
        {{"conversation_id", "kordano"}, {"conversation_type", "kordano"}},
        {{"conversation_id", "bert"}},
    };
    EXPECT_EQ(idsOf(filterReceived(received, {"anna", "group:3", "42"})), (QStringList{"group:3", "bert"}));
}

TEST(ConversationRules, ARowNamesWhoItIsWith) {
    struct Case {
        Json record;
        QString title;
        bool showsUsername;
    };
    const Case cases[] = {
        {{{"other_user_username", "anna"}, {"other_user_name", "Anna Berg"}}, "Anna Berg", true},
        {{{"other_user_username", "anna"}, {"other_user_name", "anna"}}, "@anna", false},
        {{{"other_user_username", "anna"}}, "@anna", false},
        {{{"conversation_id", "group:3"}, {"other_user_username", "group:3"}}, "Groups", false},
        {{{"is_group", true}, {"other_user_username", "x"}, {"other_user_name", "Hof"}}, "Hof", false},
        {{{"other_user_username", "<b>ok</b>"}, {"other_user_name", "<b>ok</b> & co"}}, "<b>ok</b> & co", true},
    };
    for (const auto& [record, title, showsUsername] : cases) {
        const ConversationSummary summary = ConversationSummary::of(record);
        EXPECT_EQ(summary.title("Groups"), title);
        EXPECT_EQ(summary.showsUsernameLine(), showsUsername) << title.toStdString();
    }
    EXPECT_EQ(ConversationSummary::of({{"other_user_username", "anna"}}).threadTitle(), "anna")
        << "A missing name shows the user name";
}

class ConversationStoreTest : public testing::Test {
protected:
    FakePlatform platform;
};

TEST_F(ConversationStoreTest, TheCacheLastsExactlyADay) {
    ConversationStore::storeCache({{{"conversation_id", "b"}}, {{"conversation_id", "a"}}}, now);
    const QDateTime lastMoment = now.addMSecs(ConversationStore::cacheLifetime);
    EXPECT_EQ(idsOf(ConversationStore::cachedRecords(lastMoment)), (QStringList{"b", "a"}));
    EXPECT_TRUE(ConversationStore::cachedRecords(lastMoment.addMSecs(1)).empty());

    platform.preferences.values.remove(ConversationStore::cacheTimeKey);
    EXPECT_TRUE(ConversationStore::cachedRecords(now).empty()) << "A cache without its time is too old";
}

TEST_F(ConversationStoreTest, HiddenGroupsAndRepeatsLeaveTheStore) {
    ConversationStore::storeIds(ConversationStore::hiddenKey, {"anna", "group:3", "anna", "bert"});
    EXPECT_EQ(ConversationStore::cleanHiddenIds(), (QStringList{"anna", "bert"}));
    EXPECT_EQ(ConversationStore::ids(ConversationStore::hiddenKey), (QStringList{"anna", "bert"}));
}

TEST(ChatRules, AFileAddressIsMadeAbsoluteOnTheBackend) {
    const QString base = buildSettings().backendUrl;
    const std::pair<QString, QString> normalized[] = {
        {"files/a.pdf", base + "/files/a.pdf"},
        {" /files/a.pdf ", base + "/files/a.pdf"},
        {"ftp://host/a.pdf", base + "/ftp://host/a.pdf"},
        {"https://cdn.example/a b.pdf", "https://cdn.example/a%20b.pdf"},
        {"https://cdn.example/a.pdf@tilvana_app/123", "https://cdn.example/a.pdf"},
        {"@tilvana_app/123", base + "/@tilvana_app/123"},
        {"  ", ""},
    };
    for (const auto& [text, url] : normalized)
        EXPECT_EQ(normalizeFileUrl(text), url) << text.toStdString();

    const std::pair<QString, QString> uploaded[] = {
        {"/uploads/chat/a.png", base + "/uploads/chat/a.png"},
        {"uploads/chat/a.png", base + "/uploads/chat/a.png"},
        {"https://cdn.example/a.png", "https://cdn.example/a.png"},
    };
    for (const auto& [text, url] : uploaded)
        EXPECT_EQ(absoluteUploadUrl(text), url);
}

TEST(ChatRules, AFileIsLookedForInBothUploadFolders) {
    EXPECT_EQ(buildFileUrlCandidates("https://x.example/backend/uploads/a.png"),
        (QStringList{"https://x.example/backend/uploads/a.png", "https://x.example/uploads/a.png"}));
    EXPECT_EQ(buildFileUrlCandidates("https://x.example/uploads/a.png"),
        (QStringList{"https://x.example/uploads/a.png", "https://x.example/backend/uploads/a.png"}));
    EXPECT_EQ(buildFileUrlCandidates("https://x.example/a.png"), QStringList{"https://x.example/a.png"});
    EXPECT_TRUE(buildFileUrlCandidates("").isEmpty());
}

TEST(ChatRules, ADownloadTakesAFreeNameInTheDirectoryItself) {
    QTemporaryDir directory;
    const QString root = directory.path();
    for (const char* taken : {"report.pdf", "report_1.pdf", "notes", ".env"})
        QFile{root + '/' + taken}.open(QIODevice::WriteOnly);
    EXPECT_EQ(freeDownloadPath(root, "report.pdf"), root + "/report_2.pdf");
    EXPECT_EQ(freeDownloadPath(root, "notes"), root + "/notes_1");
    EXPECT_EQ(freeDownloadPath(root, ".env"), root + "/_1.env");
    EXPECT_EQ(freeDownloadPath(root, "../../etc/passwd"), root + "/passwd");
    EXPECT_EQ(freeDownloadPath(root, ".."), root + "/download");
    EXPECT_EQ(shownDownloadLocation("/home/u/Download/a.pdf"), "Downloads/a.pdf");
    EXPECT_EQ(shownDownloadLocation("/home/u/Files/a.pdf"), "Files/a.pdf");
}

TEST(ChatRules, AttachmentsShowShortNamesAndPicturesOnlyRealCaptions) {
    EXPECT_EQ(chipName(QString(30, 'a')), QString(17, 'a') + "...");
    EXPECT_EQ(chipName(QString(20, 'a')), QString(20, 'a'));
    EXPECT_FALSE(showsPictureCaption("photo.JPG"));
    EXPECT_TRUE(showsPictureCaption("Invoice scan"));
    EXPECT_EQ(ChatAttachment::of("/tmp/a/b c.pdf", "pdf").name, "b c.pdf");
}

TEST(ChatRules, AnotherUsersNameStaysOneSegmentOfThePath) {
    EXPECT_EQ(MessagingClient::conversationSegment("a/b?c#d"), "a%2Fb%3Fc%23d");
    EXPECT_EQ(MessagingClient::conversationSegment("group:7"), "group:7");
    for (const char* id : {"", ".", ".."})
        EXPECT_THROW(MessagingClient::conversationSegment(id), Failure) << id;
    EXPECT_EQ(cloudFolderFor("demo", "../x/y"), "chat/demo_.._x_y");
    EXPECT_TRUE(isGroupChat("GROUP:7"));
}

TEST(ChatRules, APicturePathJoinsTheBackendWithOneSlash) {
    const QString base = buildSettings().backendUrl;
    const std::pair<QString, QString> cases[] = {
        {"uploads/a.png", base + "/uploads/a.png"},
        {"/uploads/a.png", base + "/uploads/a.png"},
        {"@elsewhere.example/x", base + "/@elsewhere.example/x"},
        {"https://cdn.example/a.png", "https://cdn.example/a.png"},
    };
    for (const auto& [path, url] : cases)
        EXPECT_EQ(profileImageUrl(path, PicturePath::BackendRoot), url) << path.toStdString();
    EXPECT_EQ(profileImageUrl("a.png"), base + "/uploads/a.png") << "The account's photos keep their folder";
}

TEST(ChatRules, AUserNameIsReadFromAThreePartToken) {
    const QByteArray claims = QByteArray{R"({"username":" mira "})"}.toBase64(QByteArray::Base64UrlEncoding);
    EXPECT_EQ(MessagingClient::usernameFromJwt("h." + claims + ".s"), "mira");
    EXPECT_EQ(MessagingClient::usernameFromJwt("h." + claims), std::nullopt);
    EXPECT_EQ(MessagingClient::usernameFromJwt("h.%%%.s"), std::nullopt);
}

TEST(ChatRules, TheStoredUserNameGivesWayOnlyToATokenThatNamesAnotherAccount) {
    const QString mira = "h." + QByteArray{R"({"username":"mira"})"}.toBase64(QByteArray::Base64UrlEncoding) + ".s";
    const std::tuple<const char*, QString, const char*> cases[] = {
        {"mira", mira, "mira"},
        {" mira ", mira, " mira "},
        {"olav", mira, "mira"}, // Left by the account before, where it could not be replaced.
        {"", mira, ""},         // Nothing stored: the callers fall back on their own.
        {"olav", "unsigned", "olav"},
    };
    for (const auto& [stored, token, sent] : cases)
        EXPECT_EQ(MessagingClient::storedNameOf(stored, token), sent) << stored;
}
