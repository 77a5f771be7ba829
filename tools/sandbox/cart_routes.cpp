#include "sandbox/routes.h"

#include <cmath>

namespace sandbox {
namespace {

using Cart = std::vector<CartLine>;

CartLine lineInBody(const Request& request, double quantity) {
    return {
        request.json["productId"].integer().value_or(0), request.json["variantIdx"].integer().value_or(0), quantity};
}

Cart::iterator findLine(Cart& cart, const CartLine& wanted) {
    return std::ranges::find_if(cart, [&](const CartLine& line) {
        return line.productId == wanted.productId && line.variantIdx == wanted.variantIdx;
    });
}

Cart::iterator existingLine(Cart& cart, const CartLine& wanted) {
    const auto line = findLine(cart, wanted);
    if (line == cart.end())
        throw Reply::refusal(404, "This item is not in your cart");
    return line;
}

void requireOrderable(Marketplace& market, const CartLine& line) {
    const Json variant = market.product(line.productId)["variants"].at(line.variantIdx);
    if (variant.isNull())
        throw Reply::refusal(404, "Variant not found");
    const auto amount = [&](const char* key) { return variant[key].textOr() + ' ' + variant["unit"].textOr(); };
    if (line.quantity < variant["minOrder"].toNumber())
        throw Reply::refusal(400, "The minimum order is " + amount("minOrder"));
    if (!variant["alwaysAvailable"].isTrue() && line.quantity > variant["stock"].toNumber())
        throw Reply::refusal(400, "Only " + amount("stock") + " in stock");
}

void addChangeRoutes(Server& server, Marketplace& market) {
    server.route("POST /api/cart/add", [&market](const Request& request) {
        Cart& cart = market.signedIn(request).cart;
        CartLine line = lineInBody(request, request.json["quantity"].number().value_or(0));
        if (line.quantity <= 0)
            return Reply::refusal(400, "Invalid quantity");
        const auto held = findLine(cart, line);
        if (held != cart.end())
            line.quantity = std::round((line.quantity + held->quantity) * 100) / 100;
        requireOrderable(market, line);
        held == cart.end() ? cart.push_back(line) : void(*held = line);
        return Reply::ok();
    });

    server.route("PUT /api/cart/update", [&market](const Request& request) {
        Cart& cart = market.signedIn(request).cart;
        const qint64 hundredths = request.json["quantity"].integer().value_or(0);
        if (hundredths <= 0)
            return Reply::refusal(400, "Invalid quantity");
        const CartLine line = lineInBody(request, hundredths / 100.0);
        const auto held = existingLine(cart, line);
        requireOrderable(market, line);
        *held = line;
        return Reply::ok();
    });

    server.route("DELETE /api/cart/remove/*", [&market](const Request& request) {
        Cart& cart = market.signedIn(request).cart;
        const qint64 variantIdx = request.query.queryItemValue("variantIdx").toLongLong();
        cart.erase(existingLine(cart, {request.parameters[0].toLongLong(), variantIdx}));
        return Reply::ok();
    });

    server.route("DELETE /api/cart/clear", [&market](const Request& request) {
        market.signedIn(request).cart.clear();
        return Reply::ok();
    });
}

} // namespace

void addCartRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/cart", [&market](const Request& request) {
        Json::Array lines;
        for (const CartLine& line : market.signedIn(request).cart)
            lines.push_back({{"productId", line.productId}, {"variantIdx", line.variantIdx},
                {"quantity", line.quantity}});
        return Reply::ok({{"cartItems", lines}});
    });

    server.route("GET /api/cart/summary", [&market](const Request& request) {
        return Reply::ok({{"totalItems", market.signedIn(request).cart.size()}});
    });

    addChangeRoutes(server, market);
}

} // namespace sandbox
