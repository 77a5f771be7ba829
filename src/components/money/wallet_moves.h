#pragma once

#include "toolkit/json.h"

#include <QSet>

/// The wallet as one read of it lists it: what tells whether a top-up or a payment from it was done.
struct WalletListing {
    /// Each movement's id, as text.
    QSet<QString> movementIds;
    double balance = 0;

    /// Nothing unless the reply holds the wallet whole: "success" true, a balance that reads, and movements that each
    /// name themselves. A list that cannot be read tells nothing of what is missing from it.
    static std::optional<WalletListing> read(const Json& reply);
};

/// A request on the wallet as the wallet's movements can tell of it.
struct WalletMove {
    enum class Kind { TopUp, Payment };
    Kind kind;
    double amount = 0;
    /// What the wallet listed before the request was sent.
    WalletListing before;
    /// The purchase that a payment pays for: what a read finds of it is that purchase's alone.
    quint64 payer = 0;
};

/// Whether the movement is one that a request of that kind and amount leaves: a "topup" for a top-up; a "payment"
/// that the checkout described as its own (or that has no description) for the checkout's payment.
bool isMoveOf(const Json& movement, WalletMove::Kind kind, double amount);
/// Amounts are dollars and cents: two amounts that differ by less than half a cent are the same.
bool isSameCents(double one, double other);

enum class WalletFinding {
    /// A movement that the wallet did not list before, of the request's kind and amount: the request's own.
    Done,
    /// No such movement, and the balance as it was.
    NotDone,
    /// The list cannot be read, or the balance moved without such a movement.
    Unknown,
};
/// What a read of the wallet, begun after the request ended, tells of it.
WalletFinding findingOf(const WalletMove& move, const Json& reply);
