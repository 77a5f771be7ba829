#include "components/transport/transport_section_view.h"

#include "components/money/charge_doubt_view.h"
#include "components/orders/order_rules.h"
#include "components/orders/order_sheet_style.h"
#include "components/transport/transport_sheets.h"
#include "services/design/digit_grouping.h"
#include "services/design/notice.h"
#include "services/design/orvanta.h"
#include "services/design/orvanta_slider.h"
#include "services/design/orvanta_switch.h"

using namespace OrvantaTheme;
namespace Style = OrderSheetStyle;

namespace {

constexpr QColor signalOrange = argb(0xFFFF9500);
constexpr QColor switchRed = argb(0xFFFF3B30);

QColor ink() {
    return pick(Colors::black, Colors::white);
}

View tintedTile(Glyph icon, QColor accent, double size = 40, double alpha = 0.15) {
    return Box{
        {.width = size, .height = size, .align = Qt::AlignCenter, .color = withAlpha(accent, alpha), .radius = 12},
        IconView{icon, size / 2, accent}};
}

View loadingCard() {
    return OrvantaCard{Padding{{0, 24},
        Column{
            {.spacing = 16, .cross = Cross::Center},
            TilvanaLoadingIndicator{80},
            Text{texts().loadingAuction(), bodySmall().withSize(14), centered},
        }}};
}

View requestBanner() {
    return Box{{.margin = {0, 0, 0, 14},
                   .padding = {18, 14},
                   .color = withAlpha(signalOrange, pick(0.10, 0.16)),
                   .radius = 16,
                   .border = {withAlpha(signalOrange, 0.25)}},
        Row{
            {.spacing = 12},
            Box{{.width = 40,
                    .height = 40,
                    .align = Qt::AlignCenter,
                    .color = withAlpha(signalOrange, 0.18),
                    .radius = 13},
                IconView{filled(Icon::Clock), 20, signalOrange}},
            Expanded{Column{
                {.spacing = 3},
                Text{"Awaiting Driver Response", {.size = 14, .weight = 700, .color = ink()}},
                Text{"Driver request is already active. Auction and Find Driver stay locked until this request is "
                     "resolved.",
                    {.size = 12, .color = withAlpha(ink(), 0.54)}},
            }},
        }};
}

// ---- The start form

View durationChip(const std::shared_ptr<AuctionDraft>& draft, int minutes, bool isLocked) {
    return OrvantaButton{{
        .label = durationChipLabel(minutes),
        .onPressed = enabledIf(!isLocked, draft->action(&AuctionDraft::chooseDuration, minutes)),
        .isSecondary = !draft->isChipSelected(minutes),
        .width = fill,
        .height = 44,
    }};
}

View optionCard(QColor accent, Glyph icon, const QString& title, const QString& subtitle, bool isOn,
    std::function<void(bool)> onChanged, View input = {}) {
    return OrvantaCard{{.padding = 14, .color = fillColor(0.04)},
        Column{
            {.spacing = 16},
            Row{
                {.spacing = 12},
                Box{{.width = 44,
                        .height = 44,
                        .align = Qt::AlignCenter,
                        .color = isOn ? accent : withAlpha(accent, 0.22),
                        .radius = 14,
                        .transition = {250ms}},
                    IconView{icon, 22, backgroundColor()}},
                Expanded{Column{
                    {.spacing = 4},
                    Text{title, {.size = 16, .weight = 600}},
                    Text{subtitle, {.size = 13, .color = hintColor(0.6), .lineHeight = 1.35}},
                }},
                OrvantaSwitch{{.name = title, .value = isOn, .onChanged = std::move(onChanged)}},
            },
            when(isOn, input),
        }};
}

View amountField(const TextController& controller, const QString& hint, bool isLocked) {
    return OrvantaTextField{{
        .controller = controller,
        .hintText = hint,
        .keyboardType = Qt::ImhFormattedNumbersOnly,
        // The amount fills from the right: whatever digit was typed where, it shifts all of them, so the caret goes
        // back to the end, where the next digit enters.
        .inputFormatters = {[](const TextValue&, const TextValue& edited) {
            return TextValue::withCursorAtEnd(formatCurrencyRtl(edited.text));
        }},
        .enabled = !isLocked,
    }};
}

View howToUse() {
    const auto step = [](Glyph icon, const QString& title, const QString& subtitle, QColor color) {
        return OrvantaListTile{{.title = title, .subtitle = subtitle, .leading = IconView{icon, 20, color}}};
    };
    return OrvantaCard{{.color = fillColor(0.04)},
        Column{
            {.spacing = 4},
            Padding{{12, 8, 12, 0}, Text{"How to use auction", titleSmall()}},
            step(Icon::Timer, texts().auctionStepSetDuration(), texts().auctionStepSetDurationSubtitle(), {}),
            step(Icon::SlidersHorizontal, texts().auctionStepOptionalRules(),
                texts().auctionStepOptionalRulesSubtitle(), signalOrange),
            step(Icon::Gavel, texts().auctionStepStartAndChoose(), texts().auctionStepStartAndChooseSubtitle(), {}),
        }};
}

View startForm(const std::shared_ptr<TransportAuction>& auction, bool isLocked) {
    const std::shared_ptr<AuctionDraft>& draft = auction->draft();
    watch(*draft);
    const View header = Row{
        {.spacing = 12},
        Box{{.width = 48, .height = 48, .align = Qt::AlignCenter, .color = ink(), .radius = 18},
            IconView{Icon::Package, 24, backgroundColor()}},
        Expanded{Column{
            {.spacing = 6},
            Text{texts().t("driver_auction"), Style::subSheetTitleStyle()},
            Text{texts().getCompetitiveDeliveryOffers(), bodySmall().withColor(hintColor(0.6))},
        }},
    };
    Views chips;
    for (const int minutes : AuctionDraft::durationChoices)
        chips.push_back(Expanded{durationChip(draft, minutes, isLocked)});
    const View duration = OrvantaCard{{.padding = 14, .color = fillColor(0.04)},
        Column{
            {.spacing = 12},
            Row{{.spacing = 8}, IconView{Icon::Clock, 18}, Text{texts().auctionDuration(), titleSmall()}},
            Row{{.spacing = 12}, chips},
            OrvantaButton{{
                .label = texts().auctionCustomDuration(),
                .onPressed = enabledIf(!isLocked, draft->action(&AuctionDraft::toggleCustomDuration)),
                .icon = draft->useCustomDuration ? Icon::Clock : Icon::PencilSimple,
                .isSecondary = !draft->useCustomDuration,
                .width = fill,
                .height = 44,
            }},
        }};
    const View customDuration = OrvantaCard{{.padding = 14, .color = fillColor(0.04)},
        Column{
            {.spacing = 8},
            Text{texts().customDuration(), titleSmall()},
            OrvantaTextField{{
                .controller = draft->customDuration,
                .hintText = texts().enterMinutes(),
                .keyboardType = Qt::ImhDigitsOnly,
                .inputFormatters = {InputFormatters::digitsOnly(), InputFormatters::limitLength(3)},
                .enabled = !isLocked,
                .onChanged = draft->action(&AuctionDraft::onCustomDurationTyped),
            }},
            Text{texts().range5180Minutes3HoursMax(), bodySmall().withColor(hintColor(0.6))},
        }};
    const auto lockable = [isLocked](std::function<void(bool)> handler) {
        return isLocked ? std::function<void(bool)>{} : handler;
    };
    return Column{
        {.spacing = 12},
        Style::sectionLabel(texts().t("driver_auction")),
        OrvantaCard{{.padding = 16},
            Column{
                {.spacing = 14},
                header,
                howToUse(),
                duration,
                when(draft->useCustomDuration, customDuration),
                optionCard(textColor(), Icon::CurrencyDollar, texts().auctionMaxBidPrice(),
                    texts().auctionMaxBidPriceSubtitle(), draft->isMaxBidEnabled,
                    lockable(draft->action(&AuctionDraft::setMaxBidEnabled)),
                    amountField(draft->maxBid, texts().auctionMaxBidPlaceholder(), isLocked)),
                optionCard(signalOrange, Icon::Lightning, texts().auctionAutoAccept(),
                    texts().auctionAutoAcceptSubtitle(), draft->isAutoAcceptEnabled,
                    lockable(draft->action(&AuctionDraft::setAutoAcceptEnabled)),
                    amountField(draft->autoAccept, texts().auctionAutoAcceptPlaceholder(), isLocked)),
                optionCard(switchRed, Icon::UsersThree, texts().auctionMinBids(), texts().auctionMinBidsSubtitle(),
                    draft->isMinBidsEnabled, lockable(draft->action(&AuctionDraft::setMinBidsEnabled)),
                    OrvantaTextField{{
                        .controller = draft->minBids,
                        .hintText = texts().auctionMinBidsPlaceholder(),
                        .keyboardType = Qt::ImhDigitsOnly,
                        .enabled = !isLocked,
                    }}),
                optionCard(textColor(), Icon::Sparkle, texts().t("quibo_ai_select_best_driver"),
                    texts().quiboAiSubtitle(), draft->isAssistantEnabled,
                    lockable(draft->action(&AuctionDraft::setAssistantEnabled))),
                OrvantaCard{{.color = fillColor(0.04)},
                    OrvantaListTile{{
                        .title = texts().howItWorks(),
                        .subtitle = texts().driversSubmitBidsChooseTheBestOfferAndSave(),
                        .leading = IconView{Icon::Lightbulb, 20},
                    }}},
                OrvantaButton{{
                    .label = texts().startAuction(),
                    .onPressed = enabledIf(!isLocked && !auction->isBusy() && auction->mayOffer(Control::StartAuction),
                        auction->action(&TransportAuction::start)),
                    .icon = Icon::Play,
                    .isLoading = auction->isBusy(),
                    .width = fill,
                }},
            }},
    };
}

View ownShippingCard(const std::shared_ptr<TransportAuction>& auction, bool isLocked) {
    return OrvantaCard{{.color = pick(withAlpha(Colors::black, 0.02), withAlpha(Colors::white, 0.03))},
        Column{
            {.spacing = 4},
            OrvantaListTile{{
                .title = texts().arrangeOwnShipping(),
                .subtitle = texts().arrangeOwnShippingSubtitle(),
                .leading = Style::iconBox(Icon::ArrowsLeftRight, 38),
            }},
            Align{Qt::AlignRight,
                Padding{{0, 0, 12, 8},
                    OrvantaButton{{
                        .label = texts().disable(),
                        .onPressed = enabledIf(!isLocked && !auction->isArrangingOwnShipping()
                                && auction->mayOffer(Control::OwnShipping),
                            auction->action(&TransportAuction::disableDeliveryService)),
                        .isLoading = auction->isArrangingOwnShipping(),
                        .isDestructive = true,
                        .width = 110,
                        .height = 36,
                    }}}},
        }};
}

View modeSelector(const std::shared_ptr<TransportAuction>& auction, const Callback& onFindDriverChosen) {
    return Column{
        Style::sectionLabel(texts().t("delivery_information_1")),
        OrvantaCard{OrvantaSlider{{
            .options = {texts().t("driver_auction"), texts().t("find_driver")},
            .selectedIndex = auction->mode() == TransportAuction::Mode::Auction ? 0 : 1,
            .onChanged =
                [weak = std::weak_ptr(auction), onFindDriverChosen](int index) {
                    const auto self = weak.lock();
                    if (!self)
                        return;
                    self->setMode(index == 0 ? TransportAuction::Mode::Auction : TransportAuction::Mode::FindDriver);
                    if (index != 0 && onFindDriverChosen)
                        onFindDriverChosen();
                },
        }}},
    };
}

View noAuction(const TransportSectionInput& input) {
    const auto& auction = input.auction;
    const bool isLocked = auction->isLocked();
    // The driver search is offered only where it has arrived, so that its half of the selector is never dead.
    const bool offersSearch = static_cast<bool>(input.findDriverPanel);
    const bool showsSearch = offersSearch && auction->mode() == TransportAuction::Mode::FindDriver;
    // A request on the order whose outcome is open holds the start and the own shipping alike: told once, above them.
    // Invariant: a doubt's notice keeps its Refresh live, also above a transport locked beneath a driver's request.
    std::optional<View> held = doubtHoldingNotice(auction->orderCharges(), Control::StartAuction);
    const View column = Column{
        {.spacing = 16},
        when(offersSearch, modeSelector(auction, input.onFindDriverChosen)),
        showsSearch ? input.findDriverPanel() : startForm(auction, isLocked),
        ownShippingCard(auction, isLocked),
    };
    return Column{
        when(isLocked, requestBanner()),
        held ? View{Padding{{0, 0, 0, 16}, std::move(*held)}} : View{},
        isLocked ? View{Transform{{.opacity = 0.35}, Box{{.isEnabled = false}, column}}} : column,
    };
}

// ---- An auction

View activeView(const std::shared_ptr<TransportAuction>& auction, const QDateTime& now) {
    const Json& record = auction->auction();
    const bool isEnded = hasEnded(record, now);
    const QColor accent = isEnded ? Style::orange : textColor();
    const qsizetype bidCount = auction->bids().size();
    const QString bidsLabel = bidCount == 0 ? texts().waitingForDrivers()
        : bidCount == 1                     ? texts().viewDriverSingular(1)
                                            : texts().viewDriversPlural(bidCount);
    const bool offersPick = auction->draft()->isAssistantEnabled && bidCount > 0;
    // An acceptance under way shows here wherever it was started, and nothing starts another meanwhile.
    const bool isAccepting = auction->shipping()->isCharging();
    return OrvantaCard{{.padding = 16, .color = withAlpha(accent, 0.06)},
        Column{
            {.spacing = 10},
            Row{
                {.spacing = 12},
                tintedTile(isEnded ? filled(Icon::XCircle) : Icon::Clock, accent, 40),
                Expanded{Column{
                    {.spacing = 2},
                    Text{isEnded ? texts().auctionEnded() : texts().t("driver_auction"),
                        {.size = 12, .weight = 500, .color = hintColor(0.6)}},
                    Text{isEnded ? texts().selectADriver() : countdownText(record, now),
                        {.size = 22, .weight = 700, .color = accent, .letterSpacing = -0.5}},
                }},
                OrvantaButton::icon(Icon::ArrowClockwise, texts().t("refresh"),
                    auction->action(&TransportAuction::load), {.size = 36, .isSecondary = true}),
            },
            OrvantaDivider{},
            OrvantaButton{{
                .label = bidsLabel,
                .onPressed = enabledIf(!isAccepting,
                    [weak = std::weak_ptr(auction)] {
                        if (const auto self = weak.lock())
                            openBidsSheet(self);
                    }),
                .icon = Icon::UsersThree,
                .isLoading = isAccepting,
                .width = fill,
            }},
            // An acceptance or a charge without an answer, in its own words, and beside the bids once they are
            // offered again, until the buyer acts.
            moneyDoubtNotice(auction->orderCharges(), Money::Shipping),
            // Nor is the driver request ended beneath an acceptance under way or in doubt, or any other request on
            // the order; a doubt of another money than the shipping, told above, is told here.
            doubtHoldingNotice(auction->orderCharges(), Control::CancelDriverRequest, Money::Shipping).value_or(View{}),
            OrvantaButton{{
                .label = "Cancel driver request",
                .onPressed = enabledIf(!auction->isBusy() && auction->mayOffer(Control::CancelDriverRequest),
                    auction->action(&TransportAuction::cancel)),
                .isLoading = auction->isBusy(),
                .isSecondary = true,
                .width = fill,
            }},
            when(offersPick,
                OrvantaButton{{
                    .label = auction->isPicking() ? texts().quiboAiAnalysing() : texts().quiboAiSelectBestDriver(),
                    .onPressed = enabledIf(!auction->isPicking() && auction->mayAccept(),
                        auction->action(&TransportAuction::pickBest)),
                    .icon = Icon::Sparkle,
                    .isLoading = auction->isPicking(),
                    .width = fill,
                }}),
        }};
}

View completedView(const TransportSectionInput& input) {
    const auto& auction = input.auction;
    const Json& order = auction->order();
    const bool isCompleted = statusOf(order) == "completed";
    const bool isConfirmed = isDriverConfirmed(order, auction->isDirectRequested());
    const QColor accent = isConfirmed ? textColor() : signalOrange;
    const auto chosen =
        auction->bids().empty() ? std::nullopt : bidWithId(auction->bids(), chosenBidId(auction->auction()));
    const QString driver = chosen ? (*chosen)["driver_username"].textOr() : QString{};
    QStringList details;
    if (chosen) {
        details << '$' + QString::number(parseNumericValue((*chosen)["bid_amount"]), 'f', 2)
                << "⭐ "
                + QString::number(parseNumericValue((*chosen)["rating"].orElse((*chosen)["avg_rating"])), 'f', 1);
    }
    const View driverRow = driver.isEmpty()
        ? View{Text{texts().aDriverHasBeenAssignedToYourOrder(),
              {.size = 14, .color = pick(argb(0xFF757575), argb(0xFFBDBDBD))}, centered}}
        : View{OrvantaCard{{.color = fillColor(0.05)},
              OrvantaListTile{{
                  .title = driver,
                  .subtitle = details.join("  ·  "),
                  .leading = tintedTile(Icon::Truck, accent, 38),
              }}}};
    return Column{
        {.spacing = 10},
        OrvantaCard{{.padding = 18, .color = pick(withAlpha(Colors::black, 0.03), withAlpha(Colors::white, 0.04))},
            Column{
                {.spacing = 4, .cross = Cross::Center},
                Box{{.width = 56,
                        .height = 56,
                        .align = Qt::AlignCenter,
                        .color = withAlpha(accent, pick(0.14, 0.22)),
                        .radius = 18},
                    IconView{filled(isConfirmed ? Icon::CheckCircle : Icon::Clock), 28, accent}},
                Gap{6},
                Text{isConfirmed ? texts().driverSelected() : QString("Driver request sent"),
                    {.size = 17, .weight = 700}, centered},
                Text{isConfirmed ? QString("Driver assignment is active for this order")
                                 : QString("Awaiting confirmation from the selected driver"),
                    {.size = 12, .color = hintColor(0.6)}, centered},
                Gap{10},
                driverRow,
            }},
        buildShippingStatusCard(auction->shipping(), order),
        when(!isCompleted && hasAssignedDriver(order), input.liveLocation),
    };
}

View expiredView(const std::shared_ptr<TransportAuction>& auction) {
    return Column{
        {.spacing = 8},
        OrvantaCard{{.padding = 14, .color = withAlpha(Style::orange, 0.06)},
            Column{
                {.spacing = 10},
                OrvantaListTile{{
                    .title = texts().auctionExpired(),
                    .subtitle = texts().noDriverWasSelected(),
                    .leading = tintedTile(Icon::Clock, Style::orange, 40),
                }},
                OrvantaDivider{},
                Row{
                    {.spacing = 10, .cross = Cross::Start},
                    IconView{Icon::Info, 18, hintColor(0.6)},
                    Expanded{Text{texts().theAuctionEndedWithoutAnyDriverBeingAssigne(), bodySmall()}},
                },
                doubtHoldingNotice(auction->orderCharges(), Control::CancelDriverRequest).value_or(View{}),
                OrvantaButton{{
                    .label = texts().startNewAuction(),
                    .onPressed = enabledIf(!auction->isBusy() && auction->mayOffer(Control::CancelDriverRequest),
                        auction->action(&TransportAuction::reset)),
                    .icon = Icon::ArrowClockwise,
                    .isLoading = auction->isBusy(),
                    .width = fill,
                }},
            }},
        ownShippingCard(auction, false),
    };
}

} // namespace

