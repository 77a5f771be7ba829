#include "utils/countries.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(Countries, APhoneSplitsAtAKnownDialCodeOnly) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"", "+49", ""}, {"+359 88 123", "+359", " 88 123"}, {"+1212", "+1", "212"}, {"+61412", "+49", "+61412"}};
    for (const auto& [phone, dialCode, number] : cases) {
        EXPECT_EQ(Countries::splitPhone(phone).dialCode, dialCode);
        EXPECT_EQ(Countries::splitPhone(phone).number, number);
    }
}

TEST(Countries, EachSelectorHasItsOwnList) {
    EXPECT_EQ(Countries::forPhone().size(), 34);
    EXPECT_EQ(Countries::forBusiness().last().flag(), "🇸🇬");
    EXPECT_TRUE(Countries::namesForAddress().join(' ').contains("Norway Other Poland"));
}
