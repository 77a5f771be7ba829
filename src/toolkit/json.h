#pragma once

#include <QDateTime>
#include <QStringList>

#include <concepts>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

/// A JSON value that is cheap to copy and keeps what the backend cares about: the order of keys, and 2.0 against 2.
/// Reading never fails: a missing key is null, and a value of another type reads as nothing.
///
///     Json body{{"productId", 17}, {"quantity", 2.0}, {"tags", Json::Array{"a", "b"}}};
///     const auto city = reply["user"]["city"].string();
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : m_value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : m_value(static_cast<qint64>(value)) {}
    Json(double value) : m_value(value) {}
    Json(QString value) : m_value(std::move(value)) {}
    Json(const char* value) : m_value(QString::fromUtf8(value)) {}
    Json(const QStringList& values);
    Json(Array values);
    Json(Object members);
    Json(std::initializer_list<Member> members);
    template <typename T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    static Json object();
    static Json array();

    /// Fails as Format, with a message that quotes nothing of the input; also for a text whose values would cost many
    /// times its size to hold, such as a long list of empty objects.
    static Json parse(QByteArrayView utf8);
    /// The same for a text decoded from a reply of `replySize` bytes in another encoding, held beside it while it is
    /// read: its values may cost what the reply's may, whatever the size of its text in UTF-8.
    static Json parse(QByteArrayView utf8, qsizetype replySize);
    static std::optional<Json> tryParse(const QString& text);
    QByteArray dump() const;

    bool isNull() const { return holds<std::monostate>(); }
    bool isBool() const { return holds<bool>(); }
    bool isInteger() const { return holds<qint64>(); }
    bool isNumber() const { return isInteger() || holds<double>(); }
    bool isString() const { return holds<QString>(); }
    bool isArray() const { return holds<std::shared_ptr<Array>>(); }
    bool isObject() const { return holds<std::shared_ptr<Object>>(); }

    // Strict readers.
    std::optional<bool> boolean() const { return get<bool>(); }
    std::optional<qint64> integer() const { return get<qint64>(); }
    std::optional<double> number() const;
    std::optional<QString> string() const { return get<QString>(); }
    bool isTrue() const { return boolean().value_or(false); }

    // Loose readers, for a backend that is not consistent in its types.
    /// Any value but null as text: 42, 2.0, true, or the JSON of a list or object.
    std::optional<QString> text() const;
    QString textOr(const QString& fallback = {}) const { return text().value_or(fallback); }
    /// A finite number, or a text that holds one.
    std::optional<double> toNumber() const;
    /// A number without its fraction, or a text that holds a whole number.
    std::optional<qint64> toInteger() const;
    bool isTrueOrOne() const { return isTrue() || number() == 1.0; }
    /// An object or list, or a text that holds one as JSON; else null.
    Json decoded() const;
    /// An ISO 8601 date, with or without a time.
    std::optional<QDateTime> toDateTime() const;
    /// The value of the first of the keys that is present and not null.
    Json first(std::initializer_list<const char*> keys) const;
    /// This value unless it is null.
    Json orElse(const Json& fallback) const { return isNull() ? fallback : *this; }

    Json operator[](const char* key) const;
    Json operator[](const QString& key) const;
    bool contains(const QString& key) const;
    /// The element of a list, or null.
    Json at(qsizetype index) const;
    /// The number of elements or members.
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    /// Empty for anything but a list. On a temporary these give a copy, so that a loop over them is safe.
    const Array& items() const&;
    Array items() && { return items(); }
    const Object& members() const&;
    Object members() &&;

    // Changes affect only this copy. A value of another type becomes an empty object or list first.
    /// A key that exists keeps its place.
    Json& set(const QString& key, Json value);
    Json& remove(const QString& key);
    Json& append(Json value);
    /// This object with the members of `other` set.
    [[nodiscard]] Json merged(const Json& other) const;

    /// Numbers compare by value, objects whatever their order.
    bool operator==(const Json& other) const;

private:
    template <typename T>
    bool holds() const {
        return std::holds_alternative<T>(m_value);
    }
    template <typename T>
    std::optional<T> get() const {
        return holds<T>() ? std::optional{std::get<T>(m_value)} : std::nullopt;
    }
    template <typename Container>
    Container& detached();

    std::variant<std::monostate, bool, qint64, double, QString, std::shared_ptr<Array>, std::shared_ptr<Object>>
        m_value;
};

struct Json::Member {
    QString key;
    Json value;
};

/// The shortest text that reads back as the same value, with ".0" after a whole number.
QString decimalText(double value);
