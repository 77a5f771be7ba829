#pragma once

#include "toolkit/view/text_input.h"

/// Puts the characters in the places of the mask's "#". What stands between those appears once a character follows it,
/// and characters beyond the mask are dropped: "21255" in "(###) ###-####" gives "(212) 55".
QString applyMask(const QString& characters, const QString& mask);

/// "12345678" in groups of four gives "1234 5678".
QString groupCharacters(const QString& characters, int groupSize);

/// Only 0 to 9.
QString digitsOf(const QString& text);

namespace InputFormatters {
/// Shows what the function makes of the edited text. The cursor stays behind the same letters and digits.
InputFormatter rewrite(std::function<QString(const QString&)> format);
/// Capitals in place of small letters; the cursor stays where it is.
InputFormatter upperCase();
} // namespace InputFormatters
