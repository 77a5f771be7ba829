// Reading and writing JSON text: the only file that sees the JSON library.
#include "platform/failure.h"
#include "toolkit/json.h"
#include "toolkit/json_keys.h"

#include <QLocale>
#include <QStringDecoder>
#include <nlohmann/json.hpp>

namespace {

/// Copying, comparing and destroying a value recurse, so a hostile reply must not choose their depth.
constexpr size_t maximumDepth = 128;

/// What a text and the values read from it may hold at once, for each byte of the text. Lists of records and of
/// coordinates, the densest that the backend and the router send, hold four to nine; a text of tiny values, such as a
/// list of empty objects, would hold thirty and more.
constexpr size_t costPerByte = 10;
/// Below this, a text of small values holds what it likes.
constexpr size_t costFloor = 8 * 1024 * 1024;
/// About what a container holds beside its values: its shared block, and the bookkeeping of the block of its values.
constexpr size_t containerCost = 64;
/// A list or object of at least this many values, when they are all that waits, takes the room in which they waited.
constexpr size_t roomTaken = 4096;

/// The UTF-16 units of a text that the library found to be UTF-8: one for each character, two beyond U+FFFF.
size_t unitsOf(const std::string& text) {
    size_t units = 0;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        units += ((code & 0xc0) != 0x80 ? 1 : 0) + (code >= 0xf0 ? 1 : 0);
    }
    return units;
}

/// What a string of this many units holds: a header of 16 bytes, two bytes for each unit and for its end, and the
/// allocator's own 8, rounded up to 16.
size_t stringCost(size_t units) {
    return units == 0 ? 0 : 2 * units + 40;
}

/// The string of a text, in a block of just its size: a decoding by the text's size would take two bytes for each
/// of its bytes, twice what a text of letters beyond ASCII needs.
QString decodedWhole(const std::string& text, size_t units) {
    QString decoded(static_cast<qsizetype>(units), Qt::Uninitialized);
    QStringDecoder decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    decoder.appendToBuffer(decoded.data(), QByteArrayView{text.data(), static_cast<qsizetype>(text.size())});
    return decoded;
}

/// The records of a list repeat their keys and many of their values; those share one string.
class RecentStrings {
public:
    explicit RecentStrings(size_t inputSize) : m_slots(std::clamp<size_t>(inputSize / 64, 1, 4093)) {}

    /// Where the string of a text like this one is kept, or null for a text that is not shared.
    std::pair<std::string, QString>* slotFor(const std::string& text) {
        constexpr size_t longestKept = 256;
        if (text.empty() || text.size() > longestKept)
            return nullptr;
        return &m_slots[std::hash<std::string>{}(text) % m_slots.size()];
    }

private:
    std::vector<std::pair<std::string, QString>> m_slots;
};

/// The values that are not yet in their container, of all containers open, the innermost last. The room of one that
/// closes serves the next.
template <typename Value>
struct Waiting {
    std::vector<Value> values;
    /// The most that ever waited in this room: what of it has been written, and so taken from the system.
    size_t touched = 0;

    size_t bytes() const { return touched * sizeof(Value); }
};

/// Builds the values as the library reads them, and refuses them once they would hold more than the text may cost.
/// What it counts is what is held at once: each value where it waits and then in its container, the strings, the
/// tokens that the library keeps, and for a moment both rooms of a list that grows.
class Reader final : public nlohmann::json::json_sax_t {
public:
    /// `replySize` is what the cost is measured by; what it was decoded from is `heldBeside`, when not the text itself.
    Reader(size_t inputSize, size_t replySize, size_t heldBeside)
        : m_strings(inputSize),
          m_held(inputSize + heldBeside),
          m_budget(std::max(costFloor, replySize * costPerByte)) {}

