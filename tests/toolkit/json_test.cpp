#include "support/printers.h"

#include "platform/failure.h"
#include "toolkit/json_keys.h"

#include <gtest/gtest.h>

TEST(Json, KeepsKeyOrderAndTheKindOfEachNumber) {
    const QByteArray text = R"({"z":2.0,"a":2,"m":[0.1,100000.0,null,true,"é\n\""],"big":9007199254740993})";
    EXPECT_EQ(Json::parse(text).dump(), text);
    EXPECT_EQ((Json{{"b", 3.0}, {"a", 3}, {"none", std::optional<QString>{}}}.dump()),
        R"({"b":3.0,"a":3,"none":null})");
}

TEST(Json, ChangingACopyLeavesTheOriginal) {
    const Json original{{"a", 1}, {"b", Json::Array{1}}};
    Json copy = original;
    copy.set("a", 2).set("b", copy["b"].append(2)).set("c", 3);
    EXPECT_EQ(original.dump(), R"({"a":1,"b":[1]})");
    EXPECT_EQ(copy.dump(), R"({"a":2,"b":[1,2],"c":3})");
}

/// An object of `count` keys, "k0" on, each with its place as its value; and after them `repeats`, set again.
QByteArray objectText(int count, std::initializer_list<std::pair<int, const char*>> repeats = {}) {
    QByteArray text = "{";
    for (int index = 0; index < count; ++index)
        text +=
            QByteArray{index > 0 ? "," : ""} + "\"k" + QByteArray::number(index) + "\":" + QByteArray::number(index);
    for (const auto& [index, value] : repeats)
        text += ",\"k" + QByteArray::number(index) + "\":" + value;
    return text + '}';
}

TEST(Json, TheLastOfARepeatedKeyWinsInThePlaceOfItsFirst) {
    const struct {
        const char* name;
        QByteArray text;
        QByteArray read;
    } cases[] = {
        {"few keys", R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},
        {"nested, after others", R"({"x":{"a":1,"a":2},"y":[{"b":1},{"c":0,"b":2,"c":3}],"x":true})",
            R"({"x":true,"y":[{"b":1},{"c":3,"b":2}]})"},
        {"many keys", objectText(40, {{0, "\"first\""}, {39, "null"}, {7, "[]"}, {7, "7.0"}}),
            objectText(40).replace("\"k0\":0", "\"k0\":\"first\"").replace(":39}", ":null}").replace(":7,", ":7.0,")},
        {"many keys, in a list after others", "[1," + objectText(5000, {{4999, "0"}}) + "]",
            "[1," + objectText(5000).replace(":4999}", ":0}") + "]"},
        {"many keys, alone", objectText(5000, {{0, "{}"}}), objectText(5000).replace("\"k0\":0", "\"k0\":{}")},
    };
    for (const auto& [name, text, read] : cases) {
        const Json value = Json::parse(text);
        EXPECT_EQ(value.dump(), read) << name;
        if (value.isObject())
            EXPECT_EQ(Json::object().merged(value).merged(value).dump(), read) << name;
    }
    const Json many = Json::parse(objectText(40));
    const Json changes{{"k39", "last"}, {"k0", "first"}, {"new", 1}};
    EXPECT_EQ(many.merged(changes).dump(),
        objectText(40).replace("\"k0\":0", "\"k0\":\"first\"").replace(":39}", ":\"last\",\"new\":1}"));
}

TEST(Json, ObjectsOfManyKeysCompareWhateverTheirOrder) {
    const Json many = Json::parse(objectText(40));
    Json::Object reversed = many.members();
    std::ranges::reverse(reversed);
    EXPECT_EQ(Json{reversed}, many);
    reversed.front().value = 0;
    EXPECT_NE(Json{reversed}, many) << "A value differs";
    reversed.front() = {"k40", 39};
    EXPECT_NE(Json{reversed}, many) << "A key differs";
}

/// A key that counts how often it is compared with another.
struct CountedKey {
    QString text;
    inline static size_t comparisons = 0;

    bool operator==(const CountedKey& other) const {
        ++comparisons;
        return text == other.text;
    }
};

size_t qHash(const CountedKey& key, size_t seed) {
    return qHash(key.text, seed);
}

