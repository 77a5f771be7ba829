#pragma once

#include "components/money/order_charges.h"

/// A request that moves money or changes an order, as the buyer hears of its outcome: the words fit what it does.
enum class RequestKind {
    /// A charge of an order's money or of a card: waiting charges, shipping, the checkout's payment intent.
    Payment,
    TopUp,
    /// The checkout's payment from the wallet, which the wallet tells of.
    WalletPayment,
    /// The acceptance of a bid that charges nothing at once, or whose shipping is on terms.
    Acceptance,
    /// Putting the shipping on payment terms.
    Terms,
    /// A direct request to a driver that charges nothing at once.
    DriverRequest,
    Split,
    Cancellation,
    ApprovalRequest,
    /// A group owner's approval or rejection of a member's purchase.
    Decision,
    /// The start of a transport auction: the order and its auction tell.
    AuctionStart,
    /// The end of an order's auction or driver request.
    CancelDriverRequest,
    /// The reset of an auction that ended without a driver: the same request as the end of one under way.
    AuctionReset,
    /// The order given back to buyer and seller, who arrange its shipping themselves.
    OwnShipping,
    /// The buyer's confirmation that the goods arrived.
    Receipt,
};

/// What is said of a request of that kind whose outcome is open: a title that says what may have happened, and what
/// tells (or that nothing does).
struct DoubtWords {
    QString title;
    QString text;
};
DoubtWords doubtWordsOf(RequestKind kind);

/// Stands where a request was offered while its outcome is open, and stays until a read of its subject shows what
/// became of it. Its button asks the sheet that shows the subject for that read.
View chargeInDoubtNotice(const std::shared_ptr<OrderCharges>& charges, RequestKind kind = RequestKind::Payment);
/// The same, in the words of the request that left the money in doubt, or else of `otherwise`.
View chargeInDoubtNotice(const std::shared_ptr<OrderCharges>& charges, Money money, RequestKind otherwise);

/// The notice of a request in doubt that holds the control (`OrderCharges::doubtHolding`), in that request's words,
/// with its Refresh, to stand in the control's place: a control is never a bare disabled button while a doubt holds it.
/// Nothing while no doubt holds it, nor while only a doubt of `own` does, whose notice the control's own section tells,
/// nor one that the sheet being built tells elsewhere (`DoubtsOnSheet`). Held by a request that was done and whose read
/// has failed (`OrderCharges::isUnread`), it says that the subject could not be read, with Refresh.
std::optional<View> doubtHoldingNotice(const std::shared_ptr<OrderCharges>& charges, Control control,
    std::optional<Money> own = {});
/// The money whose doubt or failed read `doubtHoldingNotice` tells of, without building the notice.
std::optional<Money> moneyHolding(const OrderCharges& charges, Control control, std::optional<Money> own = {});

/// A sheet that shows many controls of one subject, each held by the same doubt, tells that doubt once: while it is
/// built, the notice of each doubt stands in the first place that tells it, or in the section of its own request where
/// the sheet says that section is shown (that section tells it, wherever it stands), and a control elsewhere that it
/// holds stands held without the notice a second time. Outside such a build every place tells what holds it.
class DoubtsOnSheet {
public:
    using Told = std::vector<std::pair<const OrderCharges*, Money>>;

    DoubtsOnSheet() : DoubtsOnSheet(Told{}) {}
    /// A piece of the sheet that is built on its own, later (a `Builder`), goes on from what the sheet had told when
    /// it was described.
    explicit DoubtsOnSheet(Told told);
    ~DoubtsOnSheet();
    static Told toldSoFar();
    DoubtsOnSheet(const DoubtsOnSheet&) = delete;
    DoubtsOnSheet& operator=(const DoubtsOnSheet&) = delete;

    /// The sheet tells the doubt of the subject's money, here or in a section of its own built later.
    static void tell(const OrderCharges& charges, Money money);
    static bool isTold(const OrderCharges& charges, Money money);

private:
    Told m_told;
    DoubtsOnSheet* const m_outer;
};

/// What is to be told of the money's last request whose outcome was left open, if anything: its kind while the doubt
/// stands, and after a read settled it until the buyer acts again. A doubt that names no kind is told as a payment's.
std::optional<RequestKind> doubtToTell(const OrderCharges& charges, Money money);
/// The notice of what `doubtToTell` gives, or nothing. Of the wallet, once a read has settled its doubt, what the read
/// found (`walletFindingNotice`) in place of the doubt's words.
View moneyDoubtNotice(const std::shared_ptr<OrderCharges>& charges, Money money);
/// What the read that settled the wallet's last doubt found of its request, in the words of a finished answer (done, or
/// not done), beside the control offered again until the buyer acts; nothing while the doubt stands. For a purchase
/// (`payer`), nothing of another purchase's payment.
View walletFindingNotice(const std::shared_ptr<OrderCharges>& wallet, std::optional<quint64> payer = {});
/// A read has settled a doubt of the subject: what it shows replaces the banner that told of it.
void withdrawDoubtBanners(const OrderCharges& charges);

/// The claim's request ended in doubt. Sending it again could do it twice, so every sheet of the subject holds the
/// money until the subject, read again, tells; the record is that of the account that took the claim, and only that
/// account hears of it.
void leaveChargeInDoubt(const ChargeClaim& claim, OrderCharges::Record record, const Context& where,
    RequestKind kind = RequestKind::Payment);
/// Tells what a read of the wallet found of the requests that it settled, in the words of a finished answer for one
/// that was done (a top-up's success, with its amount written by `dollars`), and that one that was left open was not
/// done. A refusal that the wallet confirms has been told already. Only for the wallet's own account's read.
void tellWalletSettled(const std::vector<OrderCharges::WalletSettled>& settled, const Context& where,
    const std::function<QString(double)>& dollars);
/// Tells of a request's outcome, to the account that took the claim only: another account signed in since hears
/// nothing of it.
void tellDone(const ChargeClaim& claim, const Context& where, const QString& message);
void tellRefused(const ChargeClaim& claim, const Context& where, const QString& message,
    std::optional<QString> title = {});
/// The request's outcome is open and the subject, read again, could not settle it: its words, under its title, to the
/// account that took the claim only.
void tellInDoubt(const ChargeClaim& claim, const Context& where, RequestKind kind);
