#include "components/assistant/assistant_answers.h"
#include "support/sandbox_test.h"

#include <QRegularExpression>

namespace {

// The answers name the contacts of the build settings, which the sandbox's fixture fills in.
class AssistantAnswersTest : public SandboxTest {};

TEST_F(AssistantAnswersTest, TheFirstKeywordFoundDecidesAlsoInsideALongerWord) {
    const struct {
        const char* question;
        const char* beginning;
    } cases[] = {
        {"Hi", "Hello! How can I assist you"},
        {"What are the shipping costs?", "Hello! How can I assist you"}, // "hi" in "shipping"
        {"What is this?", "Hello! How can I assist you"},
        {"Tell me about payment terms", "**Terms of Service Summary:**"},
        {"How does net 30 work?", "Tilvana offers flexible payment terms:"},
        {"CREDIT", "Regarding credit limits:"},
        {"Where is my invoice?", "Invoice management:"},
        {"What is Tilvana?", "Tilvana is a leading **US-based agricultural logistics platform**."},
        {"Thank you!", "You're welcome."},
        {"Who are you", "I'm Quibo, your Tilvana Business Assistant. 📊"},
        {"Can I translate it?", "**The 15% Late Fee Policy:**"},
        {"Where do I upload photos", "**Terms of Service Summary:**"}, // "tos" in "photos", "data" never reached
        {"Can a trucker wait", "Driver Payout Policy:"},
        {"ÜBER DELAWARE", "**Tilvana Corporate Structure:**"},
    };
    for (const auto& [question, beginning] : cases)
        EXPECT_TRUE(localAnswer(question).startsWith(QString::fromUtf8(beginning))) << question;
}

TEST_F(AssistantAnswersTest, TheFixedAnswersNameTheConfiguredContactsLineByLine) {
    settings().contacts.supportEmail = "help@farm.example";
    settings().contacts.taxId = "12-3456789";
    const QString credit = localAnswer("limit");
    EXPECT_EQ(credit.split('\n').at(4),
        "• To request a limit increase, contact help@farm.example with your payment history");
    EXPECT_FALSE(credit.endsWith('\n'));
    EXPECT_TRUE(localAnswer("shares").contains("🔐 EIN: 12-3456789"));
    EXPECT_TRUE(localAnswer("warranty").contains("⚖️ Products sold **\"AS-IS\"** by sellers"));
    EXPECT_TRUE(localAnswer("gdpr").endsWith("For full details, visit " + settings().websiteUrl
        + "/us/us_legal_app#tilvana_privacy"));
}

TEST_F(AssistantAnswersTest, TheInstructionsHaveThirteenSectionsWithTheirContactsFilledIn) {
    settings().contacts.legalEmail = "law@farm.example";
    const QString instructions = assistantInstructions();
    EXPECT_EQ(instructions.count(QRegularExpression("^# \\d+\\. ", QRegularExpression::MultilineOption)), 13);
    EXPECT_NEAR(instructions.size(), 10'400, 400);
    EXPECT_TRUE(instructions.contains("law@farm.example"));
    EXPECT_FALSE(instructions.contains('{')) << "Every placeholder is filled";
    for (const char* fact : {"Net 30", "Net 60", "15%", "$75,000", "14 days", "admin", "invite code"})
        EXPECT_TRUE(instructions.contains(fact)) << fact;
}

} // namespace
