#include "utils/letter_case.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(LetterCase, GreekCapitalsDropTheirAccentsAndOtherScriptsKeepThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"Τρόπος πληρωμής", "ΤΡΟΠΟΣ ΠΛΗΡΩΜΗΣ"},
        {"Διεύθυνση παράδοσης", "ΔΙΕΥΘΥΝΣΗ ΠΑΡΑΔΟΣΗΣ"},
        {"Άλφα, Ώρα, ἄνθρωπος", "ΑΛΦΑ, ΩΡΑ, ΑΝΘΡΩΠΟΣ"},
        {"προϊόν, ΐ", "ΠΡΟΪΟΝ, Ϊ"},
        {"Résumé, Čeština, Straße", "RÉSUMÉ, ČEŠTINA, STRASSE"},
        {"Заказ №1 ✅", "ЗАКАЗ №1 ✅"},
    };
    for (const auto& [text, caps] : cases)
        EXPECT_EQ(allCaps(QString::fromUtf8(text)), QString::fromUtf8(caps)) << text;
}
