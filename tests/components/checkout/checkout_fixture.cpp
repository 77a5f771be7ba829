#include "checkout_fixture.h"

#include "services/backend/api_service.h"
#include "services/design/desktop_sheet_navigator.h"
#include "services/design/orvanta.h"

#include <QAccessible>
#include <QLineEdit>

namespace Walks {
const Walk savedCard{"SavedCard", {"Continue to Payment", "Complete Order"}, true};
const Walk savedBank{
    "SavedBank", {"Continue to Payment", "Use Saved Payment Method", "SEPA •••• 3000", "Complete Order"}, true};
const Walk wallet{"Wallet", {"Continue to Payment", "Zelmoro Wallet", "Complete Order"}, true};
const Walk googlePay{"GooglePay", {"Continue to Payment", "Google Pay", "Complete Order"}, true};
const Walk newCard{"NewCard", {"Continue to Payment", "Credit or Debit Card", "Pay Now"}, true};
const Walk sepa{"Sepa", {"Continue to Payment", "SEPA Direct Debit", "Validate Account", "Confirm SEPA Transfer"}};
const Walk ach{"Ach", {"Continue to Payment", "ACH Direct Debit", "Validate Account", "Confirm Transfer"}};
const Walk wire{"Wire", {"Continue to Payment", "Wire Transfer", "Validate Account", "Confirm Wire Transfer"}};
const Walk net30{"Net30",
    {"Continue to Payment", "Net 30", "Continue", "Continue", "SEPA", "Verify & Place Order",
        "Proceed (manual review)"}};
// A business that the registries know only vaguely, and whose verification stays open.
const Walk net60{"Net60",
    {"Continue to Payment", "Net 60", "Continue", "Continue", "ACH", "Verify & Place Order", "Yes, place order",
        "Proceed (manual review)"},
    false, sandbox::demoBuyer.username, sandbox::pendingBusinessName};
// A member whose groups could not be read on the first page is asked on the second.
const Walk approval{"Approval", {"Continue to Payment", "Zelmoro Wallet", "Complete Order", "Send Request"}, false,
    sandbox::groupMember.username};
} // namespace Walks

namespace {

QString* consoleInUse = nullptr;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    *consoleInUse += message + '\n';
}

Json::Array cartLines() {
    return Json::parse(R"([
        {"productId": 1, "variantIdx": 0, "name": "Apples", "price": 1.8, "quantity": 10, "seller": "havelblick", "category": "Fruit"},
        {"productId": 2, "variantIdx": 1, "name": "Cheese", "price": "21", "quantity": "2,5"}
    ])")
        .items();
}

} // namespace

Task<> FakePaymentSheet::prepare(Setup prepared) {
    setup = prepared;
    co_return;
}

Task<> FakePaymentSheet::present() {
    if (isCancelled)
        throw Failure{"The payment was cancelled", Failure::Kind::Platform};
    ++paidCount;
    co_return;
}

CheckoutTest::CheckoutTest() {
    consoleInUse = &console;
    qInstallMessageHandler(keepMessage);
    Appearance::apply({.textScale = 0.88});
    market.product(1).set("shippingCosts", R"({"kordano": 0.5})").set("kordano_shipping_cost", 30);
    signIn(sandbox::demoBuyer.username);
}

CheckoutTest::~CheckoutTest() {
    closeWindow();
    // Lets go of the purchases, as the end of the program does.
    parameters.charges = charges = nullptr;
    ApiService::clearToken();
    qInstallMessageHandler(nullptr);
    EXPECT_FALSE(console.contains("Unhandled")) << console;
    EXPECT_FALSE(QString{console}.remove(' ').contains(QString{cardNumber}.remove(' '))
        || console.contains(securityCode));
}

void CheckoutTest::signIn(const QString& username) {
    closeWindow();
    show(Builder{[] { return OrvantaWindow{Row{Spacer{}, OrvantaBottomSheet::buildDesktopPanelHost(520)}}; }},
        {520, 1000});
    // A program started afresh: it knows no purchase, and no charge, of anyone.
    charges = std::make_shared<ChargesUnderWay>();
    server.clearScripts();
    server.clearRequests();
    market.accounts = m_seed;
    buyer = &market.account(username);
    buyer->cart = {{1, 0, 10}, {2, 1, 2.5}};
    ApiService::setAccessToken(buyer->token());
    paymentSheet.paidCount = completedCount = 0;

    const auto onComplete = [this] {
        ++completedCount;
        TopNotification::success({}, "Order placed successfully!");
    };
    parameters = {cartLines(), 70.5, buyer->token(), buyer->profile, onComplete, "en"};
    parameters.charges = charges;
}

void CheckoutTest::openCheckout() {
    OrvantaBottomSheet::open(std::make_shared<CheckoutModal>(parameters), {.sheetTitle = "Checkout"});
    settle();
}

void CheckoutTest::closeSheets() {
    for (const auto tabs = TilvanaDesktopSheetStackController::instance().entries(); const SheetEntry& tab : tabs) {
        if (tab.options.isDismissible)
            tab.sheet->close();
    }
    settle();
}

void CheckoutTest::walk(const QStringList& taps) {
    for (const QString& name : taps) {
        if (offers(name)) {
            tap(name);
            fillInForms();
        }
    }
}

bool CheckoutTest::offers(const QString& name) const {
    const QWidgetList found = findAll(name);
    const auto* control = found.isEmpty() ? nullptr : QAccessible::queryAccessibleInterface(found.last());
    return control && control->role() != QAccessible::StaticText && !control->state().disabled;
}

void CheckoutTest::paste(const QString& field, const QString& text) {
    auto& editor = dynamic_cast<QLineEdit&>(find(field));
    editor.selectAll();
    editor.insert(text);
}

Json::Array CheckoutTest::bodiesOf(const QString& pattern) const {
    Json::Array bodies;
    for (const sandbox::Request& request : server.requests(pattern))
        bodies.push_back(request.json);
    return bodies;
}

void CheckoutTest::fillInForms() {
    if (offers("MM/YY") && textOf("MM/YY").isEmpty()) {
        paste("1234 5678 9012 3456", cardNumber);
        paste("MM/YY", "1230");
        paste("•••", securityCode);
    } else if (offers("Select Country")) {
        tap("Select Country");
        tap("Germany");
        paste("Enter your registered business name", businessName);
        paste("XXX/XXXX/XXXX", "12345678901");
        paste("accounting@company.example", "books@example.org");
        paste("+1 (555) 123-4567", "+49301234567");
        paste("Enter street name", "Marktgasse");
        paste("Enter house number", "12");
        paste("Enter postal code", "10115");
        paste("Enter city", "Berlin");
    }
    settle();
}
