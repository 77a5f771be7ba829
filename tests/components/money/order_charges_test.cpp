#include "components/money/charge_doubt_view.h"
#include "components/money/order_charges.h"
#include "services/backend/api_service.h"

#include <gmock/gmock.h>

using Record = OrderCharges::Record;

namespace {

/// A token as the backend signs them, naming its user.
QString tokenOf(const char* username, const char* signature = "signed") {
    const QByteArray claims = QByteArray{R"({"username": ")"} + username + "\"}";
    return "e30." + claims.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) + '.' + signature;
}

struct Bought : PurchaseUnderWay {
    const Json::Array& lines() const override { return items; }
    bool isUnderWay() const override { return true; }
    bool isPaymentInDoubt() const override { return false; }
    void cancel() override {}
    void renewAccessToken(const QString&) override {}

    Json::Array items;
};

/// A request that went out under a claim and ended with a finished answer.
void sendAndEnd(OrderCharges& charges, Money money) {
    auto claim = charges.claim(money);
    ASSERT_TRUE(claim);
    charges.noteRequestSent(money);
}

} // namespace

// A charge holds its order's money until it ends, and one whose outcome is open holds it until a read that began
// after it shows what became of it; the other money of the order stays free meanwhile.
TEST(OrderCharges, AMoneyIsFreeOnlyOnceItsChargeHasEndedAndAReadSinceHasShownIt) {
    ChargesUnderWay program;
    const std::shared_ptr<OrderCharges> charges = program.of(1061);
    EXPECT_EQ(program.of(1061), charges) << "One for the order in the whole program";
    int changes = 0;
    const Subscription following = charges->listen([&changes] { ++changes; });
    int readsAsked = 0;
    const Subscription asking = charges->onReadAsked([&readsAsked] { ++readsAsked; });

    std::optional<ChargeClaim> claim = charges->claim(Money::Shipping);
    ASSERT_TRUE(claim);
    EXPECT_TRUE(charges->isUnderWay(Money::Shipping));
    EXPECT_FALSE(charges->claim(Money::Shipping)) << "A second road to the same shipping";
    EXPECT_TRUE(charges->claim(Money::WaitingCharges)) << "Other money, released at once";
    EXPECT_TRUE(charges->isFree(Money::WaitingCharges));
    EXPECT_TRUE(program.of(1062)->isFree(Money::Shipping)) << "Another order";
    EXPECT_GT(changes, 0) << "Whatever shows the order is built again";

    const OrderCharges::ReadMark before = charges->beginRead();
    charges->leaveInDoubt(Money::Shipping, Record::OrderAndAuction);
    EXPECT_EQ(readsAsked, 1) << "The sheet that shows the order is asked to read it again";
    claim.reset();
    EXPECT_TRUE(charges->isInDoubt(Money::Shipping));
    EXPECT_FALSE(charges->isUnderWay(Money::Shipping));
    EXPECT_FALSE(charges->claim(Money::Shipping)) << "Nothing is charged while it may have gone through";

    charges->takeOrderRead(before);
    charges->takeAuctionRead(before);
    EXPECT_TRUE(charges->isInDoubt(Money::Shipping)) << "A read that began before may show the order as it was";
    const OrderCharges::ReadMark after = charges->beginRead();
    charges->takeOrderRead(after);
    EXPECT_TRUE(charges->isInDoubt(Money::Shipping)) << "The auction tells whether the bid was taken";
    charges->takeAuctionRead(after);
    EXPECT_TRUE(charges->isFree(Money::Shipping));

    // A charge that went through while its sheet showed another order counts as under way until the order is read.
    {
        const auto unseen = charges->claim(Money::Shipping);
        charges->awaitRead(Money::Shipping, Record::Order);
    }
    EXPECT_TRUE(charges->isUnderWay(Money::Shipping));
    EXPECT_FALSE(charges->isInDoubt(Money::Shipping));
    charges->takeOrderRead(charges->beginRead());
    EXPECT_TRUE(charges->isFree(Money::Shipping));
}

