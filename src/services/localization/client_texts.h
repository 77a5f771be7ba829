#pragma once

#include <QString>

/// Texts of this client that the catalogue of translations/ does not hold, in each of its languages. Like texts(),
/// they follow the language in force.
namespace ClientTexts {

QString paymentReceived();
QString ordersPlaced(qsizetype placed, qsizetype total);
QString retryPlacesTheRest();
QString ordersSaved();
QString approvalRequestNotSent();
QString purchaseIncomplete();
QString retrySendsWhatIsMissing();
QString paymentMayHaveGoneThrough();
QString noAnswerCheckYourAccount();
QString checkoutClosedNoOrder();
QString totalChangedNoOrder();
QString approvalNamesNoBusiness();
QString showPassword();
QString showCode();
QString orderMayHaveBeenPlaced();
QString paymentOrderUnreadable();
/// For an order that carries no payment reference, by which trying again could find it.
QString orderMayHaveBeenPlacedUnfound();
/// The heading of a banner that tells of an order whose creation got no clear answer.
QString orderMayHaveBeenPlacedTitle();

QString restoreChat();
QString copy();
QString invalidApproval();
QString clearQuiboChatExplanation();

// What is said of a request whose outcome is open.
QString topUpMayHaveGoneThrough();
QString walletTellsWhetherItArrived();
QString walletTellsWhetherPaid();
/// What a read of the wallet found of a top-up or a payment from it whose outcome was open.
QString topUpNotMade();
QString walletPaymentNotMade();
QString walletPaymentMade();
QString driverMayHaveBeenAccepted();
QString orderTellsWhetherAccepted();
QString termsMayHaveBeenGranted();
QString orderTellsWhetherOnTerms();
QString driverMayHaveBeenAsked();
QString orderTellsWhetherItHasADriver();
QString splitMayHaveBeenMade();
QString orderTellsWhetherSplit();
QString cancellationMayHaveBeenMade();
QString orderTellsWhetherCancelled();
QString auctionMayHaveStarted();
QString orderTellsWhetherAuctionStarted();
QString driverRequestMayHaveBeenCancelled();
QString orderTellsWhetherDriverRequestCancelled();
QString deliveryServiceMayBeOff();
QString orderTellsWhetherOwnShipping();
QString receiptMayHaveBeenConfirmed();
QString orderTellsWhetherReceived();
QString approvalMayHaveBeenSent();
QString approvalNothingTells();
/// A read of the order shows that a request whose outcome was open was not done.
QString paymentWasNotMade();
QString driverWasNotAccepted();
QString termsWereNotGranted();
QString driverWasNotAsked();
QString orderWasNotSplit();
QString orderWasNotCancelled();
QString auctionWasNotStarted();
QString driverRequestWasNotCancelled();
QString deliveryServiceWasNotTurnedOff();
QString receiptWasNotConfirmed();
QString decisionMayHaveBeenRecorded();
QString groupListTellsWhetherDecided();
QString sendAgainQuestion();
QString nothingTellsAmount();
QString sendAgain();
/// For a road that charges nothing now, taken while a payment of {amount} for the same lines is in doubt.
QString paymentOfAmountMayHaveBeenTaken();
/// Asks before an order of {line} for {amount}, which may exist and carries no reference to look for, is sent again.
QString orderOfLineMayHaveBeenPlaced();

// What is said of a sign-in that comes from outside or that this computer cannot keep.
QString signInFromLink();
/// For a sign-in link that no sign-in of this program awaits.
QString linkSignsInAs(const QString& account);
QString signInNotRemembered();
/// A setting applied for this run that the preferences could not store.
QString settingNotRemembered();
QString storedSignInNotRemoved();

} // namespace ClientTexts
