#pragma once

#include "support/sandbox_test.h"

#include <vector>

/// One answer to a request on the wallet: a top-up, or the checkout's payment from it.
struct WalletAnswer {
    const char* name;
    sandbox::Script script;
    /// Whether the finished answer says so.
    bool isFinished = false;
    /// A refusal, told in the reply's words.
    bool isRefusal = false;
};

/// Every kind of answer the wallet can give: a refusal says `refusal`, and the 202 that carries the whole success body
/// names `balance` as the wallet's new balance.
inline std::vector<WalletAnswer> walletAnswers(const char* refusal, double balance) {
    return {
        {"finished", {}, true},
        {"200 saying success as text", {.reply = Reply::json({{"success", "true"}, {"message", refusal}})}, false,
            true},
        {"200 saying no", {.reply = Reply::json({{"success", false}, {"message", refusal}})}, false, true},
        {"202", {.reply = Reply::json({{"message", "Accepted for processing"}}, 202)}},
        {"204", {.reply = Reply{204, "", ""}}},
        {"202 with the whole success body", {.reply = Reply::json({{"success", true}, {"balance", balance}}, 202)}},
        {"402", {.reply = Reply::json({{"success", false}, {"message", refusal}}, 402)}, false, true},
        {"500", {.reply = Reply::refusal(500, "Internal")}},
        {"lost", {.delivery = Delivery::Dropped}},
        {"too late", {.delivery = Delivery::Held}},
    };
}
