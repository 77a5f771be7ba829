#pragma once

#include <array>
#include <string_view>

/// The languages of translations/. English comes first: it holds every key, and stands in where another lacks one.
inline constexpr std::array<std::string_view, 24> languageCodes = {"en", "de", "es", "fr", "ru", "it", "pt", "pl", "nl",
    "sv", "nb", "da", "fi", "el", "cs", "hu", "ro", "bg", "hr", "sk", "sl", "et", "lv", "lt"};
