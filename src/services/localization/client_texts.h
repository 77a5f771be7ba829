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
QString approvalMayHaveBeenSent();
QString approvalNothingTells();
/// A read of the order shows that a request whose outcome was open was not done.
QString paymentWasNotMade();
QString driverWasNotAccepted();
QString termsWereNotGranted();
QString driverWasNotAsked();
QString orderWasNotSplit();
QString orderWasNotCancelled();
QString sendAgainQuestion();
QString nothingTellsAmount();
QString sendAgain();

// What is said of a sign-in that comes from outside or that this computer cannot keep.
QString signInFromLink();
/// For a sign-in link that no sign-in of this program awaits.
QString linkSignsInAs(const QString& account);
QString signInNotRemembered();
QString storedSignInNotRemoved();

} // namespace ClientTexts
