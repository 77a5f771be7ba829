#include "components/messaging/blocked_users_modal.h"
#include "components/messaging/conversation_list.h"
#include "components/messaging/conversation_rules.h"
#include "components/messaging/deleted_chats_modal.h"
#include "components/messaging/find_users_modal.h"
#include "sandbox/marketplace.h"
#include "services/backend/api_service.h"
#include "services/backend/device_storage.h"
#include "services/localization/app_localizations.h"
#include "support/window_test.h"

#include <QScopeGuard>

namespace {

class MessagingSheetsTest : public WindowTest {
protected:
    MessagingSheetsTest() {
        show(Builder{[] { return OrvantaWindow{Row{Spacer{}, OrvantaBottomSheet::buildDesktopPanelHost(520)}}; }},
            {520, 1000});
        ApiService::setAccessToken(market.buyer().token());
        await(DeviceStorage::setString("auth_token", market.buyer().token()));
        await(DeviceStorage::setString("access_token", market.buyer().token()));
    }

    ~MessagingSheetsTest() override {
        closeWindow();
        ApiService::clearToken();
    }

    template <typename S>
    std::shared_ptr<S> open() {
        auto sheet = std::make_shared<S>();
        OrvantaBottomSheet::open(sheet);
        settle();
        return sheet;
    }

    sandbox::Marketplace market{server};
};

TEST_F(MessagingSheetsTest, TheUnblockCoverClosesAlsoWhenTheListClosedFirst) {
    market.chats.blocks.push_back({"demo", "member", "2026-01-01T00:00:00Z"});
    const auto list = open<BlockedUsersModal>();
    server.script("DELETE /api/users/unblock/*", {.delivery = Delivery::Held});
    tap("Unblock");
    list->close();
    settle();
    EXPECT_TRUE(sees("Close")) << "The cover's tab is still open";
    release();
    EXPECT_TRUE(findAll("Close").isEmpty()) << "No tab is left open";
    EXPECT_TRUE(market.chats.blocks.empty());
}

TEST_F(MessagingSheetsTest, AnUnblockThatIsNotConfirmedSaysSo) {
    market.chats.blocks.push_back({"demo", "member", "2026-01-01T00:00:00Z"});
    open<BlockedUsersModal>();
    server.script("DELETE /api/users/unblock/*", {.reply = Reply::json({{"success", false}})});
    tap("Unblock");
    EXPECT_TRUE(sees("Failed to unblock user"));
    EXPECT_TRUE(sees("@member"));
}

TEST_F(MessagingSheetsTest, OfOverlappingSearchesTheNewestQueryWins) {
    const auto search = open<FindUsersModal>();
    server.script("GET /api/users/search", {.delivery = Delivery::Held});
    server.script("GET /api/users/search", {.delivery = Delivery::Held});
    type("Search users...", "mi");
    advance(300ms);
    type("Search users...", "jonas");
    advance(300ms);
    ASSERT_EQ(server.heldCount(), 2);
    const auto queries = server.requests("GET /api/users/search");
    EXPECT_EQ(queries.back().target, "/api/users/search?q=jonas");
    release();
    ASSERT_EQ(search->results().size(), 1);
    EXPECT_EQ(search->results()[0]["username"], "secure");
}

TEST_F(MessagingSheetsTest, OneCharacterAndNoTokenAskNothing) {
    open<FindUsersModal>();
    type("Search users...", "m");
    advance(300ms);
    EXPECT_TRUE(sees("No users found"));
    await(DeviceStorage::remove("access_token"));
    ApiService::clearToken(); // Or the search sends the held one.
    type("Search users...", "mira");
    advance(300ms);
    EXPECT_TRUE(server.requests("GET /api/users/search").empty());
}

TEST_F(MessagingSheetsTest, AGermanUserRestoresAHiddenChatInGerman) {
    setTextLocale("de");
    const auto restore = qScopeGuard([] { setTextLocale("en"); });
    ConversationStore::storeIds(ConversationStore::hiddenKey, {"member"});
    OrvantaBottomSheet::open(std::make_shared<DeletedChatsModal>(std::make_shared<DisplaySettings>()));
    settle();
    screenshot("deleted-chats-german");
    tap("Chat wiederherstellen Mira Sommer");
    EXPECT_TRUE(sees("Chat wiederhergestellt"));
    EXPECT_TRUE(ConversationStore::ids(ConversationStore::hiddenKey).isEmpty());
}

class ConversationListTest : public MessagingSheetsTest {
protected:
    std::shared_ptr<ConversationList> list =
        std::make_shared<ConversationList>(std::make_shared<Shell>(), std::make_shared<DisplaySettings>());

    QStringList shownIds() const {
        QStringList ids;
        for (const Json& record : list->conversations())
            ids.append(conversationIdOf(record));
        return ids;
    }
};

TEST_F(ConversationListTest, ASuccessfulLoadSortsAndAFailedOneShowsTheCacheAsStored) {
    spawn(list->loadConversations());
    settle();
    const QStringList sorted = shownIds();
    EXPECT_EQ(sorted.front(), "quibo");
    EXPECT_FALSE(sorted.contains("fahrer_lukas"));
    EXPECT_FALSE(sorted.contains("kordano"));

    server.script("GET /api/messages/conversations", {.reply = Reply::refusal(401, "Please sign in")});
    spawn(list->loadConversations());
    settle();
    EXPECT_TRUE(sees("Please login again"));
    EXPECT_EQ(await(DeviceStorage::getString("auth_token")), std::nullopt);
    EXPECT_TRUE(ApiService::getToken()) << "The held token is not touched";
    EXPECT_NE(shownIds(), sorted) << "The cache keeps the order received";
    EXPECT_EQ(shownIds().size(), sorted.size());
}

TEST_F(ConversationListTest, AHiddenConversationLeavesAtOnceAndAGroupCannotBeHidden) {
    spawn(list->loadConversations());
    settle();
    list->hideConversation("member");
    list->hideConversation("group:7");
    settle();
    EXPECT_FALSE(shownIds().contains("member"));
    EXPECT_TRUE(shownIds().contains("group:7"));
    EXPECT_EQ(ConversationStore::ids(ConversationStore::hiddenKey), QStringList{"member"});
    EXPECT_TRUE(sees("Chat deleted locally"));

    server.script("GET /api/messages/conversations", {.delivery = Delivery::Dropped});
    spawn(list->loadConversations());
    settle();
    EXPECT_TRUE(shownIds().contains("member")) << "The cache was written before it was hidden";
}

TEST_F(ConversationListTest, ALoadThatOutlivesTheSignOutLeavesNothingBehind) {
    server.script("GET /api/messages/conversations", {.delivery = Delivery::Held});
    spawn(list->loadConversations());
    settle();
    list->clear();
    release();
    EXPECT_TRUE(list->conversations().empty()) << "The next user would see them";
    EXPECT_FALSE(platform.preferences.values.contains(ConversationStore::cacheKey));
}

} // namespace
