#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// One language's texts by key, in UTF-8.
using Texts = std::map<std::string, std::string>;

/// The texts of every language, in the order of `languageCodes`: English first.
using Catalogue = std::vector<Texts>;

/// Reads `<code>.json` for every language. Throws with one line for each text that does not fit its English one.
Catalogue readCatalogue(const std::filesystem::path& folder);

/// The names in braces, each once, in the order of their first use.
std::vector<std::string> placeholdersOf(const std::string& text);
