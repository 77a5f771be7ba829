#include "components/orders/coordinate_rules.h"
#include "components/orders/payment_rules.h"

#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

const QDateTime now = QDateTime::fromString("2026-03-18T08:00:00", Qt::ISODate);

QString hoursFromNow(double hours) {
    return now.addSecs(qRound64(hours * 3600)).toString(Qt::ISODate);
}

} // namespace

TEST(PaymentRules, BankDetailsDecideHowAnOrderIsPaid) {
    EXPECT_EQ(actualPaymentType({{"payment_method_type", "sepa"}, {"ach_details", Json::object()}}), "ach");
    EXPECT_EQ(paymentMethodName(actualPaymentType({{"payment_method_type", "us_bank_account"}})), "ACH Bank Transfer");
    EXPECT_EQ(paymentMethodName("saved_card"), "SAVED CARD");
    EXPECT_EQ(paymentMethodName("approval_request"), "APPROVAL REQUEST");
    EXPECT_EQ(paymentMethodName(""), "");
    EXPECT_EQ(transferKindOf({{"ach_details", Json::object()}, {"wire_details", Json::object()}}), TransferKind::Ach);
    EXPECT_EQ(transferKindOf({{"payment_method_type", "us_bank_account"}}), TransferKind::Sepa);
}

TEST(PaymentRules, AMissingAccountValueIsShownButNotCopied) {
    const auto rows = transferRows({{"payment_method_type", "ach"}}, TransferKind::Ach);
    ASSERT_EQ(rows.size(), 3u) << "No holder row without a holder";
    EXPECT_EQ(rows[0].value, "US Bank Account");
    EXPECT_EQ(rows[1].value, "Not available");
    EXPECT_FALSE(isCopyableValue(rows[1].value));
    const auto wire =
        transferRows({{"wire_details", Json{{"bank_name", ""}, {"account_holder", "A"}}}}, TransferKind::Wire);
    EXPECT_EQ(wire[0].value, "International Wire");
    const auto sepa = transferRows({{"payment_method_type", "card"}}, TransferKind::Sepa);
    ASSERT_EQ(sepa.size(), 1u);
    EXPECT_EQ(sepa[0].value, "IBAN not available");
}

TEST(PaymentRules, TermsComeAsAMapOrItsTextAndAnApprovedBusinessIsAccepted) {
    const Json terms{{"term_days", 60}, {"business_info", Json{{"verification_status", "APPROVED"}}}};
    EXPECT_EQ(paymentTermsRecord({{"payment_terms_details", QString{terms.dump()}}}), terms);
    EXPECT_TRUE(paymentTermsRecord({{"payment_terms_details", "{oops"}}).isNull());
    EXPECT_TRUE(paymentTermsRecord({{"payment_terms_details", "[1]"}}).isNull());
    // Verified is not paid: the chip says the business was accepted.
    EXPECT_EQ(verificationOf(terms), Verification::Accepted);
    EXPECT_EQ(verificationOf({{"business_info", "approved"}}), Verification::None);
}

TEST(PaymentRules, TheDueDateCountsWholeDaysLeft) {
    const struct {
        double hours;
        const char* chip;
        bool isSoon, isOverdue;
    } cases[] = {
        {6 * 24 + 23, "6d left", true, false},
        {7 * 24 + 1, "7d left", false, false},
        {5, "Today", true, false},
        {-1.0 / 60, "Overdue", false, true},
    };
    for (const auto& [hours, chip, isSoon, isOverdue] : cases) {
        const DueDateState state = dueDateState(hoursFromNow(hours), now);
        EXPECT_EQ(state.chip, chip) << hours;
        EXPECT_EQ(state.isSoon, isSoon) << hours;
        EXPECT_EQ(state.isOverdue, isOverdue) << hours;
    }
    EXPECT_EQ(formatPaymentTermsDate("2026-03-05T10:00:00"), "Mar 5, 2026");
    EXPECT_EQ(formatPaymentTermsDate("tomorrow"), "tomorrow");
}

TEST(PaymentRules, LateFeeStepsShowTheirDayAndAFeeOnlyWhereThereIsOne) {
    const auto steps = lateFeeSteps({{"first_reminder", Json{{"day", 30}, {"fee_percent", 5}, {"action", "First"}}},
        {"account_suspended", "no"}, {"legal_action", Json{{"day", 34}, {"fee_percent", 0}}}});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].subtitle, "Day 30 · +5% fee");
    EXPECT_EQ(steps[1].subtitle, "Day 34");
}

