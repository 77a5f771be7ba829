#include "catalogue.h"

#include "services/localization/languages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>

namespace {

Texts readTexts(const std::filesystem::path& file) {
    using Parser = nlohmann::json;
    std::set<std::string> keys;
    const auto refuseRepeatedKey = [&keys](int, Parser::parse_event_t event, const Parser& value) {
        if (event == Parser::parse_event_t::key && !keys.insert(value.get<std::string>()).second)
            throw std::runtime_error(value.dump() + " occurs twice");
        return true;
    };
    try {
        return Parser::parse(std::ifstream(file), refuseRepeatedKey).get<Texts>();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.filename().string() + ": " + error.what() + "\n");
    }
}

int occurrences(const std::string& text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// Null when the text fits.
const char* faultOf(const std::string& key, const std::string& text, const Texts& english) {
    const auto master = english.find(key);
    if (master == english.end())
        return "is not a key of English";
    if (!std::ranges::is_permutation(placeholdersOf(text), placeholdersOf(master->second)))
        return "has other placeholders than English";
    if (occurrences(text, "\n") != occurrences(master->second, "\n"))
        return "has other line breaks than English";
    if (occurrences(text, "**") != occurrences(master->second, "**"))
        return "has other ** markers than English";
    return nullptr;
}

} // namespace

Catalogue readCatalogue(const std::filesystem::path& folder) {
    Catalogue catalogue;
    std::string faults;
    for (const std::string_view code : languageCodes) {
        const auto name = std::string(code) + ".json";
        catalogue.push_back(readTexts(folder / name));
        for (const auto& [key, text] : catalogue.back()) {
            if (const char* fault = faultOf(key, text, catalogue.front()))
                faults += name + ": \"" + key + "\" " + fault + "\n";
        }
    }
    if (!faults.empty())
        throw std::runtime_error(faults);
    return catalogue;
}

std::vector<std::string> placeholdersOf(const std::string& text) {
    std::vector<std::string> names;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos)
            break;
        auto name = text.substr(open + 1, close - open - 1);
        if (std::ranges::find(names, name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}
