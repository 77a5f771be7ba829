#include "components/addresses/address_rules.h"

#include "support/printers.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(AddressRules, QueriesGoFromTheHouseToTheTown) {
    PostalAddress place{"Congress Ave", "100", "78701", "Austin", "United States"};
    EXPECT_EQ(place.line(), "Congress Ave 100, 78701 Austin, United States");
    EXPECT_THAT(place.geocodingQueries(),
        ElementsAre(place.line(), "78701 Austin, United States", "Austin, United States"));

    place.postalCode.clear();
    EXPECT_EQ(place.line(), "Congress Ave 100 Austin, United States");
    EXPECT_THAT(place.geocodingQueries(), ElementsAre("Austin, United States"));
}

TEST(AddressRules, ACardShowsThePartsOrElseTheStoredLine) {
    const std::pair<Json, QString> cases[] = {
        {{{"street", "Ring"}, {"number", 5}, {"zip", "10115"}, {"city", "Berlin"}, {"country", "Germany"}},
            "Ring 5, 10115 Berlin, Germany"},
        {{{"house_number", "5"}, {"city", "Berlin"}, {"country", "Germany"}}, "Berlin, Germany"},
        {{{"country", "Germany"}, {"address", " germany,  Berlin, , Ring "}}, "Berlin, Ring, Germany"},
        {{{"address", "Germany"}}, "Germany"},
        {Json::object(), "No address"},
    };
    for (const auto& [record, line] : cases)
        EXPECT_EQ(AddressRecord::fromJson(record).displayLine(), line);
}
