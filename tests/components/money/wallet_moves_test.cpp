#include "components/money/wallet_moves.h"

#include <gtest/gtest.h>

namespace {

Json movement(int id, const char* type, double amount, std::optional<QString> description = {}) {
    Json record{{"id", id}, {"type", type}, {"amount", amount}};
    return description ? record.set("description", *description) : record;
}

Json walletReply(double balance, Json::Array movements) {
    return {{"success", true}, {"wallet", Json{{"balance", balance}}}, {"transactions", Json(std::move(movements))}};
}

const WalletMove topUp{.kind = WalletMove::Kind::TopUp, .amount = 25, .before = {.movementIds = {"1"}, .balance = 100}};
const WalletMove payment{
    .kind = WalletMove::Kind::Payment, .amount = 14.8, .before = {.movementIds = {"1"}, .balance = 100}};

} // namespace

// What a read after a request on the wallet tells of it: only a movement that was not listed before, of the request's
// kind and amount, is its own; nothing beside the balance as it was is "not done"; anything else tells nothing.
TEST(WalletMoves, OnlyANewMovementOfTheRequestsKindAndAmountIsItsOwn) {
    const Json old = movement(1, "topup", 25);
    const struct {
        const char* name;
        const WalletMove& move;
        Json reply;
        WalletFinding finding;
    } cases[] = {
        {"the top-up's own", topUp, walletReply(125, {movement(2, "topup", 25), old}), WalletFinding::Done},
        {"an amount as text", topUp, walletReply(125, {movement(2, "topup", 25).set("amount", "25.00"), old}),
            WalletFinding::Done},
        {"listed before", topUp, walletReply(100, {old}), WalletFinding::NotDone},
        {"another amount", topUp, walletReply(130, {movement(2, "topup", 30), old}), WalletFinding::Unknown},
        {"another kind", topUp, walletReply(75, {movement(2, "payment", 25), old}), WalletFinding::Unknown},
        {"the checkout's payment", payment,
            walletReply(85.2, {movement(2, "payment", -14.8, "Tilvana checkout payment $14.80"), old}),
            WalletFinding::Done},
        {"a payment that the checkout did not describe", payment,
            walletReply(85.2, {movement(2, "payment", 14.8, "Shipping of order 7"), old}), WalletFinding::Unknown},
        {"balance moved otherwise", payment, walletReply(90, {old}), WalletFinding::Unknown},
        {"a movement without an id", topUp, walletReply(125, {Json{{"type", "topup"}, {"amount", 25}}, old}),
            WalletFinding::Unknown},
        {"a failed read", topUp, Json{{"success", false}, {"error", "Exception: down"}}, WalletFinding::Unknown},
        {"success as text", topUp,
            Json{{"success", "true"}, {"wallet", Json{{"balance", 100}}}, {"transactions", Json::array()}},
            WalletFinding::Unknown},
    };
    for (const auto& [name, move, reply, finding] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(findingOf(move, reply), finding);
    }
}
