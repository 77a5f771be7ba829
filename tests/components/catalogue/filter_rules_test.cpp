#include "components/catalogue/filter_rules.h"

#include "components/catalogue/category_rules.h"
#include "components/display/display_settings.h"
#include "services/localization/app_localizations.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

constexpr Position berlin{52.52, 13.405};
constexpr Position potsdam{52.391, 13.064};

class FilterRules : public testing::Test {
protected:
    FilterRules() {
        const Json records = Json::parse(R"([
            {"name": "box", "description": "Buntes GEMÜSE", "price": 9, "lat": 52.391, "lng": 13.064, "incoterm": " fob "},
            {"name": "Gouda", "category": "Cheese", "latitude": "47.7", "longitude": "10.3", "incoterm": "exw",
             "variants": [{"price": "10", "unit": "kg"}, {"mainCategory": "Honey"}]},
            {"name": "Äpfel", "lat": 0, "lng": 170, "incoterm": "FOB", "variants": [{"price": 2, "unit": "box"}]},
            {"name": "Nowhere", "category": "cheese"}])");
        for (const Json& record : records.items())
            products.emplace_back(record);
    }

    QString namesAfter(const std::function<void(ProductList&)>& change) const {
        ProductList list;
        for (const Product& product : products)
            list.push_back(&product);
        change(list);
        QStringList names;
        for (const Product* product : list)
            names << product->name;
        return names.join(' ');
    }

    QString matching(const Criteria& criteria, std::optional<Position> user = {}) const {
        return namesAfter([&](ProductList& list) {
            keepFound(list, criteria.searchQuery);
            keepChosen(list, criteria, user);
        });
    }

    std::vector<Product> products;
};

TEST_F(FilterRules, AProductHasToPassEveryCriterion) {
    EXPECT_EQ(matching({}), "box Gouda Äpfel Nowhere");
    EXPECT_EQ(matching({.searchQuery = "gemü"}), "box");
    EXPECT_EQ(matching({.searchQuery = "gouda "}), "");
    EXPECT_EQ(matching({.selectedCategories = {"Cheese"}}), "Gouda");
    EXPECT_EQ(matching({.selectedCategories = {"Honey", "Beverages"}}), "Gouda");
    EXPECT_EQ(matching({.selectedIncoterms = {"FOB"}}), "box Äpfel");
    EXPECT_EQ(matching({.searchQuery = "O", .selectedIncoterms = {"FOB"}}), "box");
    EXPECT_THAT(getAvailableIncoterms(products), testing::ElementsAre("EXW", "FOB"));
}

TEST_F(FilterRules, TheRadiusKeepsItsBoundaryAndUnsetPositionsButNoMissingOnes) {
    const double distance = calculateDistance(berlin, potsdam);
    EXPECT_NEAR(distance, 27.2, 0.1);
    EXPECT_EQ(matching({.radiusKm = distance}, berlin), "box Äpfel");
    EXPECT_EQ(matching({.radiusKm = distance - 0.01}, berlin), "Äpfel");
    EXPECT_EQ(matching({.radiusKm = 1610}, berlin), "box Gouda Äpfel");
    EXPECT_EQ(matching({.radiusKm = unlimitedRadiusKm}, berlin), "box Gouda Äpfel Nowhere");
}

TEST_F(FilterRules, TextsSortByCodeUnitsAndPricesAsNumbers) {
    const std::pair<SortOption, const char*> cases[]{
        {SortOption::NameAscending, "Gouda Nowhere box Äpfel"},
        {SortOption::NameDescending, "Äpfel box Nowhere Gouda"},
        {SortOption::Unit, "box Nowhere Äpfel Gouda"},
        {SortOption::PriceAscending, "Nowhere Äpfel box Gouda"},
        {SortOption::PriceDescending, "Gouda box Äpfel Nowhere"},
    };
    for (const auto& [option, names] : cases)
        EXPECT_EQ(namesAfter([&](ProductList& list) { sortProducts(list, option); }), names);
}

TEST(CategoryRules, NamesAreTranslatedWhereTheLanguageHasThem) {
    EXPECT_EQ(getCategoryLocalizedName("Dairy & Eggs", "de"), "Milch & Eier");
    EXPECT_EQ(getCategoryLocalizedName("Timber", "de"), "Timber");
    EXPECT_EQ(getCategoryLocalizedName("Honey", "et"), "Honey");
    EXPECT_EQ(getCategoryLocalizedName("Honey", "en"), "Honey");
    EXPECT_EQ(getCategoryLocalizedName("Honey", "lv"), "Medus");
    // Latvian comes last in each row, so a row that lacks a language would fail here.
    for (const QString& name : fallbackCategories())
        EXPECT_FALSE(getCategoryLocalizedName(name, "lv").isEmpty());
}

TEST(CategoryRules, TheSystemSettingGivesEnglishOnAComputerInALanguageThatTheSettingsDoNotOffer) {
    const auto languageOn = [](const char* locale, const QString& setting) {
        QLocale::setDefault(QLocale{locale});
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale{"en_US"}); });
        DisplaySettings display;
        display.language = setting;
        return display.resolveLanguage();
    };
    const std::tuple<const char*, QString, QString> cases[]{
        {"pl_PL", "system", "en"},
        {"nb_NO", "system", "en"},
        {"de_AT", "system", "de"},
        {"pt_BR", "system", "pt"},
        {"C", "system", "en"},
        {"pl_PL", "de", "de"},
        {"de_DE", "pl", "pl"},
    };
    for (const auto& [locale, setting, language] : cases)
        EXPECT_EQ(languageOn(locale, setting), language) << locale << ' ' << setting.toStdString();
}

} // namespace
