#include "components/groups/group_cache.h"
#include "components/groups/groups_modal.h"
#include "sandbox/marketplace.h"
#include "services/backend/api_service.h"
#include "services/design/desktop_sheet_navigator.h"
#include "services/localization/app_localizations.h"
#include "support/waiting.h"
#include "support/window_test.h"

#include <QClipboard>
#include <QScopeGuard>

namespace {

class GroupsModalTest : public WindowTest {
protected:
    GroupsModalTest() {
        GroupCache::instance().clear();
        show(Builder{[] { return OrvantaWindow{Row{Spacer{}, OrvantaBottomSheet::buildDesktopPanelHost(560)}}; }},
            {560, 1100});
    }

    ~GroupsModalTest() override {
        closeWindow();
        ApiService::clearToken();
    }

    void signInAs(const char* username) { ApiService::setAccessToken(market.account(username).token()); }

    /// As checkout's approval road files it.
    void fileApproval(double total) {
        signInAs(sandbox::groupMember.username);
        const Json::Array items{Json{{"product_name", "Elstar apples"}, {"quantity", 40}, {"price", 1.2}}};
        const Json reply = await(ApiService::requestPurchaseApproval(1, {.cartItems = items, .totalAmount = total}));
        ASSERT_TRUE(reply["success"].isTrue());
        ApiService::clearToken();
    }

    std::shared_ptr<GroupsModal> open() {
        auto sheet = std::make_shared<GroupsModal>(shell, "Karl Brandt");
        OrvantaBottomSheet::open(sheet, {.sheetTitle = "Groups"});
        settle();
        return sheet;
    }

    QStringList statuses() {
        QStringList statuses;
        for (const Json& request : market.account(sandbox::groupMember.username).approvalRequests)
            statuses.append(request["status"].textOr());
        return statuses;
    }

    qsizetype decisionsSent() const { return server.requests("PUT /api/groups/*/approvals/*").size(); }

