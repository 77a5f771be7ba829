#include "checkout_fixture.h"

#include "components/checkout/transfer/transfer_road_flow.h"

TEST(AccountHolder, IsNeverBlank) {
    for (const Json& user : {Json{{"username", ""}}, Json{{"firstname", " "}, {"username", " "}}})
        EXPECT_EQ(accountHolderName("  ", user), "Tilvana Customer");
}

TEST_F(CheckoutTest, TheOwnerIsAskedForTheOrderValueInPlainDigits) {
    signIn(sandbox::groupMember.username);
    parameters.subtotal = 1245.25;
    parameters.numberFormat = "de";
    openCheckout();
    tap("Continue to Payment");
    EXPECT_TRUE(sees("$1250.25"));
    EXPECT_TRUE(sees("2 items"));

    tap("Send Request");
    const Json request = Json(bodiesOf("POST /api/groups/1/approvals")).at(0);
    EXPECT_EQ(request["total_amount"], 1250.25);
    EXPECT_EQ(request["shipping_cost"], 5.0);
    EXPECT_TRUE(sees("Orders saved & approval request sent!"));
    EXPECT_EQ(completedCount, 1);
}

TEST_F(CheckoutTest, AMemberWhoPaysByNewCardIsAskedAndNotCharged) {
    signIn(sandbox::groupMember.username);
    openCheckout();
    server.script("GET /api/groups", {Reply::refusal(500, "Out of order")});
    walk({"Continue to Payment", "Credit or Debit Card", "Pay Now"});
    EXPECT_TRUE(sees("Approval Required"));

    tap("Send Request");
    EXPECT_TRUE(bodiesOf(createIntent).empty());
    ASSERT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(buyer->orders[1]["status"], "approval_requested");
    EXPECT_EQ(buyer->approvalRequests.size(), 1u);
    EXPECT_FALSE(sees("Checkout") || sees("Processing Payment..."));
    EXPECT_EQ(completedCount, 1);
}

TEST_F(CheckoutTest, TheCardPreviewMirrorsTheNumberAndNamesWhatIsMissing) {
    openCheckout();
    walk({"Continue to Payment", "Credit or Debit Card"});
    type("1234 5678 9012 3456", "424");
    paste("Alex Sample", "");
    paste("MM/YY", "");
    tap("Checkout");
    hover(find("VALID THRU"));
    EXPECT_TRUE(sees("**** **** **** ****") && sees("VISA"));
    EXPECT_TRUE(sees("CARDHOLDER NAME") && sees("MM/YY"));

    walk({"Sheet 2"});
    type("1234 5678 9012 3456", "4242424242424242");
    type("Alex Sample", "Lena Hartmann");
    type("MM/YY", "1230");
    tap("Checkout");
    hover(find("LENA HARTMANN"));
    screenshot("checkout-card-preview-visa");
    EXPECT_TRUE(sees("**** **** **** 4242") && sees("12/30"));
}

TEST_F(CheckoutTest, AnUnansweredApprovalRequestKeepsItsOrdersAndIsSentAgainAlone) {
    signIn(sandbox::groupMember.username);
    openCheckout();
    server.script("POST /api/groups/*/approvals", {Reply::json({{"success", false}})});
    walk({"Continue to Payment", "Send Request"});
    EXPECT_TRUE(sees("Error sending request"));
    EXPECT_TRUE(sees("Checkout"));
    EXPECT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(completedCount, 0);

    advance(4s);
    EXPECT_TRUE(sees("The request for approval was not sent. Trying again sends only that."));
    screenshot("checkout-approval-unsent");
    tap("Try Again");
    EXPECT_EQ(buyer->orders.size(), 2u);
    EXPECT_EQ(buyer->approvalRequests.size(), 1u);
    EXPECT_TRUE(sees("Orders saved & approval request sent!"));
    EXPECT_EQ(completedCount, 1);
}
