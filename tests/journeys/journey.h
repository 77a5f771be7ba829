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
    /// Starts with the demo buyer signed in.
    void startSignedIn();
    MyHomePageState& home() const;

    sandbox::Marketplace market{server};
};
