#include "components/drivers/section_rules.h"

#include <gtest/gtest.h>

namespace {

constexpr std::nullopt_t unknown = std::nullopt;

SectionStates statesOf(const char* record) {
    return driverSectionStates(Json::parse(record));
}

} // namespace

TEST(SectionRulesTest, StatesComeFromTheFirstSourceThatTellsOfSections) {
    const std::pair<const char*, SectionStates> cases[]{
        {R"({})", {}},
        {R"({"section_states": "[true, false, null]"})", {true, false, unknown}},
        {R"({"section_states": ["busy", "busy", "free"], "free_sections": 2})", {true, true, false}},
        {R"({"section_states": [null, null], "is_occupied": true})", {false, false}},
        {R"({"section_states": "[", "occupied_section_indices": [1, "3"]})", {true, false, true, false}},
        {R"({"occupied_section_indices": [0], "sections_count": 2})", {false, true}},
        {R"({"vehicle_sections": [{"current_load": "0,0"}, {"load": 2.5}, {"is_free": "yes"}, 4]})",
            {true, false, true, unknown}},
        {R"({"vehicle_sections": {"compartments": [{"busy": 0}, {"quantity": "lots"}]}, "busy": true})", {true, false}},
    };
    for (const auto& [record, states] : cases)
        EXPECT_EQ(statesOf(record), states) << record;
}

TEST(SectionRulesTest, OnlyAnExplicitFreeFlagCountsAsAFreeSectionOfALayout) {
    EXPECT_EQ(freeSectionsFromLayout(Json::parse(R"([{"is_free": "yes"}, {"free": 1}, {"available": "TRUE"}])")), 2);
    EXPECT_EQ(freeSectionsFromLayout(Json::parse(R"({"sections": [], "available_sections": "3"})")), 3);
    EXPECT_EQ(freeSectionsFromLayout(Json::parse(R"({"compartments": [{"is_free": true}]})")), std::nullopt);
    EXPECT_EQ(freeSectionsFromLayout(Json("{")), std::nullopt);
}

TEST(SectionRulesTest, TheSummaryNamesWhatTheRecordKnows) {
    const std::pair<const char*, const char*> cases[]{
        {R"({})", ""},
        {R"({"sections_count": 4, "free_sections": 1})", "Sections: 4 • Free: 1"},
        {R"({"compartments": "3"})", "Sections: 3"},
        {R"({"vehicle_sections": [{"is_free": true}]})", "Free sections: 1"},
        {R"({"has_sections": "Yes"})", "Sectioned wagon"},
        {R"({"has_sections": false, "sections_count": 2})", "Sections: 2"},
        {R"({"sections_count": -3})", "Sections: 0"},
    };
    for (const auto& [record, summary] : cases)
        EXPECT_EQ(driverSectionsDetail(Json::parse(record)), summary) << record;
}

TEST(SectionRulesTest, TheCapacitySheetShowsEverySectionAndOffersThoseNotOccupied) {
    const SectionFigures counted = sectionFigures(Json::parse(R"({"sections_count": 4, "free_sections": 1})"));
    EXPECT_EQ(counted.shown, (SectionStates{true, false, false, false}));
    EXPECT_EQ(std::pair(counted.freeCount, counted.occupiedCount), (std::pair<qint64, qint64>(1, 3)));
    EXPECT_EQ(counted.selectable, std::vector<qint64>{0});
    EXPECT_TRUE(counted.showsChoice);

    const SectionFigures stated = sectionFigures(Json::parse(R"({"section_states": [true, false, null]})"));
    EXPECT_EQ(stated.selectable, (std::vector<qint64>{0, 2}));
    EXPECT_EQ(stated.occupiedCount, 2) << "Three sections, of which one is known to be free";

    const SectionFigures single = sectionFigures(Json::parse(R"({"sections_count": 1, "section_states": [null]})"));
    EXPECT_FALSE(single.showsSections);
    EXPECT_EQ(single.selectable, std::vector<qint64>{0});

    const SectionFigures generous = sectionFigures(Json::parse(R"({"sections_count": 2, "free_sections": 5})"));
    EXPECT_EQ(generous.occupiedCount, 0);
    EXPECT_EQ(generous.shown, (SectionStates{true, true}));

    const SectionFigures negative = sectionFigures(Json::parse(R"({"sections_count": -2})"));
    EXPECT_TRUE(negative.shown.empty());
    EXPECT_FALSE(negative.showsSections);
}
