#include "services/localization/client_texts.h"

#include "services/localization/app_localizations.h"
#include "services/localization/languages.h"
#include "support/printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QStringList allTexts() {
    using namespace ClientTexts;
    return {paymentReceived(), ordersPlaced(1, 2), retryPlacesTheRest(), ordersSaved(), approvalRequestNotSent(),
        purchaseIncomplete(), retrySendsWhatIsMissing(), paymentMayHaveGoneThrough(), noAnswerCheckYourAccount(),
        checkoutClosedNoOrder(), totalChangedNoOrder(), approvalNamesNoBusiness(), showPassword(), showCode(),
        restoreChat(), copy(), invalidApproval(), clearQuiboChatExplanation(), orderMayHaveBeenPlacedUnfound(),
        signInFromLink(), linkSignsInAs("2"), signInNotRemembered(), storedSignInNotRemoved()};
}

} // namespace

TEST(ClientTexts, EachLanguageHasItsOwnWordingWithTheFiguresInPlace) {
    setTextLocale("en");
    const QStringList english = allTexts();
    EXPECT_EQ(english[1], "Orders confirmed: 1 of 2.");
    const QRegularExpression figure{"[12]"};
    for (const std::string_view language : languageCodes) {
        setTextLocale(QString::fromLatin1(language));
        const QStringList own = allTexts();
        for (qsizetype index = 0; index < own.size(); ++index) {
            SCOPED_TRACE(std::string{language} + ": " + english[index].toStdString());
            EXPECT_FALSE(own[index].trimmed().isEmpty());
            EXPECT_EQ(own[index].count(figure), english[index].count(figure));
            EXPECT_EQ(own[index] == english[index], language == "en");
        }
    }
    setTextLocale("en");
}

// What the checkout asks before it orders again names the line and the amount in every language.
TEST(ClientTexts, TheQuestionsOfADoubtKeepTheirPlaceholdersInEachLanguage) {
    for (const std::string_view language : languageCodes) {
        setTextLocale(QString::fromLatin1(language));
        SCOPED_TRACE(std::string{language});
        EXPECT_EQ(ClientTexts::paymentOfAmountMayHaveBeenTaken().count("{amount}"), 1);
        EXPECT_EQ(ClientTexts::orderOfLineMayHaveBeenPlaced().count("{amount}"), 1);
        EXPECT_EQ(ClientTexts::orderOfLineMayHaveBeenPlaced().count("{line}"), 1);
        EXPECT_TRUE(ClientTexts::ordersPlaced(1, 2).contains('1') && ClientTexts::ordersPlaced(1, 2).contains('2'));
    }
    setTextLocale("en");
}
