#include "components/groups/group_cache.h"
#include "components/groups/groups_modal.h"
#include "components/money/request_answer.h"
#include "sandbox/marketplace.h"
#include "services/backend/api_service.h"
#include "services/design/desktop_sheet_navigator.h"
#include "services/localization/app_localizations.h"
#include "support/waiting.h"
#include "support/window_test.h"

#include <QClipboard>
#include <QScopeGuard>

using sandbox::Script;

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
        auto sheet = std::make_shared<GroupsModal>(shell, "Karl Brandt", charges);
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
    /// The program's one record of requests in flight, as the home screen hands it to the sheet.
    const std::shared_ptr<ChargesUnderWay> charges = std::make_shared<ChargesUnderWay>();
};

Script replying(Reply reply, bool runsRoute) {
    return {.reply = std::move(reply), .runsRoute = runsRoute};
}

/// What becomes of a decision's request, and whether the group recorded it all the same.
struct DecisionAnswer {
    const char* name;
    Script script;
    Outcome outcome;
    bool isRecorded;
    /// What the owner is told of a refusal.
    const char* refusal = "";
};

const DecisionAnswer decisionAnswers[] = {
    {"a finished answer", {}, Outcome::Done, true},
    {"202 accepted for processing", replying(Reply::json({{"message", "Accepted for processing"}}, 202), true),
        Outcome::InDoubt, true},
    {"204 without a body", replying(Reply{204, "", "application/json"}, true), Outcome::InDoubt, true},
    {"200 saying success false", replying(Reply::json({{"success", false}, {"message", "Not now"}}), false),
        Outcome::Refused, false, "Not now"},
    {"200 saying success as text", replying(Reply::json({{"success", "true"}}), false), Outcome::Refused, false,
        "An error occurred"},
    {"302 redirect", replying(Reply::json({{"message", "Found"}}, 302), false), Outcome::InDoubt, false},
    {"409 refused", replying(Reply::refusal(409, "Ask the member first"), false), Outcome::Refused, false,
        "Ask the member first"},
    {"500 before the work", replying(Reply::refusal(500, "Internal error"), false), Outcome::InDoubt, false},
    {"500 after the work", replying(Reply::refusal(500, "Internal error"), true), Outcome::InDoubt, true},
    {"lost after the work", {.delivery = Delivery::Dropped}, Outcome::InDoubt, true},
    {"cut off", {.delivery = Delivery::Truncated}, Outcome::InDoubt, true},
    {"late, past the deadline", {.delivery = Delivery::Held}, Outcome::InDoubt, true},
};

TEST_F(GroupsModalTest, EachAnswerToADecisionIsToldAndThePurchaseComesBackOnlyWhileTheGroupStillListsIt) {
    for (const DecisionAnswer& answer : decisionAnswers) {
        for (const QString status : {"approved", "rejected"}) {
            SCOPED_TRACE(testing::Message() << answer.name << ", " << status.toStdString());
            GroupCache::instance().clear();
            market.account(sandbox::groupMember.username).approvalRequests.clear();
            fileApproval(480.5);
            signInAs(sandbox::groupOwner.username);
            const auto sheet = open();
            const QString button = (status == "approved" ? "Approve" : "Reject") + QString(" Mira Sommer");
            ASSERT_TRUE(sees(button));
            const auto sent = decisionsSent();
            server.script("PUT /api/groups/*/approvals/*", answer.script);
            doubleTap(button);
            if (answer.script.delivery == Delivery::Held)
                advance(11s);
            EXPECT_EQ(decisionsSent(), sent + 1) << "One request for a double press";
            switch (answer.outcome) {
            case Outcome::Done: EXPECT_TRUE(sees(status == "approved" ? "Approved ✅" : "Rejected ❌")); break;
            case Outcome::Refused: EXPECT_TRUE(sees(answer.refusal)); break;
            case Outcome::InDoubt:
                EXPECT_TRUE(sees("Your decision may have been recorded"));
                EXPECT_FALSE(sees("Approved ✅") || sees("Rejected ❌"));
                break;
            }
            EXPECT_EQ(statuses(), QStringList{answer.isRecorded ? status : "pending"});
            EXPECT_EQ(sees(button), !answer.isRecorded) << "The read after the decision shows what the group lists";
            if (!answer.isRecorded) {
                EXPECT_TRUE(isEnabled(button));
                server.clearScripts();
                tap(button);
                EXPECT_EQ(statuses(), QStringList{status}) << "Offered again, it is decided once more";
            }
            EXPECT_EQ(decisionsSent(), sent + (answer.isRecorded ? 1 : 2));
            sheet->close();
            server.release();
            advance(5s); // The banners go.
            server.clearScripts();
        }
    }
}

