#pragma once

#include "sandbox/marketplace.h"

namespace sandbox {

// Each is defined in its own <area>_routes.cpp and called by Marketplace's constructor.
void addAccountRoutes(Server& server, Marketplace& market);
void addAddressRoutes(Server& server, Marketplace& market);
void addAssistantRoutes(Server& server, Marketplace& market);
void addAuthRoutes(Server& server, Marketplace& market);
void addCartRoutes(Server& server, Marketplace& market);
void addChatRoutes(Server& server, Marketplace& market);
void addDriverRoutes(Server& server, Marketplace& market);
void addGeocoderRoutes(Server& server);
void addGroupRoutes(Server& server, Marketplace& market);
void addLiveLocationRoutes(Server& server, Marketplace& market);
void addOrderRoutes(Server& server, Marketplace& market);
void addPaymentRoutes(Server& server, Marketplace& market);
void addProductRoutes(Server& server, Marketplace& market);
void addTransportRoutes(Server& server, Marketplace& market);
void addTermsRoutes(Server& server, Marketplace& market);
void addTileRoutes(Server& server);
void addUserRoutes(Server& server, Marketplace& market);
void addWalletRoutes(Server& server, Marketplace& market);

/// A one-page PDF that reads the line.
Reply pdfReply(const QString& line);

} // namespace sandbox