    Json result;
    /// The values would have held more than a text of their size may.
    bool isTooCostly = false;

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<qint64>(value) ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override {
        std::optional<QString> text = decoded(value);
        return text && add(std::move(*text));
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(false); }
    bool start_array(size_t) override { return open(true); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool key(std::string& name) override {
        std::optional<QString> text = decoded(name);
        if (text)
            m_open.back().key = std::move(*text);
        return text.has_value();
    }

    bool end_array() override {
        const size_t start = m_open.back().start;
        m_open.pop_back();
        std::optional<Json::Array> items = taken(m_items, start, m_items.values.size() - start);
        return items && add(std::move(*items));
    }

    bool end_object() override {
        const size_t start = m_open.back().start;
        m_open.pop_back();
        const std::span members = std::span{m_members.values}.subspan(start);
        if (members.size() > fewKeys && !affords(KeyIndex<Json::Member>::indexBytes(members.size())))
            return false;
        // The last of a repeated key wins, in the place of its first.
        std::optional<Json::Object> kept = taken(m_members, start, keepLastOfEachKey(members));
        return kept && add(std::move(*kept));
    }

private:
    struct Open {
        bool isArray;
        /// Where its values begin among those waiting.
        size_t start;
        /// What the next value of an object is called.
        QString key;
    };

    bool open(bool isArray) {
        m_open.push_back({isArray, isArray ? m_items.values.size() : m_members.values.size(), {}});
        return m_open.size() <= maximumDepth;
    }

    bool add(Json value) {
        if (m_open.empty()) {
            result = std::move(value);
            return true;
        }
        if (Open& open = m_open.back(); !open.isArray)
            return wait(m_members, Json::Member{std::move(open.key), std::move(value)});
        return wait(m_items, std::move(value));
    }

    template <typename Value>
    bool wait(Waiting<Value>& waiting, Value value) {
        std::vector<Value>& values = waiting.values;
        if (values.size() == values.capacity()) {
            // While the values move to a room twice as large, the old room is held beside their copies.
            if (!affords(values.size() * sizeof(Value)))
                return false;
            values.reserve(std::max<size_t>(16, 2 * values.capacity()));
        }
        values.push_back(std::move(value));
        waiting.touched = std::max(waiting.touched, values.size());
        return affords(0);
    }

    /// The `count` values that wait from `start` on, as a container of their own; those behind them are dropped.
    template <typename Value>
    std::optional<std::vector<Value>> taken(Waiting<Value>& waiting, size_t start, size_t count) {
        std::vector<Value>& values = waiting.values;
        if (start == 0 && count >= roomTaken) {
            // A copy would hold a long list twice for a moment. The room beyond its values was never written, so the
            // system never gave it.
            values.erase(values.begin() + static_cast<qsizetype>(count), values.end());
            m_held += waiting.bytes() + containerCost;
            waiting.touched = 0;
            return std::exchange(values, {});
        }
        // A block of its own, with no spare room; the room where the values waited serves the next container.
        const size_t cost = count * sizeof(Value) + containerCost;
        if (!affords(cost))
            return std::nullopt;
        m_held += cost;
        const auto first = values.begin() + static_cast<qsizetype>(start);
        std::vector<Value> container(std::make_move_iterator(first), std::make_move_iterator(first + count));
        values.erase(first, values.end());
        return container;
    }

    std::optional<QString> decoded(const std::string& text) {
        // The library holds the text of a token twice while it reads it.
        m_longestToken = std::max(m_longestToken, 2 * text.size());
        auto* slot = m_strings.slotFor(text);
        if (slot && slot->first == text)
            return slot->second;
        const size_t units = unitsOf(text);
        if (!affords(stringCost(units)))
            return std::nullopt;
        m_held += stringCost(units);
        QString decoded = decodedWhole(text, units);
        if (slot)
            *slot = {text, decoded};
        return decoded;
    }

    /// Whether `extra` more could be held beside what is held now; if not, the values are too costly.
    bool affords(size_t extra) {
        isTooCostly = m_held + m_items.bytes() + m_members.bytes() + m_longestToken + extra > m_budget;
        return !isTooCostly;
    }

    /// The containers that are open, the innermost last.
    std::vector<Open> m_open;
    Waiting<Json> m_items;
    Waiting<Json::Member> m_members;
    RecentStrings m_strings;
    /// The text, and the containers and strings made so far, whether still held or not.
    size_t m_held;
    size_t m_longestToken = 0;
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

namespace {

Json parsed(QByteArrayView utf8, size_t replySize, size_t heldBeside) {
    Reader reader(utf8.size(), replySize, heldBeside);
    if (!nlohmann::json::sax_parse(utf8.begin(), utf8.end(), &reader)) {
        if (reader.isTooCostly)
            throw Failure{"The reply is too large", Failure::Kind::Format};
        throw Failure{"The reply is not valid JSON", Failure::Kind::Format};
    }
    return reader.result;
}

} // namespace

Json Json::parse(QByteArrayView utf8) {
    return parsed(utf8, utf8.size(), 0);
}

// A reply in another encoding may cost what it would in UTF-8: its text in UTF-8 may be up to three times as large,
// and the reply is held beside it.
Json Json::parse(QByteArrayView utf8, qsizetype replySize) {
    return parsed(utf8, replySize, replySize);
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
