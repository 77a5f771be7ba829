#include "components/money/charge_doubt_view.h"

#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/top_notification.h"
#include "services/localization/client_texts.h"

DoubtWords doubtWordsOf(RequestKind kind) {
    using namespace ClientTexts;
    switch (kind) {
    case RequestKind::Payment: return {paymentMayHaveGoneThrough(), noAnswerCheckYourAccount()};
    case RequestKind::TopUp: return {topUpMayHaveGoneThrough(), walletTellsWhetherItArrived()};
    case RequestKind::Acceptance: return {driverMayHaveBeenAccepted(), orderTellsWhetherAccepted()};
    case RequestKind::Terms: return {termsMayHaveBeenGranted(), orderTellsWhetherOnTerms()};
    case RequestKind::DriverRequest: return {driverMayHaveBeenAsked(), orderTellsWhetherItHasADriver()};
    case RequestKind::Split: return {splitMayHaveBeenMade(), orderTellsWhetherSplit()};
    case RequestKind::Cancellation: return {cancellationMayHaveBeenMade(), orderTellsWhetherCancelled()};
    case RequestKind::ApprovalRequest: return {approvalMayHaveBeenSent(), approvalNothingTells()};
    }
    return {};
}

View chargeInDoubtNotice(const std::shared_ptr<OrderCharges>& charges, RequestKind kind) {
    const DoubtWords words = doubtWordsOf(kind);
    return OrvantaNotice{{
        .icon = filled(Icon::Warning),
        .title = words.title,
        .text = words.text,
        .tone = Tones::amber,
        .footer = Padding{{0, 6, 0, 0},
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
                }}}},
    }};
}

std::optional<View> noticeHolding(const std::shared_ptr<OrderCharges>& charges, Control control,
    std::optional<Money> own) {
    std::optional<Money> holding = charges->doubtHolding(control);
    // The control's own doubt is told by its section; another that holds it too is told here.
    if (holding && holding == own) {
        holding.reset();
        for (const Money money : {Money::WaitingCharges, Money::Shipping, Money::Standing, Money::Balance}) {
            if (money != own && holds(money, control) && charges->isInDoubt(money)) {
                holding = money;
                break;
            }
        }
    }
    if (!holding)
        return std::nullopt;
    return chargeInDoubtNotice(charges, *holding, RequestKind::Payment);
}

std::optional<RequestKind> doubtToTell(const OrderCharges& charges, Money money) {
    if (const auto kind = charges.doubtOf(money))
        return kind;
    return charges.isInDoubt(money) ? std::optional{RequestKind::Payment} : std::nullopt;
}

View moneyDoubtNotice(const std::shared_ptr<OrderCharges>& charges, Money money) {
    const auto kind = doubtToTell(*charges, money);
    return kind ? chargeInDoubtNotice(charges, *kind) : View{};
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
