/*
 * Tests reading and writing plain structs as JSON, then the helpers that turn a single JSON value
 * into a number or a short excerpt. JSON_FIELDS gives a struct its keys; FromJson overwrites the
 * fields whose value has a fitting type and range, so many results are compared with a
 * default-built struct. Malformed text throws, while well-formed text with unsuitable values does
 * not.
 */
#include "engine/core/Exception.h"
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

struct Server {
    std::string type;
    std::string serverAddress;
    std::string serverPort; // carried as text
    bool operator==(const Server&) const = default;
    JSON_FIELDS(Server, type, serverAddress, serverPort)
};

// Several defaults are neither zero nor empty, such as patchMode 1 and ids {9}, so a field wrongly
// reset to zero can be told from one that was left alone.
struct Config {
    std::string selectedConfig = "dev";
    int patchMode = 1;
    bool useLog = false;
    float scale = 1.5f;
    double ratio = 0.25;
    int64_t big = 0;
    uint16_t port = 80;
    std::vector<Server> serverList;
    std::vector<int> ids{9};
    std::vector<std::string> tags;
    std::vector<float> weights;
    std::vector<bool> flags;
    Server fallback;
    bool operator==(const Config&) const = default;
    JSON_FIELDS(Config, selectedConfig, patchMode, useLog, scale, ratio, big, port, serverList, ids, tags, weights,
                flags, fallback)
};

Config Read(const std::string& text) {
    Config config;
    JsonFields::FromJson(text, config);
    return config;
}

TEST(JsonFieldsTest, FillsDeclaredFieldsByExactNameIncludingNestedLists) {
    // big is 2^53 + 1, which a double can't hold: read through a double it would come out as
    // 9007199254740992. 65535 is the top of the port's range. The second server lacks two keys and
    // has an unknown one, which is skipped with everything nested in it.
    Config c = Read(R"({
        "selectedConfig": "live", "patchMode": 0, "useLog": true, "scale": 2, "ratio": 0.5,
        "big": 9007199254740993, "port": 65535,
        "serverList": [{"type": "login", "serverAddress": "127.0.0.1", "serverPort": "7000"},
                       {"type": "game", "unknown": [1, {"x": 2}]}],
        "ids": [], "tags": ["a", "b"], "weights": [0.5, 1], "flags": [true, false],
        "fallback": {"serverAddress": "10.0.0.1"},
        "SelectedConfig": "wrong case is another key", "extra": {"ignored": true}
    })");
    EXPECT_EQ(c.selectedConfig, "live");
    EXPECT_EQ(c.patchMode, 0);
    EXPECT_TRUE(c.useLog);
    EXPECT_EQ(c.scale, 2.0f); // a number fills a float field whether written with a fraction or not
    EXPECT_EQ(c.ratio, 0.5);
    EXPECT_EQ(c.big, 9007199254740993LL);
    EXPECT_EQ(c.port, 65535);
    ASSERT_EQ(c.serverList.size(), 2u);
    EXPECT_EQ(c.serverList[0], (Server{"login", "127.0.0.1", "7000"}));
    EXPECT_EQ(c.serverList[1], (Server{"game", "", ""}));
    EXPECT_TRUE(c.ids.empty()); // an empty array replaces the default list
    EXPECT_EQ(c.tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c.weights, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(c.flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(c.fallback, (Server{"", "10.0.0.1", ""}));
}

// A value of another JSON type (or out of the field's range) leaves the default untouched.
TEST(JsonFieldsTest, ValueOfAnotherTypeKeepsTheDefault) {
    const char* cases[] = {
        R"({"selectedConfig": 1})",      // a number never fills a text field
        R"({"selectedConfig": null})",
        R"({"selectedConfig": ["live"]})",
        R"({"patchMode": "0"})",
        R"({"patchMode": 0.5})",         // a fraction never fills an integer
        R"({"patchMode": 1.0})",
        R"({"patchMode": true})",
        R"({"patchMode": 2147483648})",  // outside int32
        R"({"port": -1})",
        R"({"port": 65536})",
        R"({"useLog": 1})",              // a flag wants true or false, not 1
        R"({"useLog": "true"})",
        R"({"scale": "2"})",
        R"({"scale": 1e39})",            // outside float
        R"({"ids": 5})",
        R"({"ids": {"0": 1}})",
        R"({"serverList": {"type": "login"}})",
        R"({"fallback": "127.0.0.1"})",
        R"({"fallback": [1]})",
        R"({})",
        R"([1, 2])",
        R"("text")",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Every text in the list is well-formed JSON, down to the bare array and string at top
        // level, so nothing may throw and the whole struct must equal a fresh one.
        EXPECT_EQ(Read(text), Config());
    }
}

TEST(JsonFieldsTest, ListElementOfAnotherTypeBecomesTheElementDefault) {
    // An element that doesn't fit still takes its place, so later ones keep their index: 3.5 turns
    // into 0 and not 3, and 5 stays at index 4. The list's own default {9} is gone.
    Config c = Read(R"({"ids": [1, "2", 3.5, null, 5], "serverList": [7, {"type": "t"}], "tags": [1, "x"]})");
    EXPECT_EQ(c.ids, (std::vector<int>{1, 0, 0, 0, 5}));
    EXPECT_EQ(c.serverList, (std::vector<Server>{Server{}, Server{"t", "", ""}}));
    EXPECT_EQ(c.tags, (std::vector<std::string>{"", "x"}));
}

TEST(JsonFieldsTest, TopLevelArrayFillsAList) {
    std::vector<Server> list;
    JsonFields::FromJson(R"([{"type": "a"}, {"type": "b", "serverPort": "1"}])", list);
    EXPECT_EQ(list, (std::vector<Server>{{"a", "", ""}, {"b", "", "1"}}));
}

TEST(JsonFieldsTest, WritesFieldsInDeclarationOrderAndReadsBack) {
    Config c;
    c.selectedConfig = "q\"uote";
    // A float has to be written with its own shortest digits. Widened to double first, 0.1f would
    // come out as 0.10000000149011612.
    c.scale = 0.1f;
    c.serverList = {{"login", "h", "1"}};
    c.ids = {1, -2};
    c.flags = {true};
    const std::string text = JsonFields::ToJson(c);
    EXPECT_EQ(text, R"({"selectedConfig":"q\"uote","patchMode":1,"useLog":false,"scale":0.1,"ratio":0.25,)"
                    R"("big":0,"port":80,"serverList":[{"type":"login","serverAddress":"h","serverPort":"1"}],)"
                    R"("ids":[1,-2],"tags":[],"weights":[],"flags":[true],)"
                    R"("fallback":{"type":"","serverAddress":"","serverPort":""}})");
    EXPECT_EQ(Read(text), c);
}

