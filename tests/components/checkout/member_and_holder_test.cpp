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
