#include "components/money/wallet_moves.h"

bool isSameCents(double one, double other) {
    return std::abs(one - other) < 0.005;
}

namespace {

/// A movement of the request's amount, whichever way it moves the balance.
bool isSameAmount(double one, double other) {
    return isSameCents(std::abs(one), std::abs(other));
}

/// What the checkout says of its payment from the wallet, and so what the backend writes beside it.
constexpr char checkoutPaymentDescription[] = "Tilvana checkout payment";

std::optional<double> balanceOf(const Json& wallet) {
    if (const auto number = wallet["balance"].number())
        return number;
    return wallet["balance"].isString() ? wallet["balance"].toNumber() : std::nullopt;
}

} // namespace

std::optional<WalletListing> WalletListing::read(const Json& reply) {
    if (!reply["success"].isTrue() || !reply["wallet"].isObject())
        return std::nullopt;
    const auto balance = balanceOf(reply["wallet"]);
    const Json movements = reply["transactions"];
    if (!balance || !(movements.isArray() || movements.isNull()))
        return std::nullopt;
    WalletListing listing{.balance = *balance};
    for (const Json& movement : movements.items()) {
        // A movement without an id cannot be told apart from the next one of the same amount.
        const auto id = movement.isObject() ? movement["id"].text() : std::nullopt;
        if (!id)
            return std::nullopt;
        listing.movementIds.insert(*id);
    }
    return listing;
}

bool isMoveOf(const Json& movement, WalletMove::Kind kind, double amount) {
    const auto value = movement["amount"].toNumber();
    if (!value || !isSameAmount(*value, amount))
        return false;
    const QString type = movement["type"].textOr();
    if (kind == WalletMove::Kind::TopUp)
        return type == "topup";
    // A charge of an order's shipping from the wallet is a payment too, but the backend describes it otherwise.
    const auto description = movement["description"].text();
    return type == "payment" && (!description || description->startsWith(checkoutPaymentDescription));
}

WalletFinding findingOf(const WalletMove& move, const Json& reply) {
    const auto after = WalletListing::read(reply);
    if (!after)
        return WalletFinding::Unknown;
    for (const Json& movement : reply["transactions"].items()) {
        if (!move.before.movementIds.contains(movement["id"].textOr()) && isMoveOf(movement, move.kind, move.amount))
            return WalletFinding::Done;
    }
    // Something else moved the balance meanwhile: whether this request did too, the list cannot tell.
    return isSameCents(after->balance, move.before.balance) ? WalletFinding::NotDone : WalletFinding::Unknown;
}
