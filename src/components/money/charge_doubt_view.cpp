#include "components/money/charge_doubt_view.h"

#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/top_notification.h"
#include "services/localization/app_localizations.h"
#include "services/localization/client_texts.h"

DoubtWords doubtWordsOf(RequestKind kind) {
    using namespace ClientTexts;
    switch (kind) {
    case RequestKind::Payment: return {paymentMayHaveGoneThrough(), noAnswerCheckYourAccount()};
    case RequestKind::TopUp: return {topUpMayHaveGoneThrough(), walletTellsWhetherItArrived()};
    case RequestKind::WalletPayment: return {paymentMayHaveGoneThrough(), walletTellsWhetherPaid()};
    case RequestKind::Acceptance: return {driverMayHaveBeenAccepted(), orderTellsWhetherAccepted()};
    case RequestKind::Terms: return {termsMayHaveBeenGranted(), orderTellsWhetherOnTerms()};
    case RequestKind::DriverRequest: return {driverMayHaveBeenAsked(), orderTellsWhetherItHasADriver()};
    case RequestKind::Split: return {splitMayHaveBeenMade(), orderTellsWhetherSplit()};
    case RequestKind::Cancellation: return {cancellationMayHaveBeenMade(), orderTellsWhetherCancelled()};
    case RequestKind::ApprovalRequest: return {approvalMayHaveBeenSent(), approvalNothingTells()};
    case RequestKind::Decision: return {decisionMayHaveBeenRecorded(), groupListTellsWhetherDecided()};
    case RequestKind::AuctionStart: return {auctionMayHaveStarted(), orderTellsWhetherAuctionStarted()};
    case RequestKind::CancelDriverRequest:
    case RequestKind::AuctionReset:
        return {driverRequestMayHaveBeenCancelled(), orderTellsWhetherDriverRequestCancelled()};
    case RequestKind::OwnShipping: return {deliveryServiceMayBeOff(), orderTellsWhetherOwnShipping()};
    case RequestKind::Receipt: return {receiptMayHaveBeenConfirmed(), orderTellsWhetherReceived()};
    }
    return {};
}

namespace {

/// Asks the sheet that shows the subject to read it again.
View refreshButton(const std::shared_ptr<OrderCharges>& charges) {
    return Padding{{0, 6, 0, 0},
        Align{Qt::AlignLeft,
            OrvantaButton{{
                .label = texts().refresh(),
                .onPressed =
                    [weak = std::weak_ptr(charges)] {
                        if (const auto held = weak.lock())
                            held->askForRead();
                    },
                .icon = Icon::ArrowClockwise,
                .isSecondary = true,
                .height = 36,
            }}}};
}

} // namespace

View chargeInDoubtNotice(const std::shared_ptr<OrderCharges>& charges, RequestKind kind) {
    const DoubtWords words = doubtWordsOf(kind);
    return OrvantaNotice{{
        .icon = filled(Icon::Warning),
        .title = words.title,
        .text = words.text,
        .tone = Tones::amber,
        .footer = refreshButton(charges),
    }};
}

namespace {

/// The sheet being built, if it tells each doubt once.
thread_local DoubtsOnSheet* sheetBeingBuilt = nullptr;

} // namespace

DoubtsOnSheet::DoubtsOnSheet(Told told) : m_told(std::move(told)), m_outer(std::exchange(sheetBeingBuilt, this)) {}

DoubtsOnSheet::Told DoubtsOnSheet::toldSoFar() {
    return sheetBeingBuilt ? sheetBeingBuilt->m_told : Told{};
}

DoubtsOnSheet::~DoubtsOnSheet() {
    sheetBeingBuilt = m_outer;
}

void DoubtsOnSheet::tell(const OrderCharges& charges, Money money) {
    if (sheetBeingBuilt && !isTold(charges, money))
        sheetBeingBuilt->m_told.emplace_back(&charges, money);
}

bool DoubtsOnSheet::isTold(const OrderCharges& charges, Money money) {
    return sheetBeingBuilt
        && std::ranges::find(sheetBeingBuilt->m_told, std::pair{&charges, money}) != sheetBeingBuilt->m_told.end();
}

std::optional<Money> moneyHolding(const OrderCharges& charges, Control control, std::optional<Money> own) {
    constexpr Money monies[] = {Money::WaitingCharges, Money::Shipping, Money::Standing, Money::Balance};
    // Invariant: a control is never held by a doubt with no word of it on the sheet, and no sheet tells a doubt
    // twice. A doubt of `own` is told by the control's own section; a failed read by none.
    for (const Money money : monies) {
        if (money != own && !DoubtsOnSheet::isTold(charges, money) && holds(money, control) && charges.isInDoubt(money))
            return money;
    }
    for (const Money money : monies) {
        if (!DoubtsOnSheet::isTold(charges, money) && holds(money, control) && charges.isUnread(money))
            return money;
    }
    return std::nullopt;
}

