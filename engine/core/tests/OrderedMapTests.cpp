#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Collections.h"
#include "engine/core/Exception.h"
#include "engine/core/OrderedMap.h"

namespace {

using engine::OrderedMap;

std::vector<std::string> Keys(const OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

class OrderedMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* key : {"pitcher", "catcher", "first", "second"}) map[key] = static_cast<int>(map.Size()) + 1;
    }
    OrderedMap<std::string, int> map;
};

TEST_F(OrderedMapTest, EnumeratesInInsertionOrder) {
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"pitcher", "catcher", "first", "second"}));
    map["catcher"] = 20; // an existing key keeps its place
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"pitcher", "catcher", "first", "second"}));
    EXPECT_EQ(*map.Find("catcher"), 20);
    EXPECT_EQ(map.Size(), 4u);
}

TEST_F(OrderedMapTest, EraseKeepsOrderAndReinsertAppends) {
    EXPECT_TRUE(map.Erase("catcher"));
    EXPECT_FALSE(map.Erase("catcher"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"pitcher", "first", "second"}));
    EXPECT_FALSE(map.Contains("catcher"));
    EXPECT_EQ(map.Find("catcher"), nullptr);
    map.Add("catcher", 9);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"pitcher", "first", "second", "catcher"}));
    EXPECT_EQ(map["catcher"], 9);
}

TEST_F(OrderedMapTest, AddRefusesAnExistingKey) {
    EXPECT_THROW(map.Add("first", 0), engine::ArgumentException);
    EXPECT_EQ(map["first"], 3);
}

TEST_F(OrderedMapTest, CopiesAreIndependent) {
    OrderedMap<std::string, int> copy = map;
    copy.Erase("pitcher");
    copy["third"] = 5;
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"pitcher", "catcher", "first", "second"}));
    EXPECT_EQ(Keys(copy), (std::vector<std::string>{"catcher", "first", "second", "third"}));
    EXPECT_EQ(*copy.Find("first"), 3);
    map = copy;
    copy.Clear();
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(*map.Find("third"), 5);
    OrderedMap<std::string, int> moved = std::move(map);
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"catcher", "first", "second", "third"}));
    EXPECT_TRUE(moved.Erase("first"));
}

TEST(CollectionsTest, CheckedAccess) {
    std::vector<int> list = {1, 2, 3};
    EXPECT_EQ(engine::At(list, 2), 3);
    engine::At(list, 0) = 7;
    EXPECT_EQ(list[0], 7);
    EXPECT_THROW(engine::At(list, 3), engine::IndexOutOfRangeException);
    EXPECT_THROW(engine::At(list, -1), engine::IndexOutOfRangeException);
    EXPECT_THROW(engine::At(std::as_const(list), size_t{3}), engine::IndexOutOfRangeException);

    std::map<std::string, int> sorted = {{"a", 1}};
    const std::unordered_map<int, std::string> hashed = {{1, "one"}};
    OrderedMap<std::string, int> ordered;
    ordered["x"] = 4;
    EXPECT_EQ(engine::At(sorted, "a"), 1);
    EXPECT_EQ(engine::At(hashed, 1), "one");
    EXPECT_EQ(engine::At(ordered, "x"), 4);
    EXPECT_THROW(engine::At(sorted, "b"), engine::KeyNotFoundException);
    EXPECT_THROW(engine::At(hashed, 2), engine::KeyNotFoundException);
    EXPECT_THROW(engine::At(std::as_const(ordered), "y"), engine::KeyNotFoundException);
}

} // namespace
