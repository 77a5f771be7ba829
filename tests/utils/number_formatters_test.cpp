#include "utils/number_formatters.h"

#include "support/printers.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

TEST(NumberFormatters, GroupsAndRoundsTheStoredValue) {
    const std::tuple<double, int, const char*> cases[] = {{1234.56, 2, "1,234.56"}, {1e7, 0, "10,000,000"},
        {999, 2, "999.00"}, {999.999, 2, "1,000.00"}, {-123456, 0, "-123,456"}, {1.005, 2, "1.00"}, {0.125, 2, "0.13"},
        {2.5, 0, "3"}, {-0.5, 0, "-1"}, {-0.004, 2, "-0.00"}, {-0.0, 2, "0.00"}};
    for (const auto& [value, fractionDigits, text] : cases)
        EXPECT_EQ(formatNumberUS(value, fractionDigits), text);
    EXPECT_EQ(formatCurrencyUsd(-5), "$-5.00");
}

TEST(NumberFormatters, FollowsTheStyleInForce) {
    const auto restore = qScopeGuard([] { setNumberFormatStyleIndex(0); });
    setNumberFormatStyleIndex(1);
    EXPECT_EQ(formatCurrencyUsd(1234567.5), "$1.234.567,50");
    EXPECT_EQ(formatNumberUS(1e4, 0), "10.000");
    setNumberFormatStyleIndex(2);
    EXPECT_EQ(formatNumberUS(1234.5), "1,234.50");
}
