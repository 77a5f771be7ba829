#pragma once

#include "main/my_app.h"
#include "main/my_home_page.h"
#include "sandbox/marketplace.h"
#include "support/window_test.h"

/// The whole application in its window, against the seeded marketplace.
class Journey : public WindowTest {
protected:
    Journey();
    ~Journey() override;

    /// Starts the application, or starts it again with what it has stored, and waits for the splash to go.
    void start();
    /// Leaves the token on the device, as an earlier run would have.
    void storeSignIn(const QString& token);
    /// Starts with the demo buyer signed in automatically.
    void startSignedIn();
    /// Shows more of the catalogue until the product's card is on screen, as a user looking for it would.
    void showCardOf(const QString& product);
    MyHomePageState& home() const;

    sandbox::Marketplace market{server};
};
