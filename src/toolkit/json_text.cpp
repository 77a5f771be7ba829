// Reading and writing JSON text: the only file that sees the JSON library.
#include "platform/failure.h"
#include "toolkit/json.h"

#include <QLocale>
#include <nlohmann/json.hpp>

namespace {

/// Copying, comparing and destroying a value recurse, so a hostile reply must not choose their depth.
constexpr size_t maximumDepth = 128;

/// What the values read may cost to hold, for each byte of their text. Lists of records and of coordinates, the
/// densest that the backend and the router send, cost three to eight; a text of tiny values, such as a list of empty
/// objects, would cost thirty and more.
constexpr size_t costPerByte = 10;
/// Below this, a text of small values costs what it likes.
constexpr size_t costFloor = 4 * 1024 * 1024;
/// About what a container costs beside its values: its shared block and its vector.
constexpr size_t containerCost = 64;

/// The records of a list repeat their keys and many of their values; those share one string.
class RecentStrings {
public:
    explicit RecentStrings(size_t inputSize) : m_slots(std::clamp<size_t>(inputSize / 64, 1, 4093)) {}

    /// Adds to `cost` what a string that is not shared costs.
    QString decode(const std::string& text, size_t& cost) {
        constexpr size_t longestKept = 256;
        if (text.empty() || text.size() > longestKept)
            return costOf(text, cost);
        auto& [utf8, decoded] = m_slots[std::hash<std::string>{}(text) % m_slots.size()];
        if (utf8 != text) {
            utf8 = text;
            decoded = costOf(text, cost);
        }
        return decoded;
    }

private:
    static QString costOf(const std::string& text, size_t& cost) {
        cost += text.empty() ? 0 : 2 * text.size() + 32;
        return QString::fromStdString(text);
    }

    std::vector<std::pair<std::string, QString>> m_slots;
};

class Reader final : public nlohmann::json::json_sax_t {
public:
    explicit Reader(size_t inputSize) : m_strings(inputSize), m_budget(std::max(costFloor, inputSize * costPerByte)) {}

    Json result;
    /// The values would have cost more to hold than a text of their size may.
    bool isTooCostly = false;

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<qint64>(value) ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(m_strings.decode(value, m_cost)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(Json::object()); }
    bool start_array(size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool key(std::string& name) override {
        m_open.back().key = m_strings.decode(name, m_cost);
        return true;
    }

private:
    bool open(Json container) {
        m_cost += containerCost;
        m_open.push_back({.value = std::move(container)});
        return m_open.size() <= maximumDepth;
    }

    bool close() {
        const Json grown = std::move(m_open.back().value);
        m_open.pop_back();
        // A copy has no spare room, which would be a third of a large reply's memory.
        return add(grown.isArray() ? Json(grown.items()) : Json(grown.members()));
    }

    bool add(Json value) {
        if (m_open.empty())
            result = std::move(value);
        else if (auto& [key, container] = m_open.back(); container.isArray())
            container.append(std::move(value));
        else
            container.set(key, std::move(value));
        m_cost += m_open.empty() || m_open.back().value.isArray() ? sizeof(Json) : sizeof(Json::Member);
        isTooCostly = m_cost > m_budget;
        return !isTooCostly;
    }

    /// The unfinished containers, each with the key that its next value gets.
    std::vector<Json::Member> m_open;
    RecentStrings m_strings;
    size_t m_cost = 0;
    size_t m_budget;
};

void writeString(QByteArray& out, const QString& text) {
    out += nlohmann::json(text.toStdString()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void write(QByteArray& out, const Json& value) {
    if (value.isObject()) {
        out += '{';
        for (const char* separator = ""; const auto& member : value.members()) {
            out += std::exchange(separator, ",");
            writeString(out, member.key);
            out += ':';
            write(out, member.value);
        }
        out += '}';
    } else if (value.isArray()) {
        out += '[';
        for (const char* separator = ""; const Json& item : value.items()) {
            out += std::exchange(separator, ",");
            write(out, item);
        }
        out += ']';
    } else if (value.isString()) {
        writeString(out, *value.string());
    } else if (value.isInteger()) {
        out += QByteArray::number(*value.integer());
    } else if (value.isNumber()) {
        out += decimalText(*value.number()).toLatin1();
    } else {
        out += value.isNull() ? "null" : value.isTrue() ? "true" : "false";
    }
}

} // namespace

Json Json::parse(QByteArrayView utf8) {
    Reader reader(utf8.size());
    if (!nlohmann::json::sax_parse(utf8.begin(), utf8.end(), &reader)) {
        if (reader.isTooCostly)
            throw Failure{"The reply is too large", Failure::Kind::Format};
        throw Failure{"The reply is not valid JSON", Failure::Kind::Format};
    }
    return reader.result;
}

std::optional<Json> Json::tryParse(const QString& text) {
    try {
        return parse(text.toUtf8());
    } catch (const Failure&) {
        return std::nullopt;
    }
}

QByteArray Json::dump() const {
    QByteArray out;
    write(out, *this);
    return out;
}

QString decimalText(double value) {
    if (!std::isfinite(value))
        return "null";
    const double magnitude = std::abs(value);
    if (magnitude != 0 && (magnitude < 1e-6 || magnitude >= 1e21))
        return QString::number(value, 'e', QLocale::FloatingPointShortest);
    const QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return text.contains('.') ? text : text + ".0";
}