View buildTransportSectionView(const TransportSectionInput& input) {
    switch (input.auction->viewKind(input.now)) {
    case AuctionViewKind::Loading: return loadingCard();
    case AuctionViewKind::Start: return noAuction(input);
    case AuctionViewKind::Active: return activeView(input.auction, input.now);
    case AuctionViewKind::Completed: return completedView(input);
    case AuctionViewKind::Expired: break;
    }
    return expiredView(input.auction);
}

View buildShippingStatusCard(const std::shared_ptr<ShippingCharge>& charge, const Json& order) {
    if (!charge || charge->status().value_or(QString{}).isEmpty())
        return {};
    const ShippingStatusCard card = shippingStatusCard(
        {
            .status = charge->status().value_or(QString{}),
            .cost = charge->cost(),
            .incoterm = charge->incoterm().value_or(QString{}),
            .paymentType = charge->paymentType().value_or(QString{}),
            .dueDate = charge->dueDate().value_or(QString{}),
        },
        order, ApiService::currentUsername().value_or(QString{}));
    // A charge under way shows here wherever it was started; one that may have gone through is not offered again, and
    // once the order read again still owes it, what was said of it stays beside the button until the buyer pays.
    const bool isInDoubt = card.offersPayment && charge->isChargeInDoubt();
    const bool wasInDoubt =
        card.offersPayment && !isInDoubt && charge->orderCharges()->doubtOf(Money::Shipping) == RequestKind::Payment;
    // Any other request on the order holds the payment too: one in doubt is told in its place, in its own words.
    std::optional<View> held = card.offersPayment
        ? doubtHoldingNotice(charge->orderCharges(), Control::PayShipping, Money::Shipping)
        : std::nullopt;
    const bool mayPay = charge->mayOffer(Control::PayShipping);
    const View pay = OrvantaButton{{
        .label = card.payLabel,
        .onPressed = enabledIf(mayPay,
            [weak = std::weak_ptr(charge)] {
                if (const auto self = weak.lock())
                    self->spawn(payShippingLater(self));
            }),
        .isLoading = charge->showsBusy(Control::PayShipping),
        .height = 36,
    }};
    return OrvantaCard{{.color = withAlpha(textColor(), 0.08)},
        Column{
            {.spacing = 10},
            OrvantaListTile{{
                .title = card.title,
                .subtitle = card.subtitle,
                .leading = Box{{.width = 38,
                                   .height = 38,
                                   .align = Qt::AlignCenter,
                                   .color = withAlpha(textColor(), 0.13),
                                   .radius = 10},
                    IconView{card.icon, 18, textColor()}},
                .trailing = when(card.offersPayment && !isInDoubt && !held, pay),
            }},
            isInDoubt || wasInDoubt ? moneyDoubtNotice(charge->orderCharges(), Money::Shipping) : View{},
            held ? std::move(*held) : View{},
        }};
}