// A read that was under way when a charge ended shows the order as it was before the charge, which would offer it
// again; one that began after it shows what became of it.
TEST(OrderCharges, AReadThatBeganBeforeAChargeEndedIsStaleForThatMoneyAndOneBeforeACancellationForEvery) {
    ChargesUnderWay program;
    const std::shared_ptr<OrderCharges> charges = program.of(1061);
    EXPECT_FALSE(charges->isStale(Money::WaitingCharges, charges->beginRead())) << "Nothing was charged";
    const OrderCharges::ReadMark before = charges->beginRead();
    sendAndEnd(*charges, Money::WaitingCharges);
    EXPECT_TRUE(charges->isStale(Money::WaitingCharges, before));
    EXPECT_FALSE(charges->isStale(Money::Shipping, before));
    EXPECT_FALSE(charges->isStale(Money::WaitingCharges, charges->beginRead()));
    // The backend may take an order's charge from the wallet, or give it back there: a read of the wallet that began
    // before the charge ended is stale too.
    // A cancellation changes what every money of the order is for.
    const OrderCharges::ReadMark beforeCancelling = charges->beginRead();
    sendAndEnd(*charges, Money::Standing);
    EXPECT_TRUE(charges->isStale(Money::Shipping, beforeCancelling));
    EXPECT_TRUE(charges->isStale(Money::WaitingCharges, beforeCancelling));
    const OrderCharges::ReadMark walletRead = program.wallet()->beginRead();
    sendAndEnd(*charges, Money::Shipping);
    EXPECT_TRUE(program.wallet()->isStale(Money::Balance, walletRead));

    // A charge that leaves the money to a read has ended when it asks for it: that read is not stale.
    OrderCharges::ReadMark asked = 0;
    {
        const auto unseen = charges->claim(Money::Shipping);
        charges->awaitRead(Money::Shipping, Record::Order);
        asked = charges->beginRead();
    }
    EXPECT_FALSE(charges->isStale(Money::Shipping, asked));

    // A request of several steps under one claim: each step that ends makes an earlier read stale at once, and the
    // claim's release leaves it so, also when an earlier step left the money to a read that has not come yet.
    charges->takeOrderRead(asked);
    {
        const auto steps = charges->claim(Money::Shipping);
        ASSERT_TRUE(steps);
        const OrderCharges::ReadMark beforeStep = charges->beginRead();
        charges->noteRequestEnded(Money::Shipping);
        EXPECT_TRUE(charges->isStale(Money::Shipping, beforeStep)) << "The split ended; the acceptance goes on";
        const OrderCharges::ReadMark afterStep = charges->beginRead();
        EXPECT_FALSE(charges->isStale(Money::Shipping, afterStep));
        charges->awaitRead(Money::Shipping, Record::Order);
        const OrderCharges::ReadMark betweenSteps = charges->beginRead();
        EXPECT_FALSE(charges->isStale(Money::Shipping, betweenSteps));
        charges->noteRequestEnded(Money::Shipping);
        EXPECT_TRUE(charges->isStale(Money::Shipping, betweenSteps));
        asked = betweenSteps;
    }
    EXPECT_TRUE(charges->isStale(Money::Shipping, asked)) << "Released, the last step's end stands";

    // A claim let go before anything was sent, such as an acceptance closed at its payment choice, changed nothing.
    const OrderCharges::ReadMark beforeChoosing = charges->beginRead();
    charges->takeOrderRead(beforeChoosing);
    charges->claim(Money::Shipping).reset();
    EXPECT_FALSE(charges->isStale(beforeChoosing));
    EXPECT_TRUE(charges->mayOffer(Control::SplitOrder, beforeChoosing));
}

