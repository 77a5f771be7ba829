#include "generated_code.h"

#include <cctype>
#include <set>

namespace {

const std::string notice = "// Generated from translations/ by tools/textgen.\n";

const std::map<std::string, std::string> irregularNames = {
    {"continue", "continueButton"},
    {"delete", "deleteButton"},
    {"or", "orLabel"},
    {"2fa_disabled", "twoFADisabled"},
    {"disable_2fa", "disable2FA"},
    {"setup_2fa", "setup2FA"},
    {"invalid_2fa_code", "invalid2FACode"},
    {"use_2fa_code", "use2FACode"},
    {"error_disabling_2fa", "errorDisabling2FA"},
    {"error_saving_2fa_code", "errorSaving2FACode"},
    {"sort_az", "sortAZ"},
    {"sort_za", "sortZA"},
};

const std::set<std::string> keysComposedByHand = {"maximumFilesAllowed", "registration_step_of_total"};
const std::set<std::string> integerPlaceholders = {"count", "days", "number", "statusCode"};

/// "no_internet_connection" gives noInternetConnection, and "country_de" countryDE.
std::string accessorName(const std::string& key) {
    if (irregularNames.contains(key))
        return irregularNames.at(key);
    const bool isCountry = key.starts_with("country_") && key.size() == std::string_view("country_de").size();
    std::string name;
    bool isCapital = false;
    for (const char letter : key) {
        if (letter != '_')
            name += isCapital ? static_cast<char>(std::toupper(letter)) : letter;
        isCapital = letter == '_' || (isCapital && isCountry);
    }
    return name;
}

std::string signature(const std::string& key, const std::string& text) {
    std::string parameters;
    for (const auto& name : placeholdersOf(text)) {
        parameters += parameters.empty() ? "" : ", ";
        parameters += (integerPlaceholders.contains(name) ? "qint64 " : "const QString& ") + name;
    }
    return accessorName(key) + "(" + parameters + ") const";
}

std::string literal(const std::string& text) {
    std::string escaped;
    for (const char byte : text) {
        switch (byte) {
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '"':
        case '?': // Two of them could start a trigraph.
        case '\\': escaped += '\\'; [[fallthrough]];
        default: escaped += byte;
        }
    }
    return "u\"" + escaped + "\"";
}

std::size_t utf16Length(const std::string& utf8) {
    std::size_t length = 0;
    for (const unsigned char byte : utf8) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool needsSurrogatePair = byte >= 0xF0;
        length += continuesCharacter ? 0 : needsSurrogatePair ? 2 : 1;
    }
    return length;
}

/// All texts end to end, each stored once.
class CharacterPool {
public:
    /// The initializer of the text's TextTable::Span.
    const std::string& span(const std::string& text) {
        const auto [entry, isNew] = m_spans.try_emplace(text);
        if (isNew) {
            const auto length = utf16Length(text);
            entry->second = "{" + std::to_string(m_length) + ", " + std::to_string(length) + "},\n";
            m_literals += literal(text) + "\n";
            m_length += length;
        }
        return entry->second;
    }

    const std::string& literals() const { return m_literals; }

private:
    std::map<std::string, std::string> m_spans;
    std::string m_literals;
    std::size_t m_length = 0;
};

} // namespace

std::string accessorDeclarations(const Texts& english) {
    std::string code = notice;
    for (const auto& [key, text] : english) {
        if (!keysComposedByHand.contains(key))
            code += "QString " + signature(key, text) + ";\n";
    }
    return code;
}

std::string accessorDefinitions(const Texts& english) {
    std::string code = notice + "#include \"services/localization/app_localizations.h\"\n";
    for (int index = -1; const auto& [key, text] : english) {
        ++index;
        if (keysComposedByHand.contains(key))
            continue;
        code += "QString AppLocalizations::" + signature(key, text) + " { return textAt(" + std::to_string(index) + ")";
        for (const auto& name : placeholdersOf(text)) {
            const auto value = integerPlaceholders.contains(name) ? "QString::number(" + name + ")" : name;
            code += ".replace(\"{" + name + "}\", " + value + ")";
        }
        code += "; }\n";
    }
    return code;
}

std::string tableDefinition(const Catalogue& catalogue) {
    const Texts& english = catalogue.front();
    CharacterPool pool;
    std::string keys;
    for (const auto& [key, text] : english)
        keys += pool.span(key);
    std::string texts;
    for (const Texts& language : catalogue) {
        for (const auto& [key, englishText] : english) {
            const auto own = language.find(key);
            texts += pool.span(own == language.end() ? englishText : own->second);
        }
    }

    std::string code = notice + "#include \"services/localization/text_table.h\"\n";
    code += "const int TextTable::keyCount = " + std::to_string(english.size()) + ";\n";
    code += "const TextTable::Span TextTable::keys[] = {\n" + keys + "};\n";
    code += "const TextTable::Span TextTable::texts[] = {\n" + texts + "};\n";
    code += "const char16_t TextTable::characters[] =\n" + pool.literals() + ";\n";
    return code;
}
