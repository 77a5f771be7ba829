#include "components/display/display_rules.h"

#include "components/display/display_settings.h"
#include "support/sandbox_test.h"

namespace {

const QDateTime now{{2024, 3, 9}, {14, 7}, Qt::UTC};

using DisplaySettingsTest = SandboxTest;

TEST_F(DisplaySettingsTest, SystemSettingsFollowTheDeviceAndChosenOnesDoNot) {
    const auto shown = [](const DisplaySettings& display, const char* locale) {
        QLocale::setDefault(QLocale{locale});
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale{"en_US"}); });
        return QStringList{display.formatCurrency(1234.5), display.resolveDistanceUnit(), display.resolveDateFormat()}
            .join(" | ");
    };
    DisplaySettings display;
    const std::pair<const char*, const char*> cases[]{
        {"fr_FR", "€1.234,50 | km | dd/MM/yyyy"},
        {"en_CH", "Fr.1,234.50 | km | dd.MM.yyyy"},
        {"en_GB", "£1,234.50 | miles | dd-MM-yyyy"},
        {"sv_SE", "1,234.50kr | km | dd/MM/yyyy"},
        {"C", "$1,234.50 | km | dd/MM/yyyy"},
        {"en_US", "$1,234.50 | miles | MM/dd/yyyy"},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(shown(display, locale), expected);

    display.currency = "jpy";
    display.numberFormat = "en";
    display.distanceUnit = "miles";
    display.dateFormat = "yyyy-MM-dd";
    EXPECT_EQ(shown(display, "de_DE"), "$1,234.50 | miles | yyyy-MM-dd");
}

TEST(DisplayRules, ALanguageCodeLosesItsCountry) {
    EXPECT_EQ(normalizeLanguageCode(" PT-br"), "pt");
    EXPECT_EQ(normalizeLanguageCode(" "), "system");
}

TEST(DisplayRules, AnUnknownDatePatternGivesDots) {
    EXPECT_EQ(formatDateGlobally({987, 1, 7}, "yyyy-MM-dd"), "987-01-07");
    EXPECT_EQ(formatDateGlobally({987, 1, 7}, "d.M.yy"), "07.01.987");
}

TEST(DisplayRules, ARelativeDateCountsElapsedDays) {
    const std::pair<int, const char*> cases[]{
        {-48, "03/11/2024 14:07"},
        {-23, "Today 13:07"},
        {23, "Today 15:07"},
        {25, "Yesterday 13:07"},
        {6 * 24, "6 days ago"},
        {7 * 24, "1 weeks ago"},
        {29 * 24, "4 weeks ago"},
        {30 * 24, "1 months ago"},
        {364 * 24, "12 months ago"},
        {365 * 24, "03/10/2023 14:07"},
    };
    for (const auto& [hours, text] : cases)
        EXPECT_EQ(formatRelativeDate(now.addSecs(hours * -3600), now, "MM/dd/yyyy"), text);
}

TEST(DisplayRules, TheLastSignInGetsVaguerWithTime) {
    const std::pair<std::chrono::seconds, const char*> cases[]{
        {59min, "13:08 (59 min ago)"},
        {60min, "13:07 (1h ago)"},
        {30h, "Yesterday at 08:07"},
        {3 * 24h, "Wed at 14:07"},
        {7 * 24h, "02.03.2024 14:07"},
    };
    for (const auto& [ago, text] : cases)
        EXPECT_EQ(formatLastLoginDate(now.addSecs(-ago.count()), now), text);
}

} // namespace
