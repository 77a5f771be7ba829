#include "sandbox/routes.h"

namespace sandbox {
namespace {

/// The largest top-up that a card takes at once.
constexpr double topUpLimit = 10'000;

QString digitsIn(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}

/// The ABA checksum of a US routing number.
bool isRoutingNumber(const QString& text) {
    if (text.size() != 9 || digitsIn(text) != text)
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += text[i].digitValue() * std::array{3, 7, 1}[i % 3];
    return sum % 10 == 0;
}

/// ISO 13616: the country and check digits moved to the end, and the whole read as a number, leave 1 modulo 97.
bool isIban(const QString& text) {
    const QString iban = text.toUpper();
    if (iban.size() < 15 || iban.size() > 34 || !iban.left(2).front().isLetter())
        return false;
    int remainder = 0;
    for (const QChar c : iban.mid(4) + iban.left(4)) {
        if (c.isDigit())
            remainder = (remainder * 10 + c.digitValue()) % 97;
        else if (c >= 'A' && c <= 'Z')
            remainder = (remainder * 100 + (c.unicode() - 'A' + 10)) % 97;
        else
            return false;
    }
    return remainder == 1;
}

/// Four letters of the bank, two of the country, two of the place, and perhaps three of the branch.
bool isSwiftCode(const QString& code) {
    const auto letters = [&](int from, int count) {
        return std::all_of(code.begin() + from, code.begin() + from + count, [](QChar c) { return c.isLetter(); });
    };
    return (code.size() == 8 || code.size() == 11) && letters(0, 6)
        && std::all_of(code.begin(), code.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

Json& added(Account& account, Json method) {
    static int lastId = 0;
    method.set("id", QString("pm_sandbox_%1").arg(++lastId)).set("is_default", false);
    account.paymentMethods.push_back(method);
    return account.paymentMethods.back();
}

/// Both card endpoints take a card the same way: the client offers a refused one to the second.
Reply saveCard(Account& account, const QString& number, const Json& month, const Json& year, const Json& holder) {
    const QString digits = digitsIn(number);
    if (digits.size() < 13 || digits.size() > 19)
        return Reply::refusal(400, "Your card number is incomplete.");
    if (digits == digitsIn(declinedCardNumber))
        return Reply::refusal(402, "Your card was declined.");
    const int expiryMonth = month.toInteger().value_or(0);
    const QDate expiry{static_cast<int>(year.toInteger().value_or(0)), std::clamp(expiryMonth, 1, 12), 1};
    if (expiryMonth < 1 || expiryMonth > 12 || expiry.addMonths(1) <= QDate::currentDate())
        return Reply::refusal(400, "Your card has expired.");
    const QString brand = digits.startsWith('4') ? "visa" : digits.startsWith('5') ? "mastercard" : "card";
    const Json card{
        {"brand", brand}, {"last4", digits.right(4)}, {"exp_month", expiryMonth}, {"exp_year", expiry.year()}};
    const Json& saved = added(account, {{"type", "card"}, {"cardholder_name", holder}, {"card", card}});
    return Reply::ok({{"paymentMethod", saved}});
}

Reply saveBankAccount(Account& account, const Request& request) {
    const QString type = request.json["paymentType"].textOr("ach");
    const QString routing = request.json["routingNumber"].textOr();
    const QString number = request.json["accountNumber"].textOr();
    if (type == "wire" ? !isSwiftCode(routing) : !isRoutingNumber(routing))
        return Reply::refusal(400, type == "wire" ? "Invalid SWIFT/BIC code" : "Invalid routing number");
    if (number.size() < 4)
        return Reply::refusal(400, "Invalid account number");
    Json method{{"type", type}, {"account_number_last4", number.right(4)},
        {"account_holder_name", request.json["accountHolderName"]}};
    method.set(type == "wire" ? "swift_bic" : "routing_number", routing);
    return Reply::ok({{"paymentMethod", added(account, method)}});
}

bool isDefaultValue(const Account& account, const Json& value) {
    if (QStringList{"wallet", "card", "sepa", "ach", "wire"}.contains(value.textOr()))
        return true;
    return std::ranges::any_of(account.paymentMethods,
        [&](const Json& method) { return method["id"].textOr() == value.textOr(); });
}

Reply setDefaults(Account& account, const Request& request) {
    for (const char* key : {"default_payment_product", "default_payment_shipping"}) {
        if (request.json.contains(key) && !isDefaultValue(account, request.json[key]))
            return Reply::refusal(400, "Unknown payment method");
    }
    for (const char* key : {"default_payment_product", "default_payment_shipping"}) {
        if (request.json.contains(key))
            account.paymentDefaults.set(key, request.json[key]);
    }
    return Reply::ok(account.paymentDefaults);
}

Reply topUp(Account& account, const Request& request) {
    const double amount = request.json["amount"].number().value_or(0);
    if (amount < 1 || amount > topUpLimit)
        return Reply::refusal(400, "A top-up is between $1 and $10,000");
    const Json id = request.json["paymentMethodId"];
    const auto card = std::ranges::find_if(account.paymentMethods,
        [&](const Json& method) { return method["id"] == id && method["type"] == "card"; });
    if (card == account.paymentMethods.end())
        return Reply::refusal(404, "Card not found");
    account.walletBalance += amount;
    account.charges << amount;
    const qint64 transactionId = 5000 + account.walletTransactions.size();
    const Json movement{
        {"id", transactionId},
        {"type", "topup"},
        {"amount", amount},
        {"description", QString("Top-up from card •••• %1").arg((*card)["card"]["last4"].textOr())},
        {"created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
    };
    account.walletTransactions.insert(account.walletTransactions.begin(), movement);
    return Reply::ok({{"balance", account.walletBalance}, {"transaction_id", QString::number(transactionId)}});
}

Reply receipt(const Account& account, const QString& transactionId) {
    const auto movement = std::ranges::find_if(account.walletTransactions,
        [&](const Json& record) { return record["id"].textOr() == transactionId; });
    if (movement == account.walletTransactions.end())
        return Reply::json({{"success", false}, {"error", "Receipt not found"}}, 404);
    const QString line = QString("Zelmoro Wallet receipt %1: %2 USD, %3")
                             .arg(transactionId, (*movement)["amount"].textOr(), (*movement)["type"].textOr());
    return pdfReply(line);
}

} // namespace

Reply pdfReply(const QString& line) {
    // Plain ASCII, so that the text needs no escaping beyond its brackets.
    QByteArray text = line.toLatin1();
    text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    const QByteArray content = "BT /F1 14 Tf 72 720 Td (" + text + ") Tj ET";
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R"
        " /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return {.body = pdf, .contentType = "application/pdf"};
}

void addWalletRoutes(Server& server, Marketplace& market) {
    server.route("GET /api/payment-methods", [&market](const Request& request) {
        return Reply::ok({{"paymentMethods", market.signedIn(request).paymentMethods}});
    });

    server.route("POST /api/stripe/payment-methods", [&market](const Request& request) {
        const Json card = request.json["card"];
        return saveCard(market.signedIn(request), card["number"].textOr(), card["exp_month"], card["exp_year"],
            nullptr);
    });

    server.route("POST /api/payment-methods/card", [&market](const Request& request) {
        const Json& body = request.json;
        return saveCard(market.signedIn(request), body["cardNumber"].textOr(), body["expiryMonth"], body["expiryYear"],
            body["cardholderName"]);
    });

    server.route("POST /api/payment-methods/sepa", [&market](const Request& request) {
        Account& account = market.signedIn(request);
        const QString iban = request.json["iban"].textOr();
        if (!isIban(iban))
            return Reply::refusal(400, "Invalid IBAN");
        return Reply::ok({{"paymentMethod",
            added(account,
                {{"type", "sepa"}, {"iban_last4", iban.right(4)},
                    {"account_holder_name", request.json["accountHolderName"]}})}});
    });

    server.route("POST /api/payment-methods/ach",
        [&market](const Request& request) { return saveBankAccount(market.signedIn(request), request); });

    server.route("PUT /api/wallet/defaults",
        [&market](const Request& request) { return setDefaults(market.signedIn(request), request); });

    server.route("POST /api/wallet/topup",
        [&market](const Request& request) { return topUp(market.signedIn(request), request); });

    server.route("GET /api/wallet/receipt/*",
        [&market](const Request& request) { return receipt(market.signedIn(request), request.parameters.value(0)); });
}

} // namespace sandbox
