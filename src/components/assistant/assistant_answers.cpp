#include "components/assistant/assistant_answers.h"

#include "config/app_config.h"
#include "services/localization/app_localizations.h"

#include <QFile>

namespace {

const CompanyContacts& contacts() {
    return buildSettings().contacts;
}

QString privacyPage() {
    return buildSettings().websiteUrl + "/us/us_legal_app#tilvana_privacy";
}

QString lines(const QStringList& lines) {
    return lines.join('\n');
}

QString creditLimits() {
    return lines({
        "Regarding credit limits:",
        "",
        "• New accounts start with a **$75,000** credit limit",
        "• Limits are validated based on Middesk and D&B credit checks",
        "• To request a limit increase, contact " + contacts().supportEmail + " with your payment history",
        "",
        "Your available credit determines your ordering capacity.",
    });
}

QString termsSummary() {
    return lines({
        "**Terms of Service Summary:**",
        "",
        "📋 Tilvana is a **technology platform** (marketplace intermediary)",
        "⚖️ Products sold **\"AS-IS\"** by sellers",
        "⏰ **30-day reporting period** for issues after delivery",
        "🔒 **Binding arbitration** required (no class actions)",
        "📍 Governed by **Delaware law**",
        "",
        "Key contacts:",
        "• Legal: " + contacts().legalEmail,
        "• Disputes: " + contacts().disputesEmail,
        "",
        "For full TOS details, visit " + buildSettings().websiteUrl + " or contact " + contacts().legalEmail + ".",
    });
}

QString privacySummary() {
    return lines({
        "**Privacy Policy Summary:**",
        "",
        "🔒 **Data Security**: Passwords hashed (bcrypt), all transmissions encrypted (TLS)",
        "📍 **Location**: Stored ONLY on your device - NEVER sent to servers",
        "💳 **Payments**: Only last 4 digits stored - full data with Stripe",
        "🚫 **No Sale**: We do NOT sell your personal information",
        "",
        "**Your Rights (CCPA/CPRA):**",
        "• Right to Know, Delete, Correct",
        "• Right to Data Portability",
        "• Right to Non-Discrimination",
        "",
        "📧 Privacy questions: " + contacts().privacyEmail,
        "",
        "For full details, visit " + privacyPage(),
    });
}

QString lateFee() {
    return lines({
        "**The 15% Late Fee Policy:**",
        "",
        "Payments are due within the agreed Net 30 or Net 60 terms. On **day 31** (or day 61 for Net 60), an automatic "
        "**15% late fee** is applied.",
        "",
        "This policy ensures our drivers are paid within **14 days** and keeps the agricultural supply chain moving "
        "efficiently.",
        "",
        "*This is based on our standard Terms of Service (AGB).*",
    });
}

QString driverPayout() {
    return lines({
        "Driver Payout Policy:",
        "",
        "🚛 Drivers are paid within **14 days** after successful delivery",
        "💰 This is funded by our Net 30/60 credit model",
        "📋 The **15% late fee** ensures driver compensation remains guaranteed",
        "",
        "This system keeps the agricultural supply chain moving efficiently.",
    });
}

QString paymentTerms() {
    return lines({
        "Tilvana offers flexible payment terms:",
        "",
        "• **Net 30**: Payment due within 30 days",
        "• **Net 60**: Payment due within 60 days",
        "",
        "Payments are processed securely via Stripe. Remember: Late payments incur a **15% fee** starting day 31/61.",
    });
}

QString corporateStructure() {
    return lines({
        "**Tilvana Corporate Structure:**",
        "",
        "🏛️ **C-Corporation** incorporated in Delaware, USA",
        "📊 **10,000,000** authorized shares",
        "💵 Par value: $0.00001 per share",
        "🔐 EIN: " + contacts().taxId,
        "",
        "This structure provides optimal flexibility for growth and investment.",
    });
}

QString introduction() {
    return lines({
        "Tilvana is a leading **US-based agricultural logistics platform**.",
        "",
        "🏛️ **C-Corporation** (Delaware)",
        "",
        "We provide:",
        "• B2B/B2C marketplace for agricultural products",
        "• **Net 30/60** payment terms (15% late fee rule)",
        "• Secure Stripe virtual accounts",
        "• Full cargo insurance",
        "• Driver payout within **14 days**",
        "",
        "Our mission: Streamline the agricultural supply chain.",
    });
}

QString selfIntroduction() {
    return lines({
        "I'm Quibo, your Tilvana Business Assistant. 📊",
        "",
        "I have access to your account data! Try asking:",
        "• \"How many orders do I have?\"",
        "• \"What's my credit limit?\"",
        "• \"Am I a business account?\"",
        "• \"Show my recent orders\"",
        "",
        "Or ask about Tilvana policies, payments, and more!",
    });
}

QString thanks() {
    return "You're welcome. If you have any further business questions, I'm here to help.";
}

struct Row {
    std::initializer_list<const char*> keywords;
    QString (*answer)();
};

// In the order in which they are tried: "hi" inside "shipping" answers with the greeting, and "terms" inside "payment
// terms" with the summary of the terms of service.
const Row table[] = {
    {{"hello", "hi", "hey"}, [] { return texts().helloHowCanIAssistYouWithYourBusinessNeed(); }},
    {{"credit", "limit"}, creditLimits},
    {{"terms", "tos", "legal", "liability", "arbitration", "warranty", "refund"}, termsSummary},
    {{"privacy", "data", "gdpr", "ccpa", "personal information", "delete my", "my rights"}, privacySummary},
    {{"late", "fee", "15%", "overdue"}, lateFee},
    {{"driver", "payout", "trucker"}, driverPayout},
    {{"net 30", "net 60", "payment term"}, paymentTerms},
    {{"pay", "payment", "stripe"}, [] { return texts().tilvanaPaymentOptionsnnCreditCardVisaMasterc(); }},
    {{"order", "approval", "pending", "admin"}, [] { return texts().orderApprovalWorkflownn1OrdersCreatedByTeam(); }},
    {{"invoice", "bill"}, [] { return texts().invoiceManagementnnViewAllInvoicesInYourAcc(); }},
    {{"deliver", "shipping", "cargo", "insurance", "damage"},
        [] { return texts().logisticsInsurancennAllCargoIsFullyInsuredD(); }},
    {{"contact", "support", "help"}, [] { return texts().tilvanaSupportContacts(); }},
    {{"product", "buy", "source"}, [] { return texts().agriculturalProductsOnTilvanannFruitsVegetabl(); }},
    {{"company", "corporate", "shares", "structure", "delaware", "c-corp"}, corporateStructure},
    {{"tilvana", "what is", "about"}, introduction},
    {{"thank", "thanks"}, thanks},
};

} // namespace

QString localAnswer(const QString& question) {
    const QString lowered = question.toLower();
    for (const Row& row : table) {
        for (const char* keyword : row.keywords) {
            if (lowered.contains(QString::fromUtf8(keyword)))
                return row.answer();
        }
    }
    return selfIntroduction();
}

QString assistantInstructions() {
    Q_INIT_RESOURCE(assistant);
    QFile file{":/assistant/instructions.txt"};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll()).trimmed();
    const std::pair<const char*, QString> values[] = {
        {"{support_email}", contacts().supportEmail},
        {"{legal_email}", contacts().legalEmail},
        {"{disputes_email}", contacts().disputesEmail},
        {"{privacy_email}", contacts().privacyEmail},
        {"{website}", buildSettings().websiteUrl},
        {"{privacy_page}", privacyPage()},
    };
    for (const auto& [placeholder, value] : values)
        text.replace(QString::fromUtf8(placeholder), value);
    return text;
}