std::optional<View> doubtHoldingNotice(const std::shared_ptr<OrderCharges>& charges, Control control,
    std::optional<Money> own) {
    const auto money = moneyHolding(*charges, control, own);
    if (!money)
        return std::nullopt;
    if (!charges->isUnread(*money))
        return chargeInDoubtNotice(charges, *money, RequestKind::Payment);
    DoubtsOnSheet::tell(*charges, *money);
    return OrvantaNotice{{
        .icon = filled(Icon::Warning),
        .title = texts().errorLoadingData(),
        .tone = Tones::amber,
        .footer = refreshButton(charges),
    }};
}

std::optional<RequestKind> doubtToTell(const OrderCharges& charges, Money money) {
    if (const auto kind = charges.doubtOf(money))
        return kind;
    return charges.isInDoubt(money) ? std::optional{RequestKind::Payment} : std::nullopt;
}

View moneyDoubtNotice(const std::shared_ptr<OrderCharges>& charges, Money money) {
    // Invariant: once the wallet's movements have told, its doubt is told as what they showed, never as a doubt.
    if (money == Money::Balance && !charges->isInDoubt(money))
        return walletFindingNotice(charges);
    const auto kind = doubtToTell(*charges, money);
    if (!kind)
        return {};
    DoubtsOnSheet::tell(*charges, money);
    return chargeInDoubtNotice(charges, *kind);
}

View walletFindingNotice(const std::shared_ptr<OrderCharges>& wallet, std::optional<quint64> payer) {
    const auto& finding = wallet->settledDoubt();
    if (!finding || wallet->isInDoubt(Money::Balance))
        return {};
    const bool isTopUp = finding->kind == WalletMove::Kind::TopUp;
    if (!isTopUp && payer && *payer != finding->payer)
        return {};
    if (finding->isDone) {
        return OrvantaNotice{{
            .icon = filled(Icon::CheckCircle),
            .text = isTopUp ? texts().topUpSuccess() : ClientTexts::walletPaymentMade(),
            .tone = Tones::green,
        }};
    }
    return OrvantaNotice{{
        .icon = filled(Icon::Info),
        .text = isTopUp ? ClientTexts::topUpNotMade() : ClientTexts::walletPaymentNotMade(),
        .tone = Tones::blue,
    }};
}

void withdrawDoubtBanners(const OrderCharges& charges) {
    bool isNamed = false;
    for (const Money money : {Money::WaitingCharges, Money::Shipping, Money::Standing, Money::Balance}) {
        if (const auto kind = charges.doubtOf(money)) {
            TopNotification::withdraw(doubtWordsOf(*kind).title);
            isNamed = true;
        }
    }
    // A road that names no kind tells of its doubt as of a payment's.
    if (!isNamed)
        TopNotification::withdraw(ClientTexts::paymentMayHaveGoneThrough());
}

View chargeInDoubtNotice(const std::shared_ptr<OrderCharges>& charges, Money money, RequestKind otherwise) {
    DoubtsOnSheet::tell(*charges, money);
    return chargeInDoubtNotice(charges, charges->doubtOf(money).value_or(otherwise));
}

void leaveChargeInDoubt(const ChargeClaim& claim, OrderCharges::Record record, const Context& where, RequestKind kind) {
    claim.charges()->leaveInDoubt(claim.money(), record, kind);
    if (claim.isOfSignedInAccount())
        TopNotification::show(where, doubtWordsOf(kind).title, NotificationType::Warning);
}

void tellDone(const ChargeClaim& claim, const Context& where, const QString& message) {
    if (claim.isOfSignedInAccount())
        TopNotification::success(where, message);
}

void tellRefused(const ChargeClaim& claim, const Context& where, const QString& message, std::optional<QString> title) {
    if (claim.isOfSignedInAccount())
        TopNotification::error(where, message, std::move(title));
}

void tellInDoubt(const ChargeClaim& claim, const Context& where, RequestKind kind) {
    if (!claim.isOfSignedInAccount())
        return;
    const DoubtWords words = doubtWordsOf(kind);
    TopNotification::show(where, words.text, NotificationType::Warning, words.title);
}

void tellWalletSettled(const std::vector<OrderCharges::WalletSettled>& settled, const Context& where,
    const std::function<QString(double)>& dollars) {
    for (const OrderCharges::WalletSettled& request : settled) {
        const bool isTopUp = request.kind == WalletMove::Kind::TopUp;
        TopNotification::withdraw(isTopUp ? ClientTexts::topUpMayHaveGoneThrough()
                                          : ClientTexts::paymentMayHaveGoneThrough());
        if (request.isDone && isTopUp)
            TopNotification::success(where, texts().topUpSuccess() + " +" + dollars(request.amount));
        else if (request.isDone)
            TopNotification::success(where, ClientTexts::walletPaymentMade());
        else if (request.wasDoubt)
            TopNotification::show(where, isTopUp ? ClientTexts::topUpNotMade() : ClientTexts::walletPaymentNotMade(),
                NotificationType::Info);
    }
}
