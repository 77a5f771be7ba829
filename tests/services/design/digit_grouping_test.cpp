#include "services/design/digit_grouping.h"

#include <gmock/gmock.h>

namespace {

const InputFormatter cardNumber =
    InputFormatters::rewrite([](const QString& typed) { return groupCharacters(digitsOf(typed).left(16), 4); });
const InputFormatter phoneNumber =
    InputFormatters::rewrite([](const QString& typed) { return applyMask(digitsOf(typed), "(###) ###-####"); });

/// What the field shows after an edit, with "|" for the caret.
QString after(const InputFormatter& format, const QString& edited) {
    const TextValue shown = format({}, {QString{edited}.remove('|'), edited.indexOf('|')});
    return QString{shown.text}.insert(shown.cursor, '|');
}

} // namespace

TEST(DigitGrouping, TheCaretStaysWhereTheUserTyped) {
    const std::tuple<const InputFormatter*, const char*, const char*, const char*> cases[] = {
        {&cardNumber, "at the end", "42424|", "4242 4|"},
        {&cardNumber, "in the middle", "429|42 4242", "429|4 2424 2"},
        {&cardNumber, "a separator deleted by Backspace", "4242|4242", "4242| 4242"},
        {&cardNumber, "a digit deleted behind a separator", "4242 |242", "4242 |242"},
        {&cardNumber, "past sixteen digits", "4242 4242 4242 42429|", "4242 4242 4242 4242|"},
        {&cardNumber, "letters pasted", "ab12|", "12|"},
        {&cardNumber, "letters pasted in front", "ab|12", "|12"},
        {&phoneNumber, "the first digit", "2|", "(2|"},
        {&phoneNumber, "into the area code", "(21|2) 555", "(21|2) 555"},
        {&phoneNumber, "everything deleted", "|", "|"},
    };
    for (const auto& [format, what, edited, shown] : cases)
        EXPECT_EQ(after(*format, edited), QString{shown}) << what;
}

TEST(DigitGrouping, MasksAndGroupsFillInOrder) {
    EXPECT_EQ(applyMask("21255", "(###) ###-####"), "(212) 55");
    EXPECT_EQ(applyMask("", "(###) ###-####"), "");
    EXPECT_EQ(groupCharacters("12345678", 4), "1234 5678");
    EXPECT_EQ(digitsOf("+49 (0) 30-12٣"), "4903012");
}