// Which control a request holds is one table, asked the same way by every control: each request on an order, while it
// is in flight, in doubt or waiting for a read after a refusal, holds every control of the order until a read that
// began after it ended; the wallet's hold the wallet's; a group's decision holds the decision.
TEST(OrderCharges, EveryRequestInFlightOrInDoubtHoldsTheControlsOfItsTableUntilAReadSinceSettlesIt) {
    ApiService::saveTokenForLogin("first");
    constexpr std::array controls{Control::PayWaitingCharges, Control::PayShipping, Control::StartAuction,
        Control::AcceptBid, Control::CancelDriverRequest, Control::RequestDriver, Control::SplitOrder,
        Control::OwnShipping, Control::ConfirmReceipt, Control::CancelOrder, Control::TopUp, Control::PayFromWallet,
        Control::DecideApproval};
    enum class Ending { InFlight, LostReply, ServerError, Refused };
    const auto orderControl = [](Control control) {
        return control != Control::TopUp && control != Control::PayFromWallet && control != Control::DecideApproval;
    };
    for (const Money money : {Money::WaitingCharges, Money::Shipping, Money::Standing, Money::Balance}) {
        for (const Ending ending : {Ending::InFlight, Ending::LostReply, Ending::ServerError, Ending::Refused}) {
            ChargesUnderWay program;
            const std::shared_ptr<OrderCharges> charges = money == Money::Balance ? program.wallet() : program.of(1070);
            const OrderCharges::ReadMark shown = charges->beginRead();
            std::optional<ChargeClaim> claim = charges->claim(money);
            ASSERT_TRUE(claim);
            charges->noteRequestSent(money);
            const OrderCharges::ReadMark readMeanwhile = charges->beginRead();
            if (ending == Ending::LostReply || ending == Ending::ServerError)
                charges->leaveInDoubt(money, Record::Order, RequestKind::Payment);
            else if (ending == Ending::Refused)
                charges->awaitRead(money, Record::Order);
            if (ending != Ending::InFlight)
                claim.reset();
            for (const Control control : controls) {
                SCOPED_TRACE(testing::Message()
                    << "money " << int(money) << ", ending " << int(ending) << ", control " << int(control));
                const bool isHeld = money == Money::Balance
                    ? !orderControl(control) && control != Control::DecideApproval
                    : money == Money::Standing ? orderControl(control) || control == Control::DecideApproval
                                               : orderControl(control);
                EXPECT_EQ(holds(money, control), isHeld);
                EXPECT_EQ(charges->mayOffer(control, shown), !isHeld) << "Shown as read before the request";
                EXPECT_EQ(charges->mayOffer(control), !isHeld) << "Whatever the sheet shows";
                EXPECT_EQ(charges->doubtHolding(control).has_value(),
                    isHeld && ending != Ending::InFlight && ending != Ending::Refused)
                    << "Its doubt is told in its words";
            }
            if (ending == Ending::InFlight) {
                charges->noteRequestEnded(money);
                claim.reset();
            }
            charges->takeOrderRead(readMeanwhile);
            for (const Control control : controls)
                EXPECT_EQ(charges->mayOffer(control, readMeanwhile), !holds(money, control))
                    << "A read under way as the request ended settles nothing";
            const OrderCharges::ReadMark after = charges->beginRead();
            charges->takeOrderRead(after);
            for (const Control control : controls) {
                EXPECT_TRUE(charges->mayOffer(control, after)) << "A read since the request ended settles it";
                EXPECT_EQ(charges->mayOffer(control, shown), !holds(money, control))
                    << "What was shown before stays stale";
            }
        }
    }
    ApiService::clearToken();
}

// A claim belongs to the session that took it: once another sign-in has begun, its outcome is no longer for the one
// signed in, while it still settles in the record it was taken from. A record read before any money of its subject
// last moved is stale as a whole.
TEST(OrderCharges, AClaimBelongsToItsSessionAndAReadBeforeAnyOfItsMoneyMovedIsStale) {
    ChargesUnderWay program;
    ApiService::saveTokenForLogin("first");
    const std::shared_ptr<OrderCharges> wallet = program.wallet();
    EXPECT_EQ(program.wallet(), wallet) << "One wallet for the account";
    EXPECT_NE(program.of(0), wallet) << "The wallet is no order";
    const OrderCharges::ReadMark listed = program.beginRead();
    std::optional<ChargeClaim> topUp = wallet->claim(Money::Balance);
    ASSERT_TRUE(topUp);
    EXPECT_FALSE(wallet->claim(Money::Balance)) << "A second top-up from another sheet";
    EXPECT_TRUE(topUp->isOfSignedInAccount());
    wallet->noteRequestSent(Money::Balance);
    ApiService::saveTokenForLogin("second");
    EXPECT_FALSE(topUp->isOfSignedInAccount()) << "Another sign-in has begun";
    topUp.reset();
    EXPECT_TRUE(wallet->isStale(listed));
    EXPECT_FALSE(wallet->isStale(wallet->beginRead()));

    const std::shared_ptr<OrderCharges> order = program.of(1061);
    EXPECT_FALSE(program.isStale(1061, listed));
    sendAndEnd(*order, Money::Standing);
    EXPECT_TRUE(program.isStale(1061, listed)) << "The list was read before the order was cancelled";
    EXPECT_FALSE(program.isStale(1062, listed));
    ApiService::clearToken();
}

