#include "components/checkout/transfer/transfer_road_flow.h"

#include "components/checkout/purchase/order_rules.h"
#include "services/backend/api_service.h"
#include "utils/number_formatters.h"

namespace {

Json sepaKeys(const VirtualAccount& account, const QString& dueDate) {
    const Json details{
        {"virtual_iban", account.accountNumber},
        {"account_holder", account.holder},
        {"customer_iban", ""},
        {"transfer_due_date", dueDate},
    };
    return {{"payment_due_date", dueDate}, {"sepa_details", details}};
}

Json achKeys(const VirtualAccount& account, const QString& dueDate) {
    const Json details{
        {"virtual_account_number", account.accountNumber},
        {"virtual_routing_number", account.routingNumber},
        {"account_holder", account.holder},
        {"customer_account_number", ""},
        {"customer_routing_number", ""},
        {"transfer_due_date", dueDate},
    };
    return {{"payment_due_date", dueDate}, {"ach_details", details}};
}

Json wireKeys(const VirtualAccount& account, const QString& /*dueDate*/) {
    const Json details{
        {"virtual_routing_number", account.routingNumber},
        {"virtual_account_number", account.accountNumber},
        {"account_holder", account.holder},
        {"customer_routing_number", ""},
        {"customer_account_number", ""},
    };
    return {{"wire_details", details}};
}

struct Transfer {
    const char* name;
    const char* accountType;
    /// Whether the first line's address decides the account's country.
    bool followsAddress;
    const char* defaultCountry;
    Json (*orderKeys)(const VirtualAccount& account, const QString& dueDate);
    const char* accountName;
    const char* missingAccountText;
    const char* successEnding;
};

constexpr Transfer sepa{
    .name = "SEPA",
    .accountType = "sepa",
    .followsAddress = true,
    .defaultCountry = "DE",
    .orderKeys = sepaKeys,
    .accountName = "IBAN",
    .missingAccountText = "No IBAN returned from server",
    .successEnding = " within 48 hours. Status changes to paid only after transfer confirmation.",
};

constexpr Transfer ach{
    .name = "ACH",
    .accountType = "ach",
    .followsAddress = false,
    .defaultCountry = "US",
    .orderKeys = achKeys,
    .accountName = "account",
    .missingAccountText = "No account details returned from server",
    .successEnding = " via ACH within 48 hours. Status changes to paid only after transfer confirmation.",
};

constexpr Transfer wire{
    .name = "Wire",
    .accountType = "ach",
    .followsAddress = true,
    .defaultCountry = "US",
    .orderKeys = wireKeys,
    .accountName = "wire account",
    .missingAccountText = "No virtual wire account details returned",
    .successEnding = " via wire to complete payment.",
};

const Transfer& transferFor(PaymentMethod method) {
    return method == PaymentMethod::Sepa ? sepa : method == PaymentMethod::Ach ? ach : wire;
}

QString accountValue(const Json& reply, const QString& key) {
    return reply[key].orElse(reply["account"][key]).orElse(reply["virtual_" + key]).textOr();
}

} // namespace

QString accountHolderName(const QString& typed, const Json& user) {
    const QString fullName = user["firstname"].textOr().trimmed() + ' ' + user["lastname"].textOr().trimmed();
    // The backend opens the account in this name, so it is never blank.
    for (const QString& name : {typed.trimmed(), fullName.trimmed(), user["username"].textOr().trimmed()}) {
        if (!name.isEmpty())
            return name;
    }
    return "Tilvana Customer";
}

Task<VirtualAccount> openVirtualAccount(CheckoutParameters checkout, PaymentMethod method, QString holder,
    Quote quote) {
    const Transfer& transfer = transferFor(method);
    const Json address = transfer.followsAddress && !quote.lines.empty() ? quote.lines.front().address : Json();
    const QString madeUpEmail = holder.toLower().replace(' ', '.') + '@' + placeholderMailDomain;
    const Json reply = co_await ApiService::generateVirtualAccount(checkout.accessToken,
        {
            .paymentType = transfer.accountType,
            .businessName = holder,
            .businessEmail = checkout.user["email"].textOr(madeUpEmail),
            .country = address["country"].textOr(transfer.defaultCountry),
        });

    const bool isSepa = method == PaymentMethod::Sepa;
    const VirtualAccount account{
        .method = method,
        .holder = holder,
        .accountNumber = accountValue(reply, isSepa ? "iban" : "account_number"),
        .routingNumber = isSepa ? QString{} : accountValue(reply, "routing_number"),
    };
    if (account.accountNumber.isEmpty() || (!isSepa && account.routingNumber.isEmpty()))
        throw Failure{transfer.missingAccountText};
    co_return account;
}

QString accountFailureText(PaymentMethod method, const Failure& failure) {
    return QString("Could not generate virtual %1: ").arg(transferFor(method).accountName) + failure.text();
}

TransferRoad::TransferRoad(const CheckoutParameters& checkout, VirtualAccount account)
    : Road(checkout), m_account(std::move(account)), m_dueDate(backendDate(daysAfter(Clock::now(), 2))) {}

Json TransferRoad::nextOrderRecord(const Receipt& receipt) {
    return unpaidOrderRecord(receipt.nextLine(), m_account.method, "waiting")
        .merged(transferFor(m_account.method).orderKeys(m_account, m_dueDate));
}

Task<> TransferRoad::showResult(std::shared_ptr<PurchasePresenter> presenter, Receipt receipt) {
    // The instructions outlive the checkout.
    presenter->showTransferInstructions(receipt, m_account);
    co_return;
}

QString TransferRoad::successText(const Receipt& receipt) const {
    return QString::number(receipt.orderIds.size()) + " orders created! Please transfer $"
        + formatFixed(receipt.quote.total()) + transferFor(m_account.method).successEnding;
}

QString TransferRoad::failureText(const Failure& failure) const {
    return QString("Error creating %1 order: ").arg(transferFor(m_account.method).name) + failure.text();
}
