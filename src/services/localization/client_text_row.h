#pragma once

#include "services/localization/languages.h"

#include <QString>

#include <array>

// How the client's own texts are written down, for the files of this folder that hold them.
namespace ClientTexts {

/// One text in every language, in the order of `languageCodes`.
using Row = std::array<const char*, languageCodes.size()>;

/// The row's text in the language in force, or else in English.
QString inForce(const Row& row);

} // namespace ClientTexts