TEST(JsonFieldsTest, MalformedTextThrowsJsonException) {
    // The lone byte FF inside quotes is not valid UTF-8. A leading zero, single quotes, a trailing
    // comma, text after the value and comments are outside standard JSON as well.
    const char* cases[] = {
        "", "{", "{\"a\":}", "[1,]", "{'a': 1}", "{\"a\": 1} trailing", "{\"a\": 01}", "{\"a\": \"\xFF\"}",
        "{\"a\": tru}", "// comment\n{}",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Config c;
        EXPECT_THROW(JsonFields::FromJson(text, c), JsonException);
        EXPECT_EQ(c, Config());
    }
}

// Overflow gives no value, underflow does: 1e39 is above the largest float, about 3.4e38, while
// 1e-50 rounds to 0. The integer 2^64 - 1 is accepted and rounded to the nearest float, 2^64.
TEST(JsonValueTest, FloatsAreNumbersAFloatHoldsFinitely) {
    struct Case {
        const char* json;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"1.5", 1.5f}, {"-2", -2.0f}, {"3.4e38", 3.4e38f}, {"1e-50", 0.0f}, {"1e39", std::nullopt},
        {"-1e39", std::nullopt}, {"1e300", std::nullopt}, {"18446744073709551615", 1.8446744e19f},
        {"\"1\"", std::nullopt}, {"true", std::nullopt}, {"[1]", std::nullopt}, {"null", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonFloat(nlohmann::json::parse(c.json)), c.value) << c.json;
}

TEST(JsonValueTest, IntegersKeepTheirValueOrAreRefused) {
    struct Case {
        const char* json;
        int64_t min, max;
        std::optional<int64_t> value;
    };
    constexpr int64_t lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
    // Several numbers catch a careless cast. 4294967309 is 2^32 + 13 and would pass as 13 if cut
    // to 32 bits; 18446744073709551615 would turn into -1 as a signed value; 5 would pass a limit
    // of -1 if both were compared as unsigned.
    const Case cases[] = {
        {"13", 0, 31, 13},
        {"4294967309", 0, 31, std::nullopt},
        {"18446744073709551615", lo, hi, std::nullopt},
        {"9223372036854775807", lo, hi, hi},
        {"9223372036854775808", lo, hi, std::nullopt},
        {"-9223372036854775808", lo, hi, lo},
        {"-1", 0, 31, std::nullopt},
        {"5", -10, -1, std::nullopt},
        {"1.0", lo, hi, std::nullopt},
        {"\"7\"", lo, hi, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonInteger(nlohmann::json::parse(c.json), c.min, c.max), c.value) << c.json;
    EXPECT_EQ(JsonInt(nlohmann::json::parse("-2147483648")), std::numeric_limits<int>::min());
    for (const char* json : {"2147483648", "4294967296", "18446744073709551615", "-2147483649"})
        EXPECT_FALSE(JsonInt(nlohmann::json::parse(json)).has_value()) << json;
}

TEST(JsonValueTest, NestingIsMeasuredOnlyAsFarAsAsked) {
    std::string deep;
    for (int i = 0; i < 200000; ++i) deep += "[";
    for (int i = 0; i < 200000; ++i) deep += "]";
    const nlohmann::json value = nlohmann::json::parse(deep);
    // Walking all 200000 levels by recursion could use up the stack, so measuring has to stop once
    // it is past the limit, and the excerpt shows dots in place of the content.
    EXPECT_TRUE(JsonNestsDeeperThan(value, 32));
    EXPECT_EQ(JsonExcerpt(value), "[...]");
    const nlohmann::json three = nlohmann::json::parse(R"({"a": [1, {"b": []}]})");
    // Containers count, scalars do not: object, array, object and the empty array make 4 levels,
    // which is deeper than 3 but not than 4. A bare number has depth 0.
    EXPECT_FALSE(JsonNestsDeeperThan(three, 4));
    EXPECT_TRUE(JsonNestsDeeperThan(three, 3));
    EXPECT_FALSE(JsonNestsDeeperThan(nlohmann::json(5), 0));
    EXPECT_EQ(JsonExcerpt(three), R"({"a":[1,{"b":[]}]})");
    // With its quotes the text has 102 characters; the excerpt keeps the first 60, which are the
    // opening quote and 59 x's, and puts dots after them.
    EXPECT_EQ(JsonExcerpt(nlohmann::json(std::string(100, 'x'))), "\"" + std::string(59, 'x') + "...");
}

} // namespace
} // namespace engine