// What is said of a request without an answer stays until the buyer acts again: in place of the control while the
// doubt stands, beside it once a read has settled it, and it goes when the buyer claims the money again or a read shows
// what became of it. Only the read that settles a doubt says so, so that its banner goes.
TEST(OrderCharges, ADoubtIsToldUntilTheBuyerActsAgainOrAReadShowsWhatBecameOfIt) {
    ChargesUnderWay program;
    const std::shared_ptr<OrderCharges> charges = program.of(1061);
    {
        const auto claim = charges->claim(Money::WaitingCharges);
        ASSERT_TRUE(claim);
        charges->awaitRead(Money::WaitingCharges, Record::Order);
    }
    EXPECT_TRUE(charges->takeOrderRead(charges->beginRead()).empty()) << "No doubt to settle after a refusal";
    EXPECT_EQ(doubtToTell(*charges, Money::WaitingCharges), std::nullopt);

    for (const bool isPaidMeanwhile : {false, true}) {
        SCOPED_TRACE(isPaidMeanwhile ? "shown paid" : "still owed");
        {
            const auto claim = charges->claim(Money::Shipping);
            ASSERT_TRUE(claim);
            EXPECT_EQ(charges->doubtOf(Money::Shipping), std::nullopt) << "The buyer acted again";
            charges->leaveInDoubt(Money::Shipping, Record::Order, RequestKind::Terms);
        }
        EXPECT_EQ(doubtToTell(*charges, Money::Shipping), RequestKind::Terms) << "In the words of its kind";
        EXPECT_FALSE(charges->takeOrderRead(charges->beginRead()).empty()) << "This read settled it";
        EXPECT_TRUE(charges->isFree(Money::Shipping));
        if (isPaidMeanwhile)
            charges->forgetDoubt(Money::Shipping);
        EXPECT_EQ(doubtToTell(*charges, Money::Shipping),
            isPaidMeanwhile ? std::nullopt : std::optional{RequestKind::Terms})
            << "Beside the control offered again, until the buyer acts";
    }
    // A road that names no kind is told of as a payment.
    {
        const auto claim = charges->claim(Money::Standing);
        charges->leaveInDoubt(Money::Standing, Record::Order);
    }
    EXPECT_EQ(doubtToTell(*charges, Money::Standing), RequestKind::Payment);
    EXPECT_FALSE(charges->takeOrderRead(charges->beginRead()).empty());
    EXPECT_EQ(doubtToTell(*charges, Money::Standing), std::nullopt);
}

// A doubt is told in the words of the request that left it, in every sheet of the subject, until a read settles it; a
// later request that leaves the same money to a read does not change what the doubt is about.
TEST(OrderCharges, ADoubtKeepsTheKindOfTheRequestThatLeftIt) {
    ChargesUnderWay program;
    const std::shared_ptr<OrderCharges> charges = program.of(1063);
    {
        const std::optional<ChargeClaim> claim = charges->claim(Money::Shipping);
        ASSERT_TRUE(claim);
        EXPECT_EQ(charges->doubtKindOf(Money::Shipping), std::nullopt) << "Under way is no doubt";
        charges->leaveInDoubt(Money::Shipping, Record::Order, RequestKind::Split);
    }
    EXPECT_EQ(charges->doubtKindOf(Money::Shipping), RequestKind::Split);
    charges->awaitRead(Money::Shipping, Record::Order);
    EXPECT_TRUE(charges->isInDoubt(Money::Shipping));
    EXPECT_EQ(charges->doubtKindOf(Money::Shipping), RequestKind::Split);
    EXPECT_EQ(charges->doubtKindOf(Money::Standing), std::nullopt) << "Another money of the order";

    charges->takeOrderRead(charges->beginRead());
    EXPECT_FALSE(charges->isInDoubt(Money::Shipping));
    EXPECT_EQ(charges->doubtKindOf(Money::Shipping), std::nullopt) << "A read settled it";

    // A road that names no kind leaves the doubt to the words of the sheet that tells of it.
    charges->leaveInDoubt(Money::Standing, Record::Order);
    EXPECT_TRUE(charges->isInDoubt(Money::Standing));
    EXPECT_EQ(charges->doubtKindOf(Money::Standing), std::nullopt);
}

// A purchase under way is the account's, as its wallet and its orders are: the next account to sign in sees none of
// it, and the buyer who signs in again, with another token, finds it as he left it.
TEST(OrderCharges, APurchaseIsHeldByTheRecordOfItsAccount) {
    ChargesUnderWay program;
    ApiService::saveTokenForLogin(tokenOf("lena"));
    const auto bought = std::make_shared<Bought>();
    program.purchases().push_back(bought);
    const std::shared_ptr<OrderCharges> wallet = program.wallet();

    ApiService::saveTokenForLogin(tokenOf("jonas"));
    EXPECT_THAT(program.purchases(), testing::IsEmpty());
    EXPECT_NE(program.wallet(), wallet);
    ApiService::clearToken();
    EXPECT_THAT(program.purchases(), testing::IsEmpty()) << "Signed out";

    ApiService::saveTokenForLogin(tokenOf("lena", "renewed"));
    EXPECT_THAT(program.purchases(), testing::ElementsAre(bought));
    EXPECT_EQ(program.wallet(), wallet);
    ApiService::clearToken();
}
