#include "components/session/session.h"
#include "components/sign_in/link_rules.h"
#include "components/sign_in/registration_rules.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

const Country& country(const QString& code) {
    return *std::ranges::find(Countries::forPhone(), code, &Country::code);
}

} // namespace

TEST(SignInLink, EveryFormGivesItsToken) {
    const QByteArray data = Json{{"accessToken", "a.b+c"}, {"name", "~~~>>>"}}.dump();
    for (const QString& link : QStringList{
             "tilvana://auth/callback?data=" + data.toPercentEncoding(),
             "tilvana://auth/callback?token=a.b%2Bc&username=demo",
             "tilvana://auth-callback?data=" + data.toBase64(),
             "tilvana://auth-callback/?data=" + data.toBase64().toPercentEncoding(),
             "tilvana://auth-callback?data="
                 + data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
         }) {
        EXPECT_EQ(readSignInLink(QUrl{link}).value_or(SignIn{}).accessToken, "a.b+c") << link;
    }
}

TEST(SignInLink, AMalformedOrForeignLinkGivesNothing) {
    for (const char* link : {
             "tilvana://auth/callback",
             "tilvana://auth/callback?data=%7Bbroken&token=abc",
             "tilvana://auth/callback?data=%7B%22accessToken%22:7%7D",
             "tilvana://auth/callback?token=abc%0D%0AX-Injected:1",
             "tilvana://auth-callback?data=!!!",
             "tilvana://auth/other?token=abc",
             "https://auth/callback?token=abc",
         }) {
        EXPECT_FALSE(readSignInLink(QUrl{link})) << link;
    }
}

TEST(Session, AFlagIsOnlyTrueOneOrAYes) {
    for (const char* on : {"true", "1", "1.0", R"("1")", R"(" Yes ")", R"("TRUE")"})
        EXPECT_TRUE(flagIsEnabled(Json::parse(on))) << on;
    for (const char* off : {"false", "0", "2", "null", R"("")", R"("on")", R"("1.0")", R"(["yes"])", R"({"a": 1})"})
        EXPECT_FALSE(flagIsEnabled(Json::parse(off))) << off;
}

TEST(Registration, PhoneNumbersBecomeInternational) {
    for (const auto& [code, typed, expected] : std::initializer_list<std::array<const char*, 3>>{
             {"DE", "0151 234-5678", "+491512345678"},
             {"DE", "+49 (0)151 2345678", "+491512345678"},
             {"DE", "0043 660 1234567", "+436601234567"},
             {"IT", "06 1234 5678", "+390612345678"},
             {"US", "(212) 555-0147", "+12125550147"},
             {"DE", "123", ""},
             {"DE", "0151 CALL ME", ""},
         }) {
        EXPECT_EQ(internationalPhone(typed, country(code)).value_or(""), expected) << typed;
    }
}

TEST(Registration, ATaxIdFollowsItsCountry) {
    for (const auto& [code, taxId, isValid] : std::initializer_list<std::tuple<const char*, const char*, bool>>{
             {"DE", "de 123456789", true},
             {"DE", "12/345/67890", true},
             {"DE", "12-3456789", false},
             {"US", "12-3456789", true},
             {"AT", "ATU12345678", true},
             {"CH", "CHE-123.456.789 MWST", true},
             {"FR", "FR12345678901", true},
             {"FR", "", false},
         }) {
        EXPECT_EQ(TaxIdFormat::of(country(code)).accepts(taxId), isValid) << code << ' ' << taxId;
    }
}