TEST(PaymentRules, TheTransferDeadlineIsFortyEightHoursAfterOrdering) {
    using Stage = PaymentDeadline::Stage;
    const struct {
        double hoursAgo;
        Stage stage;
        qint64 days, hours, minutes;
    } cases[] = {
        {47.5, Stage::Urgent, 0, 0, 30},
        {48 - 18 - 10.0 / 60, Stage::LastDay, 0, 18, 10},
        {0, Stage::Running, 2, 0, 0},
        {24, Stage::Running, 1, 0, 0},
        {42, Stage::LastDay, 0, 6, 0},
        {48 + 1.0 / 60, Stage::Expired, 0, 0, 0},
    };
    for (const auto& [hoursAgo, stage, days, hours, minutes] : cases) {
        const auto deadline = paymentDeadline({{"order_date", hoursFromNow(-hoursAgo)}}, now);
        ASSERT_TRUE(deadline) << hoursAgo;
        EXPECT_EQ(deadline->stage, stage) << hoursAgo;
        if (stage != Stage::Expired)
            EXPECT_EQ(std::tuple(deadline->days, deadline->hours, deadline->minutes), std::tuple(days, hours, minutes))
                << hoursAgo;
    }
    // The deadline runs from the instant of ordering, whatever zone the date is written in.
    const QString elsewhere = now.toOffsetFromUtc(5 * 3600).addSecs(-47 * 3600 - 1800).toString(Qt::ISODate);
    const auto zoned = paymentDeadline({{"order_date", elsewhere}}, now);
    ASSERT_TRUE(zoned) << elsewhere;
    EXPECT_EQ(std::tuple(zoned->stage, zoned->minutes), std::tuple(Stage::Urgent, 30)) << elsewhere;
    EXPECT_FALSE(paymentDeadline({{"order_date", ""}, {"created_at", hoursFromNow(-1)}}, now));
}

TEST(CoordinateRules, PointsAreFoundUnderTheirManyNames) {
    EXPECT_EQ(pickupPoint({{"pickup_latitude", "52,1"}, {"pickup_lng", 13}}), (GeoPoint{52.1, 13}));
    const Json items{{"items", Json::Array{Json{{"product_lat", 48.1}, {"product_lng", 11.5}}}}};
    EXPECT_EQ(pickupPoint(items.merged({{"pickup_lat", 0}, {"pickup_lng", 0}})), (GeoPoint{48.1, 11.5}));
    const Json addressOnly{{"address", Json{{"lat", 50.1}, {"lng", 8.6}}}};
    EXPECT_EQ(deliveryPoint(addressOnly), (GeoPoint{50.1, 8.6}));
    EXPECT_EQ(pickupPoint(addressOnly.merged(items)), defaultPickupPoint) << "The delivery point is no pickup";
    EXPECT_EQ(deliveryPoint({{"driver_lat", 51}, {"driver_lng", 9}}), (GeoPoint{51, 9}));
    EXPECT_EQ(deliveryPoint({}), defaultDeliveryPoint);
    EXPECT_EQ(driverPoint({{"lat", 48.1}, {"location", Json{{"lng", 11.5}}}}), (GeoPoint{48.1, 11.5}));
    EXPECT_FALSE(isValidCoordinatePair(0, 0));
    EXPECT_TRUE(isValidCoordinatePair(0, 5));
}

TEST(CoordinateRules, TheDeliveryAddressMergesItsSourcesLaterFirst) {
    const Json address = deliveryAddressMap({
        {"shipping_address", Json{{"postal_code", "10115"}, {"town", "Berlin"}}},
        {"delivery_address", QString{Json{{"postalCode", "80331"}, {"address", "Hauptstr. 1"}}.dump()}},
        {"first_name", " Lena "},
        {"last_name", "Vogel"},
    });
    EXPECT_EQ(address["postal_code"], "10115") << "postal_code is looked for before postalCode";
    EXPECT_EQ(address["city"], "Berlin");
    EXPECT_EQ(address["street"], "Hauptstr. 1");
    EXPECT_EQ(address["name"], "Lena Vogel");
    EXPECT_TRUE(deliveryAddressMap({})["country"].isNull());
    EXPECT_EQ(deliveryAddressMap({})["name"], "");
}