TEST(Json, FindsTheRepeatedKeysOfAnObjectInATimeThatGrowsWithItsSize) {
    struct Member {
        CountedKey key;
        int value;
    };
    constexpr int count = 200'000;
    std::vector<Member> members;
    for (int index = 0; index < count; ++index)
        members.push_back({{QString::number(index)}, index});
    members.push_back({{"0"}, -1});
    members.push_back({{QString::number(count - 1)}, -2});
    CountedKey::comparisons = 0;
    ASSERT_EQ(keepLastOfEachKey(std::span{members}), count);
    // A search of the keys read for each key would compare about count * count / 2 times.
    EXPECT_LT(CountedKey::comparisons, 3 * members.size());
    EXPECT_EQ(members[0].value, -1);
    EXPECT_EQ(members[count - 1].value, -2);
    EXPECT_EQ(members[count / 2].key.text, QString::number(count / 2));

    const Json read = Json::parse(objectText(count, {{0, "-1"}}));
    EXPECT_EQ(read.size(), count);
    EXPECT_EQ(read["k0"], -1);
    EXPECT_EQ(read.members().back().key, QString{"k%1"}.arg(count - 1));
}

TEST(Json, ReadsMissingAndMistypedValuesAsNothing) {
    const Json record = Json::parse(R"({"n":"12.5","nan":"NaN","huge":1e300,"list":7,"nested":"{\"a\":1}","no":null})");
    EXPECT_TRUE(record["missing"]["deeper"].at(3).isNull());
    EXPECT_TRUE(record["list"].items().empty());
    EXPECT_EQ(record["n"].number(), std::nullopt);
    EXPECT_EQ(record["n"].toNumber(), 12.5);
    EXPECT_EQ(record["nan"].toNumber(), std::nullopt);
    EXPECT_EQ(record["huge"].toInteger(), std::nullopt);
    EXPECT_EQ(record["nested"].decoded()["a"], 1);
    EXPECT_EQ(record.first({"missing", "no", "list"}).text(), "7");
}

TEST(Json, RefusesBrokenAndBottomlessText) {
    for (const QByteArray& text : {QByteArray{}, QByteArray{"<html>"}, QByteArray{R"({"a":)"}, QByteArray{"\"\xff\""},
             QByteArray{QByteArray(100'000, '[') + QByteArray(100'000, ']')}})
        EXPECT_THROW(Json::parse(text), Failure) << text.left(10).toStdString();
}

/// A list of the item, to about the size asked for.
QByteArray listOf(const QByteArray& item, qsizetype size) {
    return '[' + (item + ',').repeated(int(size / (item.size() + 1))) + item + ']';
}

TEST(Json, RefusesATextWhoseValuesWouldCostManyTimesItsSizeToHold) {
    const auto tooLarge = [](const QByteArray& text) {
        try {
            Json::parse(text);
            return false;
        } catch (const Failure& failure) {
            return failure.message() == "The reply is too large" && failure.kind() == Failure::Kind::Format;
        }
    };
    constexpr qsizetype megabyte = 1024 * 1024;
    // Each of these costs thirty times its text, or sixteen.
    EXPECT_TRUE(tooLarge(listOf("{}", megabyte)));
    EXPECT_TRUE(tooLarge(listOf("[]", megabyte)));
    EXPECT_TRUE(tooLarge(listOf("1", megabyte)));
    EXPECT_TRUE(tooLarge(listOf(R"({"a":1})", megabyte)));
    // The densest that the backend and the router send, and small texts of any kind.
    EXPECT_FALSE(tooLarge(listOf("[13.405123,52.520123]", megabyte)));
    EXPECT_FALSE(tooLarge(listOf("[13.38886,52.51703]", megabyte)));
    EXPECT_FALSE(tooLarge(listOf(R"({"id":12345,"status":"pending","total_amount":50.0})", megabyte)));
    EXPECT_FALSE(tooLarge(listOf("1", 200'000)));
}

TEST(Json, ReadsTextBeyondAsciiWhole) {
    const Json read =
        Json::parse("[\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\\u00e9\\ud83d\\ude00\",{\"\xc3\xa9\":\"\"}]");
    EXPECT_EQ(read.at(0).string(), QString::fromUtf8("é€😀é😀"));
    EXPECT_EQ(read.at(1).members().front().key, QString::fromUtf8("é"));
}
