#include "components/money/charge_doubt_view.h"
#include "components/orders/order_sheet_style.h"
#include "components/payment/card_rules.h"
#include "components/payment/method_fields_view.h"
#include "components/payment/saved_method_view.h"
#include "components/transport/auction_rules.h"
#include "components/transport/transport_sheets.h"
#include "services/design/confirmation_sheet.h"
#include "services/design/digit_grouping.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

View sheetTitleRow(const QString& title, Callback onClose) {
    return Row{
        {.spacing = 12},
        Expanded{Text{title, {.size = 24, .weight = 700}}},
        OrvantaButton::icon(Icon::X, texts().t("close"), std::move(onClose), {.size = 44, .isSecondary = true}),
    };
}

// ---- The assistant's pick

class AiPickSheet final : public SheetWithResult<AiPickChoice> {
public:
    AiPickSheet(std::shared_ptr<const OrderOwner> owner, Json bid) : m_owner(std::move(owner)), m_bid(std::move(bid)) {}

    View build() override {
        // The pick's Accept is the acceptance of a bid: it asks the order's record, as the bids sheet does, since a
        // request on the order may have begun, or been left in doubt, while the assistant chose.
        watch(*m_owner);
        const bool mayAccept = m_owner->mayOffer(Control::AcceptBid);
        const std::optional<View> heldBy = doubtHoldingNotice(m_owner->orderCharges(), Control::AcceptBid);
        const Json score = m_bid["ai_score"];
        const Json rating = m_bid["rating"];
        const Json deliveries = m_bid["total_deliveries"];
        const auto stat = [](Glyph icon, const QString& text, QColor color) {
            return Expanded{Box{{.padding = {8, 12}, .color = withAlpha(color, 0.10), .radius = 14},
                Column{{.spacing = 6, .cross = Cross::Center}, IconView{icon, 20, color},
                    Text{text, {.size = 13, .weight = 700, .color = textColor()},
                        {.maxLines = 1, .align = Qt::AlignHCenter}}}}};
        };
        return Column{
            {.spacing = 16, .padding = {20, 20, 20, 24}},
            Row{
                {.spacing = 12},
                // Drawn in the background colour, which stands out on the text colour in either theme.
                Box{{.width = 48, .height = 48, .align = Qt::AlignCenter, .color = textColor(), .radius = 14},
                    IconView{Icon::Sparkle, 24, backgroundColor()}},
                Expanded{Column{{.spacing = 2}, Text{texts().quiboAiRecommendation(), titleMedium().withWeight(800)},
                    Text{texts().quiboAiBestPriceBestRating(), bodySmall().withColor(hintColor(0.6))}}},
            },
            OrvantaCard{{.padding = 14, .color = withAlpha(textColor(), 0.10)},
                Column{
                    {.spacing = 12},
                    Row{{.spacing = 8}, IconView{Icon::User, 20},
                        Expanded{
                            Text{bidDriverName(m_bid, texts().t("driver")), titleSmall().withWeight(700), oneLine}},
                        when(!score.isNull(),
                            Box{{.padding = {10, 4}, .color = textColor(), .radius = 12},
                                Text{"Score: " + score.textOr(),
                                    {.size = 12, .weight = 800, .color = backgroundColor()}}})},
                    Row{{.spacing = 8},
                        stat(Icon::CurrencyDollar, '$' + parseBidAmount(m_bid["bid_amount"]), textColor()),
                        stat(filled(Icon::Star), rating.isNull() ? QString("–") : rating.textOr(), Style::orange),
                        stat(Icon::ShieldCheck, deliveries.textOr("0") + ' ' + texts().t("deliveries"), textColor())},
                    Text{texts().quiboAiPriceRatingWeight(), bodySmall().withColor(hintColor(0.5))},
                }},
            heldBy.value_or(View{}),
            when(!heldBy,
                OrvantaButton{{.label = texts().t("accept_driver"),
                    .onPressed = enabledIf(mayAccept, action(&AiPickSheet::accept)),
                    .icon = Icon::Check,
                    .isLoading = !mayAccept,
                    .width = fill}}),
            OrvantaButton{{.label = texts().quiboAiViewAllBids(),
                .onPressed = action(&AiPickSheet::viewAll),
                .isSecondary = true,
                .width = fill}},
        };
    }

private:
    void accept() {
        if (m_owner->mayOffer(Control::AcceptBid))
            closeWith(AiPickChoice::Accept);
    }
    void viewAll() { closeWith(AiPickChoice::ViewAll); }

    const std::shared_ptr<const OrderOwner> m_owner;
    const Json m_bid;
};

// ---- Choosing how to pay the shipping

