#include "sandbox/routes.h"

#include <algorithm>

namespace sandbox {
namespace {

/// As the orders page counts them: all but those that were closed or cancelled.
qint64 countedOrders(const Json::Array& orders) {
    return std::ranges::count_if(orders, [](const Json& order) {
        const QString status = order["status"].textOr().toLower();
        return status != "closed" && status != "cancelled";
    });
}

} // namespace

// The assistant knows the account it is asked from, and little else: other questions fail, so that the client's own
// answers show.
void addAssistantRoutes(Server& server, Marketplace& market) {
    server.route("POST /api/chat/quibo", [&market](const Request& request) {
        const Account& account = market.signedIn(request);
        const Json::Array orders = account.allOrders();
        const QString question = request.json["message"].textOr().toLower();
        if (question.contains("how many orders")) {
            return Reply::json({{"response",
                QString("You have placed %1 orders with Tilvana.").arg(countedOrders(orders))}});
        }
        if (question.contains("business account")) {
            const QString business = account.profile["businessName"].textOr();
            return Reply::json({{"response",
                business.isEmpty() ? QString("No, this is a personal account.")
                                   : "Yes, you buy for " + business + "."}});
        }
        if (question.contains("recent orders")) {
            Json::Array newest = orders;
            std::ranges::sort(newest, std::greater{}, [](const Json& order) { return order["order_date"].textOr(); });
            QStringList lines{"Your latest orders:"};
            for (auto order = newest.begin(); order != newest.end() && lines.size() < 4; ++order)
                lines.append("• #" + (*order)["id"].textOr() + " " + (*order)["status"].textOr("pending"));
            return Reply::json({{"response",
                lines.size() == 1 ? QString("You have no orders yet.") : lines.join('\n')}});
        }
        return Reply::refusal(503, "The assistant cannot answer that right now");
    });
}

} // namespace sandbox
