#pragma once

#include "journeys/journey.h"
#include "services/backend/api_service.h"

class SignInJourney : public Journey {
protected:
    void startAtForm() {
        start();
        tap("Profile", 0);
    }

    void signIn(const QString& identifier, const QString& password) {
        type("Username or Email", identifier);
        type("Password", password);
        tap("Sign In");
    }

    /// Signs in from the profile tab, as one of the sandbox's accounts, and waits out the greeting.
    void signInAs(const sandbox::Credentials& account) {
        tap("Profile", 0);
        signIn(account.username, account.password);
        ASSERT_EQ(signedInUser(), account.username);
        advance(4s); // The banner that greets the user covers the top of the window.
    }

    void signOut() {
        spawn(home().sessionFlow->logout());
        settle();
        tap("Log Out");
    }

    QString signedInUser() const { return home().session->isLoggedIn ? home().session->userUsername : ""; }
    bool isSignedOutWithoutToken() const { return !home().session->isLoggedIn && !ApiService::getToken(); }
    QString mailedCode() const { return market.mails.empty() ? "" : market.mails.back().code; }
};