struct OptionRow {
    ShippingPaymentChoice choice;
    QString title;
    QString subtitle;
    Glyph icon;
    QColor accent;
};

/// The face of a saved method as this sheet shows it: "????" for digits that the record left out.
SavedMethodStyle shippingFaceStyle() {
    return {.brand = "card", .last4 = "????", .expMonth = {}, .expYear = {}, .bankLast4 = "????"};
}

class ShippingPaymentSheet final : public SheetWithResult<ShippingPaymentChoice> {
public:
    explicit ShippingPaymentSheet(ShippingPaymentInput input) : m_input(std::move(input)) {
        if (!m_input.methods.cards.empty()) {
            m_choice = ShippingPaymentChoice::SavedMethod;
            m_selectedId = m_input.methods.cards.front().id.textOr();
        }
    }

    View build() override {
        const QString amount = m_input.session->money(m_input.cost);
        const auto& methods = m_input.methods;
        Views faces;
        for (const auto* group : {&methods.cards, &methods.sepa, &methods.ach, &methods.wire}) {
            for (const SavedMethod& method : *group)
                faces.push_back(face(method));
        }
        const auto caption = [](const QString& text) {
            return Padding{
                {2, 8, 0, 0}, Text{text, {.size = 11, .weight = 700, .color = hintColor(0.55), .letterSpacing = 1}}};
        };
        const std::vector<OptionRow> rows = options();
        const auto option = [&](int index) { return optionRow(rows[index]); };
        const bool canPay = m_choice != ShippingPaymentChoice::SavedMethod || !m_selectedId.isEmpty();
        return Column{
            {.spacing = 12, .padding = {18, 18, 18, 18}},
            Row{{.spacing = 12},
                Box{{.width = 44,
                        .height = 44,
                        .align = Qt::AlignCenter,
                        .gradient = {{argb(0xFF42A5F5), argb(0xFF1E88E5)}},
                        .radius = 12},
                    IconView{Icon::Package, 22, Colors::white}},
                Expanded{Column{{.spacing = 2}, Text{texts().payShippingCost(), titleMedium().withWeight(800)},
                    Text{texts().selectAPaymentMethod(), bodySmall().withColor(hintColor(0.6))}}}},
            Expanded{Scroll{Column{
                {.spacing = 10},
                OrvantaCard{{.padding = 14, .color = fillColor(0.05)},
                    Column{{.spacing = 8},
                        Row{Expanded{Text{texts().t("total_amount"), bodyMedium()}},
                            Text{amount, titleLarge().withWeight(800)}},
                        OrvantaDivider{},
                        Row{Expanded{Text{"Incoterm", bodyMedium()}}, Style::badge(m_input.incoterm.toUpper())},
                        Row{Expanded{Text{texts().t("driver"), bodyMedium()}},
                            Text{bidDriverName(m_input.bid, "N/A"), titleSmall()}}}},
                when(!faces.empty(), caption(texts().t("saved_payment_methods"))),
                Column{{.spacing = 12}, faces},
                caption(texts().instantPayment()),
                option(0),
                caption(texts().bankTransfer()),
                option(1),
                option(2),
                option(3),
                caption(texts().paymentTermsB2b()),
                option(4),
                option(5),
            }}},
            OrvantaButton{{.label = payButtonLabel(m_choice, amount),
                .onPressed = enabledIf(canPay, action(&ShippingPaymentSheet::pay)),
                .width = fill}},
            Row{{.spacing = 6, .main = Main::Center}, IconView{Icon::Lock, 14, hintColor(0.5)},
                Text{texts().paymentsSecuredByStripe(), bodySmall().withColor(hintColor(0.5))}},
        };
    }

private:
    static std::vector<OptionRow> options() {
        using enum ShippingPaymentChoice;
        return {
            {Card, texts().creditOrDebitCard(), texts().visaMastercardAmex(), Icon::CreditCard, argb(0xFF42A5F5)},
            {Sepa, texts().t("sepa_direct_debit"), texts().bankAccount13Days(), Icon::Bank, argb(0xFFAB47BC)},
            {Ach, texts().t("ach_direct_debit"), texts().businessDaysLowerFees(), Icon::CurrencyCircleDollar,
                argb(0xFF26A69A)},
            {Wire, texts().t("wire_transfer"), texts().sameOrNextBusinessDay(), Icon::ArrowsLeftRight,
                argb(0xFF7E57C2)},
            {Net30, texts().t("net_30"), texts().payWithin30DaysBusinessOnly(), Icon::Calendar, argb(0xFFFFA726)},
            {Net60, texts().t("net_60"), texts().payWithin60DaysBusinessOnly(), Icon::CalendarPlus, argb(0xFFFB8C00)},
        };
    }

