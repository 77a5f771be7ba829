#include "checkout_fixture.h"

// Every road, with each of its requests going wrong in turn, and a buyer who keeps trying.

namespace {

struct Mishap {
    const char* name;
    bool isRefused = false;
    /// While a reply is held, the buyer closes the sheets.
    Delivery delivery = Delivery::Normal;
    /// And checks the same cart out again.
    bool startsOver = false;
};

class NeverTwice : public CheckoutTest, public testing::WithParamInterface<const Walk*> {
protected:
    void strikeEachRequest(std::initializer_list<Mishap> mishaps) {
        begin();
        walk(road.taps);
        ASSERT_EQ(buyer->orders.size(), 2u);

        const std::vector<sandbox::Request> requests = server.requests();
        for (int index = 0; index < std::ssize(requests); ++index) {
            for (const Mishap& mishap : mishaps) {
                SCOPED_TRACE(QString("Request %1, %2: ").arg(index).arg(mishap.name) + requests[index].path);
                expectOnePurchaseDespite(mishap, index, requests[index].path);
            }
        }
    }

private:
    void begin() {
        signIn(road.buyer);
        businessName = road.business;
        openCheckout();
        server.clearRequests();
    }

    void suffer(const Mishap& mishap, int requestIndex) {
        const Reply refusal = Reply::refusal(500, "Out of order");
        server.script("*", {mishap.isRefused ? std::optional{refusal} : std::nullopt, mishap.delivery, requestIndex});
        walk(road.taps);
        if (mishap.delivery != Delivery::Held)
            return;
        closeSheets();
        if (mishap.startsOver && completedCount == 0) {
            openCheckout();
            walk(road.taps);
        }
        release();
    }

    void keepTrying() {
        for (int attempt = 0; attempt < 3 && completedCount == 0; ++attempt) {
            advance(4s);
            if (!sees("Checkout") && !offers("Done"))
                openCheckout();
            // A buyer who reads the wallet when a payment from it may have gone through, and who, where nothing can
            // tell, answers the question before a payment or a request is sent again.
            walk(QStringList{"Try Again", "Send Again", "Refresh"} + road.taps
                + QStringList{"Send Again", "Sheet 2", "Done"});
        }
    }

    void expectOnePurchaseDespite(const Mishap& mishap, int requestIndex, const QString& path) {
        // What the backend did behind a lost reply of a payment intent nobody knows, and the buyer's next attempt
        // repeats it. The wallet tells of a payment from it: its orders are placed on it.
        const auto isLost = [&](const char* end) { return mishap.delivery == Delivery::Dropped && path.endsWith(end); };
        const bool isPaymentLost = isLost("/create-payment-intent") && &road != &Walks::googlePay;

        begin();
        suffer(mishap, requestIndex);
        EXPECT_LE(chargeCount(), 1);
        if (mishap.delivery != Delivery::Held || chargeCount() > 0 || !buyer->orders.empty())
            EXPECT_TRUE(offers("Done") || sees("Success") || sees("Error") || sees("Payment Failed")
                || sees("may have")); // doubt is told as doubt, and never as an error
        if (isPaymentLost)
            EXPECT_TRUE(sees("Your payment may have gone through"));

        keepTrying();
        EXPECT_EQ(completedCount, 1);
        EXPECT_EQ(chargeCount(), road.isCharged + isPaymentLost);
        EXPECT_EQ(buyer->approvalRequests.size(), 0u + (&road == &Walks::approval) + isLost("/approvals"));
        EXPECT_EQ(buyer->cart.size(), mishap.isRefused && path.contains("/cart/") ? 1u : 0u);
        // A paid order is looked for by its payment before it is sent again; the others are not.
        ASSERT_EQ(buyer->orders.size(), 2u + (isLost("/orders/create") && !road.isCharged));
        expectPaidTogether(buyer->orders.front(), buyer->orders.back());
    }

    static void expectPaidTogether(const Json& first, const Json& last) {
        EXPECT_NE(first["items"], last["items"]);
        for (const char* key :
            {"paymentIntentId", "status", "payment_method_type", "sepa_details", "ach_details", "wire_details"})
            EXPECT_EQ(first[key], last[key]);
        for (const char* key : {"virtual_iban", "virtual_account_number", "business_info"})
            EXPECT_EQ(first["payment_terms_details"][key], last["payment_terms_details"][key]);
    }

    qsizetype chargeCount() const { return buyer->charges.size() + paymentSheet.paidCount; }

    const Walk& road = *GetParam();
};

} // namespace

TEST_P(NeverTwice, WhenARequestFails) {
    strikeEachRequest({{"refused", true}, {"dropped", false, Delivery::Dropped}});
}

TEST_P(NeverTwice, WhenTheSheetsCloseDuringAWait) {
    strikeEachRequest({{"started over", false, Delivery::Held, true}, {"refused", true, Delivery::Held}});
}

INSTANTIATE_TEST_SUITE_P(Checkout, NeverTwice,
    testing::Values(&Walks::savedCard, &Walks::savedBank, &Walks::wallet, &Walks::googlePay, &Walks::newCard,
        &Walks::sepa, &Walks::ach, &Walks::wire, &Walks::net30, &Walks::net60, &Walks::approval),
    [](const auto& test) { return test.param->name; });