    sandbox::Marketplace market{server};
    const std::shared_ptr<Shell> shell = std::make_shared<Shell>();
};

TEST_F(GroupsModalTest, TheOwnerDecidesEachPurchaseOnceEvenOnADoubleClick) {
    fileApproval(480.5);
    fileApproval(1250.25);
    signInAs(sandbox::groupOwner.username);
    open();
    EXPECT_TRUE(sees("S  P  R  E  E  4  K  8"));
    EXPECT_TRUE(sees("$ 1250.25") && sees("Elstar apples ×40"));
    EXPECT_EQ(find("S").parentWidget()->size(), QSize(48, 48)) << "The initial keeps its square";
    screenshot("group-sheet-owner");

    doubleTap("Approve Mira Sommer");
    EXPECT_EQ(decisionsSent(), 1);
    EXPECT_TRUE(sees("Approved ✅"));
    tap("Reject Mira Sommer");
    EXPECT_EQ(decisionsSent(), 2);
    EXPECT_EQ(statuses(), (QStringList{"rejected", "approved"}));
    EXPECT_FALSE(sees("Approve Mira Sommer")) << "The pending section goes with its last row";
}

TEST_F(GroupsModalTest, ALostDecisionIsNotSentAgainAndARefusedOneComesBack) {
    fileApproval(480.5);
    signInAs(sandbox::groupOwner.username);
    open();
    server.script("PUT /api/groups/*/approvals/*", {.delivery = Delivery::Dropped});
    tap("Approve Mira Sommer");
    EXPECT_TRUE(sees("Network error: "));
    advance(30s);
    EXPECT_EQ(decisionsSent(), 1);
    EXPECT_EQ(statuses(), QStringList{"approved"}) << "It reached the backend; only its reply was lost";
    EXPECT_FALSE(sees("Approve Mira Sommer"));

    fileApproval(99);
    signInAs(sandbox::groupOwner.username);
    tap("Refresh");
    server.script("PUT /api/groups/*/approvals/*", {.reply = Reply::refusal(409, "Ask the member first")});
    tap("Reject Mira Sommer");
    EXPECT_TRUE(sees("Ask the member first"));
    EXPECT_TRUE(sees("Reject Mira Sommer")) << "The reload brings back what the backend still lists";
}

TEST_F(GroupsModalTest, AMemberSeesNoApprovalsAndLeavesOnlyOnTheReply) {
    signInAs(sandbox::groupMember.username);
    server.script("GET /api/groups/my-pending-approvals",
        {.reply = Reply::ok({{"approvals", Json::Array{Json{{"id", 1}, {"group_id", 1}}}}})});
    open();
    EXPECT_TRUE(sees("MEMBER") && sees("LEAVE GROUP"));
    EXPECT_FALSE(sees("INVITE CODE") || sees("Approve") || sees("DELETE GROUP"));

    server.script("POST /api/groups/*/leave", {.delivery = Delivery::Held});
    tap("LEAVE GROUP");
    tap("Leave Group");
    EXPECT_TRUE(sees("NO GROUPS YET"));
    EXPECT_FALSE(sees("Left group successfully")) << "Nothing is announced before the backend has answered";
    release();
    EXPECT_TRUE(sees("Left group successfully"));
    EXPECT_FALSE(market.groups[0].members.contains(sandbox::groupMember.username));
}

TEST_F(GroupsModalTest, ARefusedDeleteBringsTheGroupBackAndEndsTheGracePeriod) {
    fileApproval(480.5);
    signInAs(sandbox::groupOwner.username);
    const auto sheet = open();
    doubleTap("DELETE GROUP");
    EXPECT_EQ(TilvanaDesktopSheetStackController::instance().entries().size(), 2u) << "One question, not two";
    tap("Delete Group");
    EXPECT_TRUE(sees("Decide on the waiting purchases before deleting the group"));
    EXPECT_FALSE(sees("Group deleted successfully"));
    EXPECT_TRUE(sees("SPREEKÜCHE CANTEENS") && sees("Approve Mira Sommer"));
    EXPECT_EQ(market.groups.size(), 1u);

    sheet->close();
    const auto loads = server.requests("GET /api/groups").size();
    open();
    EXPECT_EQ(server.requests("GET /api/groups").size(), loads + 1) << "A refusal leaves nothing to protect";
}

TEST_F(GroupsModalTest, ANewGroupIsAnnouncedOnItsReplyAndNeverLeftAsAStandIn) {
    signInAs(sandbox::demoBuyer.username);
    const auto sheet = open();
    EXPECT_TRUE(sees("NO GROUPS YET"));
    screenshot("group-sheet-empty");
    type("Group name (e.g. Company Inc.)", "  Havel Buyers ");
    server.script("POST /api/groups", {.delivery = Delivery::Held});
    doubleTap("Create Group");
    EXPECT_EQ(server.requests("POST /api/groups").size(), 1u);
    EXPECT_FALSE(sees("Please enter a group name")) << "The second click finds the first one busy";
    EXPECT_TRUE(sees("HAVEL BUYERS") && sees("· · · · · · · ·"));
    EXPECT_FALSE(sees("Group created successfully"));
    tap("Messages");
    EXPECT_TRUE(sees("Invalid group"));
    tap("DELETE GROUP");
    EXPECT_FALSE(sees("Delete Group?")) << "There is nothing on the backend to delete yet";
    EXPECT_TRUE(server.requests("DELETE /api/groups/*").empty());

    sheet->close();
    release();
    const GroupCache& cache = GroupCache::instance();
    EXPECT_EQ(cache.group["id"], market.groups.back().record["id"]) << "The reply reaches the cache all the same";
    EXPECT_EQ(cache.group["invite_code"], market.groups.back().record["invite_code"]);

    const auto loads = server.requests("GET /api/groups").size();
    open();
    EXPECT_EQ(server.requests("GET /api/groups").size(), loads) << "Within 120 s the cache is trusted";
    EXPECT_TRUE(sees("HAVEL BUYERS"));
    advance(120s);
    tap("Refresh");
    EXPECT_EQ(server.requests("GET /api/groups").size(), loads + 1);
}

TEST_F(GroupsModalTest, ARefusedCreateReturnsToTheFormsWithWhatWasTyped) {
    signInAs(sandbox::demoBuyer.username);
    open();
    tap("Create Group");
    EXPECT_TRUE(sees("Please enter a group name"));
    type("Group name (e.g. Company Inc.)", "Havel Buyers");
    type("Description (optional)", "Two shops");
    server.script("POST /api/groups", {.reply = Reply::refusal(409, "You already belong to a group")});
    tap("Create Group");
    EXPECT_TRUE(sees("You already belong to a group"));
    EXPECT_TRUE(sees("NO GROUPS YET"));
    EXPECT_EQ(textOf("Group name (e.g. Company Inc.)"), "Havel Buyers");
    EXPECT_EQ(textOf("Description (optional)"), "Two shops");
}

TEST_F(GroupsModalTest, AGroupIsJoinedByItsCodeInAnyCase) {
    signInAs(sandbox::demoBuyer.username);
    open();
    tap("Join Group");
    type("Enter 8-digit code", "NOPE1234");
    tap("Join Group");
    EXPECT_TRUE(sees("No group has this invite code"));
    type("Enter 8-digit code", " spree4k8 ");
    tap("Join Group");
    EXPECT_TRUE(sees("Successfully joined! 🎉"));
    EXPECT_TRUE(sees("SPREEKÜCHE CANTEENS") && sees("LEAVE GROUP"));
    EXPECT_TRUE(market.groups[0].members.contains(sandbox::demoBuyer.username));
}

TEST_F(GroupsModalTest, AGermanOwnerReadsTheSheetInGermanButTheBrokenGroupInEnglish) {
    setTextLocale("de");
    const auto restore = qScopeGuard([] { setTextLocale("en"); });
    signInAs(sandbox::groupOwner.username);
    const Json broken{{"id", 0}, {"name", "Spreeküche Canteens"}, {"invite_code", "SPREE4K8"}, {"my_role", "admin"}};
    const Json approval{{"id", "first"}, {"group_id", 1}, {"requester_username", "member"}, {"total_amount", 99}};
    server.script("GET /api/groups", {.reply = Reply::ok({{"groups", Json::Array{broken}}})});
    server.script("GET /api/groups/my-pending-approvals", {.reply = Reply::ok({{"approvals", Json::Array{approval}}})});
    open();

    tap("Kopieren");
    EXPECT_TRUE(sees("Code kopiert!"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "SPREE4K8");
    tap("Nachrichten");
    EXPECT_TRUE(sees("Invalid group"));
    screenshot("group-sheet-german");
    tap("Freigeben member");
    EXPECT_TRUE(sees("Ungültige Freigabe"));
}

} // namespace
