/*
 * Checks that OrderedMap enumerates in insertion order and keeps its entries at fixed addresses,
 * and that the engine's At functions throw on a bad index or key. The fixture fills a map with
 * four keys numbered 1 to 4, and the order tests compare its key list after each change. The
 * storage test works on a larger map, because it follows pointers through a move, erasures and new
 * insertions.
 */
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
    // Walks the map's own iterators, so the list shows enumeration order rather than sorted order.
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

class OrderedMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Since C++17 the right side of an assignment is evaluated first, so Size() is read before
        // map[key] inserts. "pitcher" gets 0 + 1 = 1 and "first" gets 3, the value that later
        // checks rely on.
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
    // Erase reports whether it removed something, so a second call for the same key returns false.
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
    // The refused Add must leave the stored value alone: still 3, not 0.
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
    // Clearing the source after the assignment shows that the two maps share no storage.
    copy.Clear();
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(*map.Find("third"), 5);
    OrderedMap<std::string, int> moved = std::move(map);
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"catcher", "first", "second", "third"}));
    // Erasing by key after the move shows that lookup moved along with the entries.
    EXPECT_TRUE(moved.Erase("first"));
}

// Tables hand out pointers to their entries, and a table loaded aside is moved into place.
TEST(OrderedMapStorageTest, EntriesStayPutThroughGrowthMovesAndErasure) {
    // The text can be rebuilt from the key, so contents are checked without a second table. For 27
    // it is 20 + 6 = 26 characters of 'b'.
    auto text = [](int i) { return std::string(static_cast<size_t>(20 + i % 7), static_cast<char>('a' + i % 26)); };
    OrderedMap<int, std::string> map;
    for (int i = 0; i < 1000; ++i) map.Add(i, text(i));
    // The addresses are taken once all 1000 entries are in, and serve as the reference for
    // everything that follows.
    std::vector<const std::string*> at;
    for (int i = 0; i < 1000; ++i) at.push_back(map.Find(i));

    OrderedMap<int, std::string> moved = std::move(map);
    for (int i = 0; i < 1000; i += 2) EXPECT_TRUE(moved.Erase(i));
    for (int i = 1000; i < 1500; ++i) moved.Add(i, std::to_string(i)); // into the erased entries' room
    std::vector<int> keys;
    for (const auto& [key, value] : moved) keys.push_back(key);
    ASSERT_EQ(keys.size(), 1000u);
    // The odd keys survive in order, keys[0] = 1 up to keys[499] = 999. The added ones follow,
    // keys[500] = 1000 up to keys[999] = 1499, even where they reuse freed room.
    for (size_t n = 0; n < 500; ++n) EXPECT_EQ(keys[n], static_cast<int>(2 * n + 1));
    for (size_t n = 500; n < 1000; ++n) EXPECT_EQ(keys[n], static_cast<int>(n + 500));
    for (int i = 1; i < 1000; i += 2) {
        // Compares addresses, not contents: code that holds a pointer to an entry must find it
        // valid after the map has moved.
        EXPECT_EQ(moved.Find(i), at[static_cast<size_t>(i)]);
        EXPECT_EQ(*moved.Find(i), text(i));
    }

    // 7 was a key before the move, so this Add would throw if the old entries were still known
    // here.
    map.Add(7, "seven"); // the moved-from map starts over
    EXPECT_EQ(map.Size(), 1u);
    EXPECT_EQ(*map.Find(7), "seven");
    auto copy = std::make_unique<OrderedMap<int, std::string>>(moved);
    // Replaces the map that the copy was made from; the copy must keep all its entries.
    moved = OrderedMap<int, std::string>();
    EXPECT_TRUE(moved.Empty());
    EXPECT_EQ(copy->Size(), 1000u);
    EXPECT_EQ(*copy->Find(999), text(999));
    EXPECT_EQ(*copy->Find(1499), "1499");
}

TEST(CollectionsTest, CheckedAccess) {
    std::vector<int> list = {1, 2, 3};
    EXPECT_EQ(engine::At(list, 2), 3);
    engine::At(list, 0) = 7;
    EXPECT_EQ(list[0], 7);
    EXPECT_THROW(engine::At(list, 3), engine::IndexOutOfRangeException);
    // A negative index has to be refused as such and not wrap to a huge unsigned one.
    EXPECT_THROW(engine::At(list, -1), engine::IndexOutOfRangeException);
    // Covers a const container and an unsigned index together.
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
