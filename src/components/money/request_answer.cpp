#include "components/money/request_answer.h"

#include "components/session/reply_rules.h"

Answer answerOf(const Json& reply) {
    if (!reply.isObject())
        return {.outcome = Outcome::InDoubt};
    if (reply["success"].isTrue())
        return {.outcome = Outcome::Done, .reply = reply};
    return {.outcome = Outcome::Refused, .reply = reply, .reason = reply.first({"error", "message"}).text()};
}

Answer answerOf(const Failure& failure) {
    if (leavesOutcomeOpen(failure))
        return {.outcome = Outcome::InDoubt};
    return {.outcome = Outcome::Refused,
        .reason = failure.message().isEmpty() ? std::nullopt : std::optional{failure.message()}};
}

Task<Answer> answerOf(const ChargeClaim& claim, Task<Json> request, RequestKind kind, OrderCharges::Record record) {
    // Taken before the first wait: the claim is the caller's.
    const std::shared_ptr<OrderCharges> charges = claim.charges();
    const Money money = claim.money();
    charges->noteRequestSent(money);
    Answer answer = co_await answerOf(std::move(request));
    charges->noteRequestEnded(money);
    // Invariant: a refusal, in a 4xx or in a finished reply that does not say "success" true, is no proof that nothing
    // was done, on an order as on the wallet: its money is offered again only once the subject, read afresh, shows it
    // still owed or still open, or the wallet shows no movement of the request and its balance as it was.
    if (answer.outcome == Outcome::Refused)
        charges->awaitRead(money, record, kind);
    co_return answer;
}

Task<Answer> answerOf(Task<Json> request) {
    try {
        co_return answerOf(co_await std::move(request));
    } catch (const Failure& failure) {
        co_return answerOf(failure);
    }
}