TEST_F(GroupsModalTest, AReadBegunBeforeADecisionEndedDoesNotOfferThePurchaseAgain) {
    fileApproval(480.5);
    signInAs(sandbox::groupOwner.username);
    open()->close();
    settle();

    // The reopened sheet shows its cached row and reads the approvals again; the owner approves before that read lands.
    server.script("GET /api/groups/my-pending-approvals", {.delivery = Delivery::Held});
    auto sheet = open();
    ASSERT_TRUE(sees("Approve Mira Sommer"));
    server.script("PUT /api/groups/*/approvals/*", {.delivery = Delivery::Pending});
    tap("Approve Mira Sommer");
    releaseOldest(); // The read, begun before the decision, lands while it runs.
    EXPECT_FALSE(sees("Approve Mira Sommer") || sees("Reject Mira Sommer"));
    const auto holdReads = [this] {
        for (int read = 0; read < 4; ++read)
            server.script("GET /api/groups/my-pending-approvals", {.delivery = Delivery::Held});
    };
    holdReads(); // Those that follow the decision's end wait, so that only the older read is shown.
    releaseOldest();
    EXPECT_TRUE(sees("Approved ✅"));
    EXPECT_FALSE(sees("Reject Mira Sommer")) << "A read older than the decision does not bring the purchase back";
    EXPECT_EQ(decisionsSent(), 1);

    sheet->close();
    sheet = open();
    EXPECT_FALSE(sees("Reject Mira Sommer")) << "Nor do the cached rows of that read";
    server.clearScripts();
    release();
    EXPECT_FALSE(sees("Reject Mira Sommer"));
    EXPECT_EQ(decisionsSent(), 1);
    EXPECT_EQ(statuses(), QStringList{"approved"});

    // A read begun after a refused decision ended brings the purchase back, as the group still lists it.
    fileApproval(99);
    signInAs(sandbox::groupOwner.username);
    tap("Refresh");
    server.script("GET /api/groups/my-pending-approvals", {.delivery = Delivery::Held});
    server.script("PUT /api/groups/*/approvals/*", {.reply = Reply::refusal(409, "Ask the member first")});
    tap("Refresh");
    tap("Reject Mira Sommer");
    EXPECT_TRUE(sees("Ask the member first"));
    EXPECT_TRUE(sees("Reject Mira Sommer"));
    release(); // Begun before the refusal, it lands after the read that followed it.
    EXPECT_TRUE(sees("Reject Mira Sommer")) << "An older read does not replace a newer one";
    tap("Reject Mira Sommer");
    EXPECT_EQ(statuses(), (QStringList{"approved", "rejected"}));
}

TEST_F(GroupsModalTest, ADecisionOnItsWayIsHeldForTheOwnerAfterSigningInAgainAndForNoOtherAccount) {
    fileApproval(480.5);
    signInAs(sandbox::groupOwner.username);
    auto sheet = open();
    server.script("PUT /api/groups/*/approvals/*", {.delivery = Delivery::Pending});
    tap("Approve Mira Sommer");
    OrvantaBottomSheet::closeAll(); // As a sign-out does.
    ApiService::clearToken();
    GroupCache::instance().clear();

    // Another account that is shown the same purchase decides on its own.
    signInAs(sandbox::demoBuyer.username);
    const Json group{{"id", 1}, {"name", "Spreeküche Canteens"}, {"invite_code", "SPREE4K8"}, {"my_role", "admin"}};
    const Json approval = market.account(sandbox::groupMember.username).approvalRequests.front();
    server.script("GET /api/groups", {.reply = Reply::ok({{"groups", Json::Array{group}}})});
    server.script("GET /api/groups/my-pending-approvals", {.reply = Reply::ok({{"approvals", Json::Array{approval}}})});
    sheet = open();
    EXPECT_TRUE(sees("Reject Mira Sommer") && isEnabled("Reject Mira Sommer"));
    sheet->close();
    ApiService::clearToken();
    GroupCache::instance().clear();

    signInAs(sandbox::groupOwner.username);
    sheet = open();
    EXPECT_TRUE(sees("SPREEKÜCHE CANTEENS"));
    EXPECT_EQ(statuses(), QStringList{"pending"}) << "The group still lists the purchase";
    EXPECT_FALSE(sees("Reject Mira Sommer")) << "Its approval is on its way";
    EXPECT_EQ(decisionsSent(), 1);

    release();
    EXPECT_EQ(statuses(), QStringList{"approved"});
    EXPECT_FALSE(sees("Approved ✅")) << "Told only to the sign-in that decided";
    EXPECT_FALSE(sees("Reject Mira Sommer"));
    EXPECT_EQ(decisionsSent(), 1);
}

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
    EXPECT_TRUE(sees("Your decision may have been recorded"));
    screenshot("group-sheet-decision-in-doubt");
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
