#include "checkout_fixture.h"

#include "services/backend/api_service.h"

// The sheets of transfers and payment terms, where something comes between the buyer and the orders.

namespace {

constexpr char checkRegistries[] = "POST /api/stripe/verify-business-realtime";
constexpr char checkEligibility[] = "POST /api/stripe/check-business-eligibility";
constexpr char verifyBusiness[] = "POST /api/stripe/submit-business-verification";
constexpr char loadUsage[] = "GET /api/stripe/monthly-payment-terms-usage";
constexpr char placeOrder[] = "Verify & Place Order";

class NetSheet : public CheckoutTest {
protected:
    void openReview() {
        openCheckout();
        walk({"Continue to Payment", "Net 30", "Continue", "Continue", "SEPA"});
    }

    double orderedTotal() const {
        double sum = 0;
        for (const Json& order : buyer->orders)
            sum += order["totalAmount"].number().value();
        return sum;
    }
};

using TransferSheets = CheckoutTest;

} // namespace

TEST_F(NetSheet, AFailedSubmissionCanBeRepeatedWithWhatWasTyped) {
    const std::tuple<const char*, Reply, const char*> failures[] = {
        {verifyBusiness, Reply::refusal(500, "Out of order"), "Failed to submit business verification"},
        {verifyBusiness, Reply::refusal(200, "Registry closed"), "Registry closed"},
        {checkEligibility, Reply::ok({{"status", "approved"}}), "Error: "},
    };
    openReview();
    for (const auto& [request, reply, message] : failures) {
        server.script(request, {reply});
        tap(placeOrder);
        EXPECT_TRUE(sees(message));
        EXPECT_TRUE(buyer->orders.empty());
        ASSERT_TRUE(offers(placeOrder));
        advance(4s);
    }

    tap(placeOrder);
    EXPECT_EQ(orderedTotal(), 75.5);
    EXPECT_EQ(bodiesOf(checkRegistries).back().dump(),
        Json::parse(R"({"businessName": "Tafelgrün", "taxId": "123/4567/8901", "postalCode": "10115", "city": "Berlin",
            "country": "DE"})")
            .dump());
    EXPECT_EQ(bodiesOf(verifyBusiness).back().dump(),
        Json::parse(R"({"businessName": "Tafelgrün", "taxId": "123/4567/8901", "street": "Marktgasse",
            "houseNumber": "12", "postalCode": "10115", "city": "Berlin", "state": "", "country": "DE",
            "businessPhone": "+49 (301) 2345-67", "businessEmail": "books@example.org"})")
            .dump());
}

TEST_F(NetSheet, OnlyAnUncertainMatchAsksTheBuyer) {
    const std::tuple<const char*, const char*, bool> businesses[] = {
        {sandbox::smallBusinessName, "Small private business", false},
        {sandbox::vagueBusinessName, "Name doesn't match closely", true},
        {sandbox::unlistedBusinessName, "Verification service unavailable", false},
    };
    for (const auto& [name, title, asks] : businesses) {
        signIn(sandbox::demoBuyer.username);
        businessName = name;
        server.script(checkEligibility, {.delivery = Delivery::Held});
        openReview();
        tap(placeOrder);
        EXPECT_TRUE(sees(title)) << name;
        EXPECT_EQ(bodiesOf(checkEligibility).empty(), asks) << name;
        screenshot("checkout-net-registry-" + QString{name}.split(' ').first().toLower());
        if (asks)
            tap("Proceed (manual review)");
        release();
        EXPECT_EQ(buyer->orders.size(), 2u) << name;
        tap("Done");
    }
}

TEST_F(NetSheet, AnUnknownConfidenceLetsTheBuyerEditOrProceed) {
    const sandbox::Script unknown{Reply::ok({{"confidence", "other"}})};
    openReview();
    server.script(checkRegistries, unknown);
    tap(placeOrder);
    EXPECT_TRUE(sees("Verification service unavailable"));
    EXPECT_TRUE(bodiesOf(checkEligibility).empty());
    screenshot("checkout-net-unknown");

    tap("Edit details");
    paste("Enter city", "Potsdam");
    type("123456789", "15-048-3782 0");
    screenshot("checkout-net-filled");
    tap("Germany");
    screenshot("checkout-net-countries");
    tap("France");
    tap("Continue");
    EXPECT_TRUE(sees("Please enter your Tax ID"));
    paste("XXX XXX XXX", "123456789");
    tap("Continue");
    server.script(checkRegistries, unknown);
    tap(placeOrder);
    tap("Proceed (manual review)");
    ASSERT_EQ(buyer->orders.size(), 2u);
    const Json business = buyer->orders[0]["payment_terms_details"]["business_info"];
    EXPECT_EQ(business,
        business.merged({{"tax_id", "123 456 789"}, {"city", "Potsdam"}, {"duns_number", "150483782"}}));
}

TEST_F(NetSheet, ATotalThatChangesDuringTheChecksIsShownBeforeItIsOrdered) {
    const std::tuple<const char*, std::optional<Reply>, const char*, double> lateLoads[] = {
        {"GET /api/products/1", std::nullopt, "$75.50", 75.5},
        {loadUsage, Reply::ok({{"total_usage", 77'424.5}}), "+$25.00", 100.5},
    };
    for (const auto& [load, reply, shown, total] : lateLoads) {
        signIn(sandbox::demoBuyer.username);
        server.script(load, {reply, Delivery::Held});
        server.script(checkEligibility, {.delivery = Delivery::Held});
        openReview();
        tap(placeOrder);
        screenshot("checkout-net-placing");
        releaseOldest(); // The load ends during the check, not after it.
        release();
        EXPECT_TRUE(sees("The total has changed") && sees(shown));
        ASSERT_TRUE(buyer->orders.empty());
        screenshot("checkout-net-changed");

        tap(placeOrder);
        EXPECT_DOUBLE_EQ(orderedTotal(), total);
        tap("Done");
    }
}

TEST_F(NetSheet, ARejectionIsNotShownToTheNextUser) {
    businessName = sandbox::rejectedBusinessName;
    // The buyer leaves while the verification runs, or in the pause after the sheet has closed.
    for (const bool leavesBeforeTheReply : {true, false}) {
        signIn(sandbox::demoBuyer.username);
        server.script(verifyBusiness, {.delivery = Delivery::Held});
        openCheckout();
        walk(Walks::net30.taps);
        if (!leavesBeforeTheReply)
            release();
        OrvantaBottomSheet::closeAll();
        ApiService::setAccessToken(market.account(sandbox::groupMember.username).token());
        if (leavesBeforeTheReply)
            release();
        advance(240ms);
        EXPECT_EQ(bodiesOf(verifyBusiness).size(), 1u);
        EXPECT_FALSE(sees("Business Rejected")) << leavesBeforeTheReply;
    }
}

TEST_F(TransferSheets, ADoubleClickOnValidateDoesNotOrder) {
    openCheckout();
    walk(Walks::sepa.taps.first(2));
    Animation::setEnabled(true);
    tap("Validate Account");
    advance(150ms);
    tap("Confirm SEPA Transfer");
    EXPECT_TRUE(buyer->orders.empty());
    advance(400ms);
    doubleTap("Confirm SEPA Transfer");
    EXPECT_EQ(buyer->orders.size(), 2u);
}