    View optionRow(const OptionRow& row) {
        const QString title = normalizeSheetLabel(row.title);
        const QString subtitle = normalizeSheetLabel(row.subtitle);
        const bool isSelected = m_choice == row.choice;
        return OrvantaCard{{.padding = 0, .color = fillColor(0.04)},
            OrvantaListTile{{
                .title = title,
                .subtitle = subtitle.compare(title, Qt::CaseInsensitive) == 0 ? QString{} : subtitle,
                .leading = Box{{.width = 40,
                                   .height = 40,
                                   .align = Qt::AlignCenter,
                                   .color = withAlpha(row.accent, 0.15),
                                   .radius = 10},
                    IconView{row.icon, 20, row.accent}},
                .trailing = when(isSelected, IconView{filled(Icon::CheckCircle), 22, row.accent}),
                .onTap = action(&ShippingPaymentSheet::choose, row.choice),
                .isSelected = isSelected,
            }}};
    }

    View face(const SavedMethod& method) {
        const QString id = method.id.textOr();
        const bool isSelected = m_choice == ShippingPaymentChoice::SavedMethod && m_selectedId == id;
        return OrvantaCard{{.padding = 0,
                               .onTap = action(&ShippingPaymentSheet::chooseSaved, id),
                               .name = labelOf(method, shippingFaceStyle()).title},
            Stack{
                SavedMethodFace{method, shippingFaceStyle()},
                when(isSelected, Box{{.radius = 18, .border = {withAlpha(Colors::white, 0.6), 2}}}),
                when(isSelected,
                    Positioned{{.top = 44, .right = 14},
                        Box{{.width = 22, .height = 22, .align = Qt::AlignCenter, .color = Colors::white, .radius = 11},
                            IconView{Icon::Check, 14, Colors::black}}}),
            }};
    }

    void choose(ShippingPaymentChoice choice) {
        m_selectedId.clear();
        setState(m_choice, choice);
    }

    void chooseSaved(QString id) {
        m_selectedId = id;
        setState(m_choice, ShippingPaymentChoice::SavedMethod);
    }

    void pay() { closeWith(m_choice); }

    const ShippingPaymentInput m_input;
    ShippingPaymentChoice m_choice = ShippingPaymentChoice::Card;
    QString m_selectedId;
};

// ---- A new card or bank account

/// A field of a new method's form, and whether what was typed into it will do.
struct NewMethodEntry {
    MethodField field;
    std::function<bool(const QString&)> isValid;
};

bool isFilled(const QString& text) {
    return !text.trimmed().isEmpty();
}

/// The fields of each method, in their order, each empty. The values are checked and go nowhere else.
std::vector<NewMethodEntry> entriesOf(ShippingPaymentChoice method) {
    using namespace InputFormatters;
    const auto digits = [](int minimum, int maximum) {
        return [=](const QString& text) {
            const qsizetype count = digitsOf(text).size();
            return count >= minimum && count <= maximum;
        };
    };
    const auto holder = [] {
        return NewMethodEntry{{texts().t("account_holder_name"), {}, Icon::User, TextController{}}, isFilled};
    };
    switch (method) {
    case ShippingPaymentChoice::Card:
        return {
            {{texts().t("card_number"), "1234 5678 9012 3456", Icon::CreditCard, TextController{}, {cardNumber()},
                 Qt::ImhDigitsOnly | Qt::ImhSensitiveData},
                digits(13, 16)},
            {{{}, "MM/YY", {}, TextController{}, {expiryDate(ExpirySlash::WithThirdDigit)},
                 Qt::ImhDigitsOnly | Qt::ImhSensitiveData},
                isValidExpiry},
            {{{}, "123", {}, TextController{}, {limitLength(3)}, Qt::ImhDigitsOnly | Qt::ImhSensitiveData, true},
                digits(3, 3)},
            {{texts().t("cardholder_name_1"), texts().holderSample(), Icon::User, TextController{}}, isFilled},
        };
    case ShippingPaymentChoice::Sepa:
        return {holder(),
            {{texts().t("iban"), "DE89370400440532013000", Icon::Bank, TextController{}, {upperCase()}},
                [](const QString& text) { return QString(text).remove(' ').size() >= 15; }}};
    case ShippingPaymentChoice::Ach:
        return {holder(),
            {{texts().t("routing_number"), "110000000", Icon::Hash, TextController{}, {limitLength(9)},
                 Qt::ImhDigitsOnly},
                digits(9, 9)},
            {{texts().t("account_number"), {}, Icon::Bank, TextController{}, {}, Qt::ImhDigitsOnly}, digits(4, 17)}};
    case ShippingPaymentChoice::Wire:
        return {holder(),
            {{texts().t("swiftbic_code"), "DEUTDEFF", Icon::Barcode, TextController{}, {upperCase()}},
                [](const QString& text) { return text.trimmed().size() == 8 || text.trimmed().size() == 11; }},
            {{texts().t("account_number"), {}, Icon::Bank, TextController{}}, isFilled}};
    default: break;
    }
    return {};
}

