#include "journeys/journey.h"
#include "sandbox/sellers.h"
#include "services/localization/app_localizations.h"
#include "support/console_lines.h"

class AddressesJourney : public Journey {
protected:
    void SetUp() override {
        startSignedIn();
        tap("Account");
        tap("Manage Addresses");
    }

    void choose(const QString& action, int card) {
        tap("Address Actions", card);
        tap(action);
    }

    void fillIn(const QString& city) {
        tap("Add New Address");
        type("e.g. Congress Ave", " Hafenstraße ");
        type("e.g. 78701", "20457");
        type("e.g. Austin", city);
        tap("United States");
        tap("Germany");
    }

    Json::Array& stored() { return market.buyer().addresses; }
    size_t lookups() const { return server.requests("GET /geocoder/search").size(); }
};

TEST_F(AddressesJourney, AnAddressIsAddedOnceAndBecomesTheMainOne) {
    screenshot("addresses");
    fillIn("Hamburg");
    tap("Set as main address");
    screenshot("address-form");

    server.script("POST /api/addresses", {.delivery = Delivery::Held});
    doubleTap("Add Address");
    EXPECT_FALSE(isEnabled("Add Address"));
    release();

    const auto requests = server.requests("POST /api/addresses");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].json,
        (Json{{"address", "Hafenstraße, 20457 Hamburg, Germany"}, {"country", "Germany"}, {"isSelected", true},
            {"lat", 53.55}, {"lng", 10.001}, {"street", "Hafenstraße"}, {"house_number", nullptr},
            {"zip_code", "20457"}, {"city", "Hamburg"}}));
    EXPECT_TRUE(sees("Hafenstraße, 20457 Hamburg, Germany"));
    tap("Address Actions", 0);
    EXPECT_FALSE(sees("Set as Main Address"));
    tap("Edit Address");
    EXPECT_EQ(textOf("e.g. Austin"), "Hamburg");
}

TEST_F(AddressesJourney, AnEditIsGeocodedAgainOnlyWhenThePlaceChanged) {
    choose("Edit Address", 1);
    tap("Update Address");
    EXPECT_EQ(lookups(), 0);
    EXPECT_EQ(stored()[1]["lng"], 13.1012);

    choose("Edit Address", 1);
    type("e.g. Austin", "Rostock");
    server.script("PUT /api/addresses/*", {.delivery = Delivery::Held});
    tap("Update Address");
    press(Qt::Key_Escape);
    release();
    EXPECT_EQ(stored()[1]["lat"], 54.092);
    EXPECT_TRUE(sees("Am Speicherhof 4, 14482 Rostock, Germany"));
}

TEST_F(AddressesJourney, AnEditSavedAfterTheBookClosedStillReachesTheCatalogue) {
    choose("Edit Address", 0);
    type("e.g. Austin", "Rostock");
    server.script("PUT /api/addresses/*", {.delivery = Delivery::Held});
    tap("Update Address");
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_TRUE(findAll("Add New Address").isEmpty());
    server.clearRequests();
    release();
    EXPECT_EQ(server.requests("GET /api/addresses").size(), 1)
        << "The catalogue's, which measures from the main address";
}

TEST_F(AddressesJourney, AnUnknownPlaceAndARefusalKeepTheForm) {
    fillIn("Xyzzy");
    tap("Add Address");
    EXPECT_TRUE(sees("Address coordinates could not be determined"));
    EXPECT_EQ(lookups(), 3);

    type("e.g. Austin", "Hamburg");
    server.script("POST /api/addresses", {.reply = Reply::refusal(400, "Too many addresses")});
    tap("Add Address");
    EXPECT_TRUE(sees("Error: Exception: Too many addresses"));
    EXPECT_EQ(textOf("e.g. 78701"), "20457");
    EXPECT_EQ(stored().size(), 2);
    EXPECT_TRUE(isEnabled("Add Address"));
}

TEST_F(AddressesJourney, TheCountryIsSentInEnglishWhateverTheLanguage) {
    fillIn("Hamburg");
    home().display->language = "de";
    home().display->apply();
    settle();
    EXPECT_TRUE(sees("Deutschland"));
    screenshot("address-form-german");
    tap(texts().addAddress());
    EXPECT_EQ(stored().back()["country"], "Germany");
}

TEST_F(AddressesJourney, TheCatalogueFollowsTheMainAddress) {
    const ConsoleLines console;
    stored()[1].set("lat", sandbox::sellers::grove.latitude).set("lng", sandbox::sellers::grove.longitude);
    server.script("PUT /api/addresses/*/select", {.reply = Reply::refusal(503, "Down for a moment")});
    choose("Set as Main Address", 1);
    EXPECT_TRUE(sees("Error selecting address: Exception: Down for a moment"));
    EXPECT_EQ(stored()[1]["isSelected"], 0);
    advance(4s);

    tap("Address Actions", 1);
    screenshot("address-actions");
    tap("Set as Main Address");
    EXPECT_TRUE(sees("Main address updated successfully"));
    home().catalogue->setRadius(50);
    const ProductList& nearby = home().catalogue->filteredProducts();
    ASSERT_FALSE(nearby.empty());
    EXPECT_EQ(nearby.front()->position->latitude, sandbox::sellers::grove.latitude);
    EXPECT_FALSE(console.text().contains("📍")) << "The location was told once, at start";
}

TEST_F(AddressesJourney, DeletingAsksFirst) {
    choose("Delete Address", 0);
    screenshot("address-deletion");
    tap("Cancel");
    EXPECT_EQ(stored().size(), 2);

    server.script("DELETE /api/addresses/*", {.reply = Reply::refusal(409, "An open order goes there")});
    choose("Delete Address", 0);
    tap("Delete");
    EXPECT_TRUE(sees("Error deleting address: Exception: An open order goes there"));
    EXPECT_EQ(stored().size(), 2);
    advance(4s);

    for (int count = 0; count < 2; ++count) {
        choose("Delete Address", 0);
        tap("Delete");
        advance(4s);
    }
    EXPECT_TRUE(sees("No addresses found"));
    screenshot("addresses-empty");
}
