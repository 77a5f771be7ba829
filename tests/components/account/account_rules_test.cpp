#include "components/account/account_rules.h"

#include "components/account/profile_rules.h"
#include "support/printers.h"

#include <gmock/gmock.h>

TEST(AccountRules, TheLabelFallsBackFromHandleToNameToEmail) {
    Session session;
    session.businessName = " Hof ";
    EXPECT_EQ(getAccountDisplayLabel(session), "Unknown User");
    session.userEmail = "lena@example.org";
    EXPECT_EQ(getAccountDisplayLabel(session), "lena@example.org");
    session.userName = "Lena";
    EXPECT_EQ(getAccountDisplayLabel(session), "Lena");
    session.currentUser = {{"username", "lena"}};
    EXPECT_EQ(getAccountDisplayLabel(session), "@lena · Hof");
}

TEST(AccountRules, ANewPasswordIsLongEnoughNewAndRepeatedExactly) {
    const std::pair<PasswordChange, PasswordErrors> cases[] = {
        {{"old", "sixsix", "sixsix"}, {}},
        {{"old", "fives", "fives"}, {.wanted = "Password must be at least 6 characters long"}},
        {{"sixsix", "sixsix", "sixsix"}, {.wanted = "New password must be different from current password"}},
        {{"old", "sixsix", "Sixsix"}, {.repeated = "Passwords do not match"}},
    };
    for (const auto& [change, errors] : cases)
        EXPECT_EQ(change.validate(), errors) << change.wanted.toStdString();
}

TEST(ProfileRules, APhoneIsRewrittenOnlyWhenItWasEdited) {
    struct Case {
        Json stored;
        std::optional<PhoneNumber> edited;
        Json sent;
    };
    const Case cases[] = {
        {"+61255501234", {}, "+61255501234"},
        {"030 5550", {}, "030 5550"},
        {"+43 1 5550", {}, "+43 1 5550"},
        {nullptr, {}, nullptr},
        {nullptr, {{"+33", " "}}, nullptr},
        {nullptr, {{"+49", " 305550 "}}, "+49305550"},
        {"+49305550", {{"+43", "305550"}}, "+43305550"},
        {"+49305550", {{"+49", "+61255501234"}}, "+61255501234"},
        {"+49305550", {{"+49", ""}}, ""},
    };
    for (const auto& [stored, edited, sent] : cases) {
        ProfileForm form = ProfileForm::fromRecord({{"phone", stored}});
        form.phone = edited.value_or(form.phone);
        EXPECT_EQ(Json(form.toUpdate().phone), sent);
    }
}

TEST(ProfileRules, ASparseRecordIsReadThroughItsAliases) {
    const ProfileForm form = ProfileForm::fromRecord({
        {"name", "Anna Maria  Roth"},
        {"birthdate", "1990-05-12T23:30:00-11:00"},
        {"street", "Ring"},
        {"houseNumber", 12},
        {"business_country", "Austria"},
    });
    EXPECT_EQ(form.firstName, "Anna");
    EXPECT_EQ(form.lastName, "Maria  Roth");
    EXPECT_FALSE(form.hasRequiredValues());

    const ApiService::ProfileUpdate update = form.toUpdate();
    EXPECT_EQ(update.birthdate, "1990-05-12");
    EXPECT_EQ(update.address, "Austria, Ring 12");
    EXPECT_EQ(update.city, std::nullopt);
}
