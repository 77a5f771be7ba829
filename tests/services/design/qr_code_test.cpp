#include "services/design/qr_code_view.h"

#include <gmock/gmock.h>

namespace {

/// The two level bits of the format information beside the top-left finder, after its fixed mask: both dark for L,
/// dark and light for M.
std::pair<bool, bool> levelModules(const QrMatrix& matrix) {
    return {matrix.isDark(0, 8), matrix.isDark(1, 8)};
}

} // namespace

TEST(QrCode, ACheckInCodeIsTheSmallestVersionAtLevelL) {
    // Four digits fit version 1 at any level; a boosting encoder would have raised them to H.
    const QrMatrix code = encodeQrCode("4815");
    EXPECT_EQ(code.size, 21);
    EXPECT_EQ(levelModules(code), std::pair(true, true));

    // 41 digits are what version 1 holds at L; at M it holds 34.
    const QrMatrix longer = encodeQrCode(QString{"1"}.repeated(41));
    EXPECT_EQ(longer.size, 21);
    EXPECT_EQ(levelModules(longer), std::pair(true, true));
    EXPECT_EQ(encodeQrCode(QString{"1"}.repeated(42)).size, 25);

    EXPECT_EQ(encodeQrCode(QString{"x"}.repeated(3000)).size, 0);
}
