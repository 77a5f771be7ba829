#include "utils/text_signature.h"

#include <QString>
#include <gtest/gtest.h>

TEST(TextSignature, PassesOverOnlyTextsThatCannotHoldTheQuery) {
    const QString text = "elstar apples\ncrisp and sweet-sharp, graded by hand.";
    const TextSignature signature{text};
    // Every part of the text may be in it: a signature never hides a match.
    for (qsizetype from = 0; from < text.size(); ++from) {
        for (qsizetype length = 0; from + length <= text.size(); ++length)
            ASSERT_TRUE(signature.mayContain(TextSignature{QStringView{text}.mid(from, length)}))
                << from << ' ' << length;
    }
    for (const char* absent : {"j", "zq", "kiwi", "ä", "xylophone"})
        EXPECT_FALSE(signature.mayContain(TextSignature{QString::fromUtf8(absent)})) << absent;
    EXPECT_TRUE(TextSignature{}.mayContain(TextSignature{}));
    EXPECT_FALSE(TextSignature{}.mayContain(TextSignature{u"a"}));
}
