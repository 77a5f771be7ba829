#include "toolkit/json.h"

#include "toolkit/json_keys.h"

#include <cmath>

namespace {

template <typename Key>
const Json* find(const Json::Object& members, const Key& key) {
    for (const auto& member : members) {
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

} // namespace

Json::Json(const QStringList& values) : Json(Array(values.begin(), values.end())) {}
Json::Json(Array values) : m_value(std::make_shared<Array>(std::move(values))) {}
Json::Json(Object members) : m_value(std::make_shared<Object>(std::move(members))) {}
Json::Json(std::initializer_list<Member> members) : Json(Object(members)) {}

Json Json::object() {
    return Object{};
}

Json Json::array() {
    return Array{};
}

std::optional<double> Json::number() const {
    return isInteger() ? static_cast<double>(*integer()) : get<double>();
}

std::optional<QString> Json::text() const {
    if (isNull() || isString())
        return string();
    if (const auto whole = integer())
        return QString::number(*whole);
    return QString::fromUtf8(dump());
}

std::optional<double> Json::toNumber() const {
    bool ok = isNumber();
    const double value = ok ? *number() : string().value_or("").toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional{value} : std::nullopt;
}

std::optional<qint64> Json::toInteger() const {
    if (const auto decimal = get<double>())
        return std::abs(*decimal) < 0x1p63 ? std::optional{static_cast<qint64>(*decimal)} : std::nullopt;
    if (!isString())
        return integer();
    bool ok = false;
    const qint64 value = string()->toLongLong(&ok);
    return ok ? std::optional{value} : std::nullopt;
}

Json Json::decoded() const {
    const Json value = isString() ? tryParse(*string()).value_or(Json()) : *this;
    return value.isObject() || value.isArray() ? value : Json();
}

std::optional<QDateTime> Json::toDateTime() const {
    const auto parsed = QDateTime::fromString(string().value_or("").trimmed(), Qt::ISODateWithMs);
    return parsed.isValid() ? std::optional{parsed} : std::nullopt;
}

Json Json::first(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
        if (Json value = (*this)[key]; !value.isNull())
            return value;
    }
    return {};
}

Json Json::operator[](const char* key) const {
    const Json* value = find(members(), QLatin1String(key));
    return value ? *value : Json();
}

Json Json::operator[](const QString& key) const {
    const Json* value = find(members(), key);
    return value ? *value : Json();
}

bool Json::contains(const QString& key) const {
    return find(members(), key) != nullptr;
}

Json Json::at(qsizetype index) const {
    return index >= 0 && index < std::ssize(items()) ? items()[index] : Json();
}

qsizetype Json::size() const {
    return isArray() ? std::ssize(items()) : std::ssize(members());
}

const Json::Array& Json::items() const& {
    static const Array none;
    return isArray() ? *std::get<std::shared_ptr<Array>>(m_value) : none;
}

const Json::Object& Json::members() const& {
    static const Object none;
    return isObject() ? *std::get<std::shared_ptr<Object>>(m_value) : none;
}

Json::Object Json::members() && {
    return members();
}

template <typename Container>
Container& Json::detached() {
    auto* held = std::get_if<std::shared_ptr<Container>>(&m_value);
    if (!held)
        m_value = std::make_shared<Container>();
    else if (held->use_count() > 1)
        *held = std::make_shared<Container>(**held);
    return *std::get<std::shared_ptr<Container>>(m_value);
}

Json& Json::set(const QString& key, Json value) {
    auto& members = detached<Object>();
    if (const auto member = std::ranges::find(members, key, &Member::key); member != members.end())
        member->value = std::move(value);
    else
        members.push_back({key, std::move(value)});
    return *this;
}

Json& Json::remove(const QString& key) {
    std::erase_if(detached<Object>(), [&](const Member& member) { return member.key == key; });
    return *this;
}

Json& Json::append(Json value) {
    detached<Array>().push_back(std::move(value));
    return *this;
}

Json Json::merged(const Json& other) const {
    if (other.members().empty())
        return isObject() ? *this : object();
    Object members;
    members.reserve(this->members().size() + other.members().size());
    members.insert(members.end(), this->members().begin(), this->members().end());
    members.insert(members.end(), other.members().begin(), other.members().end());
    members.erase(members.begin() + static_cast<qsizetype>(keepLastOfEachKey(std::span{members})), members.end());
    return members;
}

bool Json::operator==(const Json& other) const {
    if (isNumber() && isInteger() != other.isInteger())
        return number() == other.number();
    if (isArray())
        return other.isArray() && items() == other.items();
    if (isObject()) {
        if (!other.isObject() || size() != other.size())
            return false;
        if (members().size() <= fewKeys) {
            return std::ranges::all_of(members(), [&](const Member& member) {
                const Json* counterpart = find(other.members(), member.key);
                return counterpart && *counterpart == member.value;
            });
        }
        const std::span theirs{other.members()};
        KeyIndex index{theirs, theirs.size()};
        for (size_t place = 0; place < theirs.size(); ++place) {
            if (uint32_t& slot = index[theirs[place].key]; slot == 0)
                slot = static_cast<uint32_t>(place + 1);
        }
        return std::ranges::all_of(members(), [&](const Member& member) {
            const uint32_t place = index[member.key];
            return place != 0 && theirs[place - 1].value == member.value;
        });
    }
    return m_value == other.m_value;
}
