#pragma once

#include "components/money/order_charges.h"
#include "platform/failure.h"
#include "platform/task.h"
#include "toolkit/json.h"

/// What became of a request that moves money or changes an order, as far as its answer tells. Every such request,
/// whatever road sends it, is read here and nowhere else; the status of its reply is read before, where every reply is
/// (an unfinished 2xx, a redirect or a 5xx fails there as an open outcome).
enum class Outcome {
    /// The backend did it: its finished answer says "success" true.
    Done,
    /// It was not done: the backend said no (a 4xx, or an answer that says anything but "success" true, "success" as
    /// text among them), or the request never left. A refusal that came after the work was done is no proof that it
    /// was not done, so what it was about is read again before it is offered once more.
    Refused,
    /// Nothing tells: an unfinished 2xx such as a 202, a redirect, a 5xx, a reply lost, cut off, late or unreadable.
    /// It is never sent again by itself.
    InDoubt,
};

struct Answer {
    Outcome outcome = Outcome::InDoubt;
    /// The reply object of an answer that told.
    Json reply;
    /// Why it was refused, in the backend's words or the failure's, when there are any.
    std::optional<QString> reason;

    bool isDone() const { return outcome == Outcome::Done; }
    bool isInDoubt() const { return outcome == Outcome::InDoubt; }
    QString reasonOr(const QString& fallback) const { return reason.value_or(fallback); }
};

/// The reply of a request that arrived and was read.
Answer answerOf(const Json& reply);
/// A request that failed.
Answer answerOf(const Failure& failure);
/// Awaits the request and reads its answer. Never fails: a missing token is a refusal.
Task<Answer> answerOf(Task<Json> request);
/// The same for a request that the claim holds its money for. Once the answer is in, the request has ended, also when
/// the claim goes on holding the money for a step that follows: a read of the subject that began before shows it as it
/// was before, and is read afresh. A refusal leaves the money to a read of what tells whether it was done; should that
/// read fail, the request is in doubt, told in the words of its kind.
Task<Answer> answerOf(const ChargeClaim& claim, Task<Json> request, RequestKind kind,
    OrderCharges::Record record = OrderCharges::Record::Order);
