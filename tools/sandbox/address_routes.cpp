#include "sandbox/routes.h"

namespace sandbox {

void addAddressRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/addresses",
        [&market](const Request& request) { return Reply::ok({{"addresses", market.signedIn(request).addresses}}); });
}

} // namespace sandbox
