#include "components/groups/group_cache.h"
#include "journeys/sign_in_journey.h"
#include "platform/storage.h"

using sandbox::groupMember, sandbox::groupOwner, sandbox::demoBuyer;

namespace {

class GroupsJourney : public SignInJourney {
protected:
    void signInAs(const sandbox::Credentials& account) {
        tap("Profile", 0);
        signIn(account.username, account.password);
        ASSERT_EQ(signedInUser(), account.username);
        advance(4s); // The banner that greets the user covers the top of the window.
    }

    void openGroups() {
        tap("Account", 0);
        tap(*findAll("Groups").front());
        EXPECT_TRUE(sees("GROUPS"));
    }

    /// Checks out the cart, which asks the owner instead of paying.
    void askForApproval(qint64 productId, double quantity) {
        market.account(groupMember.username).cart = {{productId, 0, quantity}};
        tap("Shopping Cart");
        tap("Proceed to Checkout");
        advance(1s);
        tap("Continue to Payment");
        tap("Send Request");
        EXPECT_TRUE(sees("Orders saved & approval request sent!"));
        advance(4s);
    }

    QStringList statuses() {
        QStringList statuses;
        for (const Json& request : market.account(groupMember.username).approvalRequests)
            statuses.append(request["status"].textOr());
        return statuses;
    }
};

} // namespace

TEST_F(GroupsJourney, TheOwnerApprovesOneOfAMembersPurchasesAndRejectsTheOther) {
    startAtForm();
    signInAs(groupMember);
    askForApproval(1, 40);
    askForApproval(2, 12);
    ASSERT_EQ(statuses(), (QStringList{"pending", "pending"}));
    openGroups();
    EXPECT_TRUE(sees("LEAVE GROUP"));
    EXPECT_FALSE(sees("Approve Mira Sommer")) << "A member decides nothing";
    signOut();

    signInAs(groupOwner);
    openGroups();
    EXPECT_TRUE(sees("2") && sees("Pending"));
    screenshot("group-sheet");
    tap("Approve Mira Sommer", 0);
    EXPECT_TRUE(sees("Approved ✅"));
    tap("Reject Mira Sommer");
    EXPECT_TRUE(sees("Rejected ❌"));
    EXPECT_EQ(statuses(), (QStringList{"approved", "rejected"}));
    EXPECT_FALSE(sees("Approve Mira Sommer"));

    tap("Messages", 1);
    EXPECT_TRUE(sees("@group:1"));
}

TEST_F(GroupsJourney, AnApprovalOnItsWayIsNotOfferedAgainAfterTheOwnerSignsInAgain) {
    startAtForm();
    signInAs(groupMember);
    askForApproval(1, 40);
    signOut();

    signInAs(groupOwner);
    openGroups();
    server.script("PUT /api/groups/*/approvals/*", {.delivery = Delivery::Pending});
    tap("Approve Mira Sommer");
    signOut();
    signInAs(groupOwner);
    openGroups();
    EXPECT_TRUE(sees("SPREEKÜCHE CANTEENS"));
    EXPECT_EQ(statuses(), QStringList{"pending"}) << "The backend still works on it";
    EXPECT_FALSE(sees("Reject Mira Sommer")) << "The decision on its way is held for the owner";

    release();
    EXPECT_EQ(statuses(), QStringList{"approved"});
    EXPECT_EQ(server.requests("PUT /api/groups/*/approvals/*").size(), 1u);
    EXPECT_FALSE(sees("Reject Mira Sommer"));
}

TEST_F(GroupsJourney, AGroupIsCreatedAndDeletedAfterARefusalAndForgottenAtSignOut) {
    startAtForm();
    signInAs(demoBuyer);
    openGroups();
    type("Group name (e.g. Company Inc.)", "Havel Buyers");
    tap("Create Group");
    EXPECT_TRUE(sees("Group created successfully"));
    const QString code = market.groups.back().record["invite_code"].textOr();
    EXPECT_EQ(GroupCache::instance().group["invite_code"], code);

    server.script("DELETE /api/groups/*", {.reply = Reply::refusal(503, "Try again in a minute")});
    tap("DELETE GROUP");
    tap("Delete Group");
    EXPECT_TRUE(sees("Try again in a minute"));
    EXPECT_TRUE(sees("HAVEL BUYERS"));
    tap("DELETE GROUP");
    tap("Delete Group");
    EXPECT_TRUE(sees("Group deleted successfully"));
    EXPECT_TRUE(sees("NO GROUPS YET"));
    EXPECT_EQ(market.groups.size(), 1u);

    type("Group name (e.g. Company Inc.)", "Second Try");
    tap("Create Group");
    signOut();
    EXPECT_TRUE(GroupCache::instance().group.isNull()) << "The next user does not see it, nor its invite code";
    signInAs(groupMember);
    openGroups();
    EXPECT_TRUE(sees("SPREEKÜCHE CANTEENS"));
    EXPECT_FALSE(sees("SECOND TRY"));
}

TEST_F(GroupsJourney, TheAssistantAnswersFromTheBackendAndItsTableAndIsForgottenAtSignOut) {
    startAtForm();
    signInAs(demoBuyer);
    tap("Orders", 0);
    ASSERT_TRUE(sees("Orders Count"));
    const qint64 counted = home().ordersTab->stats().totalOrders;
    ASSERT_LT(counted, std::ssize(market.account(demoBuyer.username).allOrders())) << "A cancelled one is left out";
    tap("Messages", 0);
    tap("@quibo");
    EXPECT_TRUE(sees("Hey! I'm Quibo, your AI assistant. How can I help you today?"));
    type("Message Quibo", "How many orders do I have?");
    tap("Send Message");
    EXPECT_TRUE(sees(QString("You have placed %1 orders with Tilvana.").arg(counted)))
        << "As many as the orders page counts";
    type("Message Quibo", "When is the late fee charged?");
    tap("Send Message");
    EXPECT_TRUE(sees("**The 15% Late Fee Policy:**"));
    screenshot("assistant");
    tap("Back");
    ASSERT_FALSE(sees("Always online"));
    EXPECT_TRUE(component<Preferences>().getString("quibo_chat_history"));

    signOut();
    EXPECT_FALSE(component<Preferences>().getString("quibo_chat_history")) << "The next user does not send it";
    signInAs(groupMember);
    tap("Messages", 0);
    tap("@quibo");
    EXPECT_FALSE(sees("How many orders do I have?"));
    EXPECT_TRUE(sees("Hey! I'm Quibo, your AI assistant. How can I help you today?"));
}
