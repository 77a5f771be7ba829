#include "support/printers.h"

#include "platform/failure.h"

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
    EXPECT_FALSE(tooLarge(listOf(R"({"id":12345,"status":"pending","total_amount":50.0})", megabyte)));
    EXPECT_FALSE(tooLarge(listOf("1", 200'000)));
}