QString formTitle(ShippingPaymentChoice method) {
    switch (method) {
    case ShippingPaymentChoice::Sepa: return texts().t("sepa_direct_debit");
    case ShippingPaymentChoice::Ach: return texts().t("ach_bank_transfer");
    case ShippingPaymentChoice::Wire: return texts().t("wire_transfer");
    default: break;
    }
    return texts().cardPayment();
}

class NewMethodSheet final : public SheetWithResult<bool> {
public:
    NewMethodSheet(ShippingPaymentChoice method, QString amount)
        : m_method(method), m_amount(std::move(amount)), m_entries(entriesOf(method)) {}

    View build() override {
        std::vector<MethodField> fields;
        for (const NewMethodEntry& entry : m_entries)
            fields.push_back(entry.field);
        // The card's expiry and security code share one row.
        const auto pairSpacing = m_method == ShippingPaymentChoice::Card ? std::optional{16.0} : std::nullopt;
        return Column{
            {.spacing = 16, .padding = {20, 20, 20, 24}},
            sheetTitleRow(formTitle(m_method), action(&NewMethodSheet::dismiss)),
            Expanded{Scroll{methodFieldsView(fields, pairSpacing)}},
            OrvantaButton{
                {.label = texts().payAmount(m_amount), .onPressed = action(&NewMethodSheet::pay), .width = fill}},
        };
    }

private:
    void pay() {
        for (const NewMethodEntry& entry : m_entries) {
            if (!entry.isValid(entry.field.controller.text()))
                return TopNotification::error(context(), texts().pleaseFillInAllFieldsCorrectly());
        }
        closeWith(true);
    }

    void dismiss() { closeWith(false); }

    const ShippingPaymentChoice m_method;
    const QString m_amount;
    const std::vector<NewMethodEntry> m_entries;
};

} // namespace

Task<std::optional<AiPickChoice>> showAiPick(std::shared_ptr<const OrderOwner> owner, Json bid) {
    auto sheet = std::make_shared<AiPickSheet>(owner, std::move(bid));
    co_return co_await showForOrder(std::move(owner), std::move(sheet));
}

Task<bool> confirmDriver(std::shared_ptr<const OrderOwner> owner, Json bid, QString incoterm) {
    const auto describe = [bid = std::move(bid), incoterm = std::move(incoterm)] {
        return Confirmation{
            .icon = Icon::Package,
            .title = texts().confirmDriverSelection(),
            .message = texts().theSellerWillPayForTheShippingCostsAccordi(),
            .confirmLabel = texts().confirmDriver(),
            .details = Column{{.spacing = 12, .cross = Cross::Center},
                Box{{.padding = {12, 6}, .color = Style::surfaceMuted(), .radius = 20},
                    Row{{.spacing = 8}, IconView{Icon::Gavel, 16},
                        Text{texts().incotermLabel(incoterm.toUpper()), titleSmall()},
                        Style::badge(texts().sellerPays())}},
                OrvantaCard{{.color = fillColor(0.05)},
                    OrvantaListTile{{
                        .title = bidDriverName(bid, "Driver"),
                        .subtitle = texts().shippingCostAmount(parseBidAmount(bid["bid_amount"])),
                        .leading = IconView{Icon::User, 22},
                    }}}},
            .confirmWidth = 2,
        };
    };
    const auto answer = co_await showForOrder(std::move(owner), confirmationSheet(describe));
    co_return answer.value_or(false);
}

Task<std::optional<ShippingPaymentChoice>> choosePayment(std::shared_ptr<const OrderOwner> owner,
    ShippingPaymentInput input) {
    co_return co_await showForOrder(std::move(owner), std::make_shared<ShippingPaymentSheet>(std::move(input)),
        {.maxHeightShare = 0.9});
}

Task<bool> showNewMethodForm(std::shared_ptr<const OrderOwner> owner, ShippingPaymentChoice method, QString amount) {
    const auto answer =
        co_await showForOrder(std::move(owner), std::make_shared<NewMethodSheet>(method, std::move(amount)));
    co_return answer.value_or(false);
}
