#include "components/groups/group_rules.h"

TEST(GroupRules, AGroupReadsWhateverTheBackendLeftOut) {
    const GroupSummary bare = GroupSummary::of(Json::object());
    EXPECT_EQ(bare.memberCount, 1);
    EXPECT_EQ(bare.pendingCount, 0);
    EXPECT_EQ(bare.initial(), "G");
    EXPECT_TRUE(bare.description.isEmpty() && bare.createdDate.isEmpty() && !bare.isAdmin);

    const GroupSummary full = GroupSummary::of(Json{{"name", "spree"}, {"member_count", "5"},
        {"pending_approvals", "3"}, {"created_at", "2025-02-03T08:15:00Z"}, {"my_role", "admin"}});
    EXPECT_EQ(full.initial(), "S");
    EXPECT_EQ(full.memberCount, 5);
    EXPECT_EQ(full.pendingCount, 3);
    EXPECT_EQ(full.createdDate, "2025-02-03");
    EXPECT_TRUE(full.isAdmin);
    EXPECT_FALSE(GroupSummary::of(Json{{"my_role", "Admin"}}).isAdmin) << "Only exactly \"admin\" owns the group";
}

TEST(GroupRules, OnlyAWholeIdOfAtLeastOneNamesAGroup) {
    for (const Json& id : {Json(-1), Json(0), Json("abc"), Json(), Json(2.5)})
        EXPECT_FALSE(groupIdOf(Json{{"id", id}})) << id.dump().toStdString();
    EXPECT_EQ(groupIdOf(Json{{"id", 7}}), 7);
    EXPECT_EQ(groupIdOf(Json{{"id", "7"}}), 7);
}

TEST(GroupRules, ThePendingCountStaysWithinItsBounds) {
    EXPECT_EQ(withOneApprovalFewer(Json{{"pending_approvals", 0}})["pending_approvals"], 0);
    EXPECT_EQ(withOneApprovalFewer(Json::object())["pending_approvals"], 0);
    EXPECT_EQ(withOneApprovalFewer(Json{{"pending_approvals", 20000}})["pending_approvals"], 9999);
    EXPECT_EQ(withOneApprovalFewer(Json{{"pending_approvals", "4"}})["pending_approvals"], 3);
}

TEST(GroupRules, AnApprovalNamesItsRequesterAndAtMostFourItems) {
    const auto items = [](int count) {
        Json::Array lines;
        for (int index = 1; index <= count; ++index)
            lines.push_back(Json{{"product_name", QString("Apples %1").arg(index)}, {"quantity", index}});
        return lines;
    };
    const ApprovalSummary unnamed = ApprovalSummary::of(Json{{"requester_username", "member"},
        {"requester_firstname", ""}, {"requester_lastname", nullptr}, {"cart_items", items(6)}});
    EXPECT_EQ(unnamed.requester, "member");
    EXPECT_EQ(unnamed.initial, "?");
    EXPECT_EQ(unnamed.amount, "$ –");
    EXPECT_EQ(unnamed.itemChips, (QStringList{"Apples 1 ×1", "Apples 2 ×2", "Apples 3 ×3", "Apples 4 ×4", "+2"}));

    const ApprovalSummary named = ApprovalSummary::of(Json{{"requester_firstname", "mira"},
        {"requester_lastname", "Sommer"}, {"total_amount", 1250.25}, {"cart_items", items(4)}});
    EXPECT_EQ(named.requester, "mira Sommer");
    EXPECT_EQ(named.initial, "M");
    EXPECT_EQ(named.amount, "$ 1250.25");
    EXPECT_EQ(ApprovalSummary::of(Json{{"total_amount", 198.0}}).amount, "$ 198.00");
    EXPECT_EQ(ApprovalSummary::of(Json{{"total_amount", "on account"}}).amount, "$ on account");
    EXPECT_EQ(named.itemChips.size(), 4) << "Exactly four items need no count";
    EXPECT_EQ(ApprovalSummary::of(Json{{"cart_items", Json::Array{Json::object()}}}).itemChips, QStringList{" ×1"});
}

TEST(GroupRules, TheBackendsNewGroupKeepsItsOwnKeysAndTakesTheOwnersValues) {
    const Json created =
        createdGroup(Json{{"id", 12}, {"invite_code", "K7P2Q9XA"}, {"my_role", "member"}, {"custom", "kept"}},
            "2026-01-01T10:00:00.000");
    EXPECT_EQ(created["id"], 12);
    EXPECT_EQ(created["invite_code"], "K7P2Q9XA");
    EXPECT_EQ(created["custom"], "kept");
    EXPECT_EQ(created["my_role"], "admin");
    EXPECT_EQ(created["created_at"], "2026-01-01T10:00:00.000");
    EXPECT_EQ(createdGroup({}, nullptr)["my_role"], "admin");
}
