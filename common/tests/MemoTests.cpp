/*
 * Checks a cache that keeps one value, the one for the last key it was given. Values are worked
 * out by a function that also counts its calls, because a kept value and a fresh one for the same
 * key look alike. The second test writes a value by hand, lets the work fail, and uses the memo
 * without a value type, where it remembers just the key.
 */
#include "common/Memo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace {

// What a kept value follows from: the revision of the object read and one input.
struct Key {
    uint64_t revision = 0;
    int input = 0;
    bool operator==(const Key&) const = default;
};

TEST(Memo, WorksAValueOutOncePerKeyAndAgainWhenAnyPartOfTheKeyMoves) {
    Memo<Key, int> memo;
    int made = 0;
    // The returned function holds its own copy of the key but shares the counter by reference, so
    // made adds up over all steps.
    const auto make = [&made](const Key& key) {
        return [&made, key](int& value) {
            ++made;
            // Revision 2 with input 3 gives 2 * 100 + 3 = 203, so a value shows which key it came
            // from.
            value = static_cast<int>(key.revision) * 100 + key.input;
        };
    };
    EXPECT_FALSE(memo.held());
    EXPECT_EQ(memo.Find({}), nullptr) << "nothing is kept before a first value";

    struct Step {
        Key key;
        int value;
        int made;
    };
    const Step steps[] = {
        {{1, 2}, 102, 1}, {{1, 2}, 102, 1}, // the same key reads the kept value
        {{2, 2}, 202, 2},                   // the object was written: its revision moved
        {{2, 3}, 203, 3},                   // another input
        {{2, 3}, 203, 3}, {{1, 2}, 102, 4}, // only the last key is kept
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key.revision * 100 + static_cast<uint64_t>(step.key.input));
        EXPECT_EQ(memo.Get(step.key, make(step.key)), step.value);
        EXPECT_EQ(made, step.made);
        ASSERT_NE(memo.Find(step.key), nullptr);
        EXPECT_EQ(*memo.Find(step.key), step.value);
    }
    EXPECT_EQ(memo.Find({2, 3}), nullptr);

    memo.Clear();
    EXPECT_FALSE(memo.Holds({1, 2})) << "a cleared memo keeps nothing";
    EXPECT_EQ(memo.Get({1, 2}, make({1, 2})), 102);
    EXPECT_EQ(made, 5);
}

TEST(Memo, KeepsWhatTheCallerWritesAndNothingWhenTheWorkFails) {
    Memo<Key, int> memo;
    memo.Keep({5, 0}) = 7;
    EXPECT_TRUE(memo.Holds({5, 0}));
    EXPECT_EQ(memo.value(), 7);
    EXPECT_THROW(memo.Get({6, 0}, [](int&) { throw std::runtime_error("no table"); }), std::runtime_error);
    EXPECT_FALSE(memo.held()) << "a failed work-out must not leave the old value under either key";
    EXPECT_FALSE(memo.Holds({5, 0}));

    Memo<Key> seen;
    EXPECT_FALSE(seen.Holds({1, 1}));
    seen.Keep({1, 1});
    EXPECT_TRUE(seen.Holds({1, 1}));
    EXPECT_FALSE(seen.Holds({1, 2}));
}

} // namespace
