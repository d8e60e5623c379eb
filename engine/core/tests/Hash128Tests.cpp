/*
 * Checks that Hash128 parses 32 hex digits in either case, prints them in lower case, and works as
 * a key in unordered containers. Unlike Guid, it reports bad text by returning the zero hash
 * instead of throwing.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/Hash128.h"

namespace {

using engine::Hash128;

TEST(Hash128Test, ParseRoundTripsLowerCased) {
    const Hash128 hash = Hash128::Parse("0123456789ABCDEFabcdef0123456789");
    EXPECT_TRUE(hash.IsValid());
    EXPECT_EQ(hash.ToString(), "0123456789abcdefabcdef0123456789");
    EXPECT_EQ(Hash128::Parse(hash.ToString()), hash);
}

TEST(Hash128Test, OtherTextGivesTheInvalidZeroHash) {
    // The row with a leading space is also 32 characters long, so length alone is not enough.
    // Thirty-two zeros are well formed but give the invalid value itself.
    for (const char* text : {"", "0123456789abcdef", "0123456789abcdef0123456789abcdeg",
                             "0123456789abcdef0123456789abcdef0", " 0123456789abcdef0123456789abcde",
                             "00000000000000000000000000000000"}) {
        const Hash128 hash = Hash128::Parse(text);
        EXPECT_FALSE(hash.IsValid()) << text;
        EXPECT_EQ(hash, Hash128());
    }
    EXPECT_EQ(Hash128().ToString(), "00000000000000000000000000000000");
}

TEST(Hash128Test, HashesInUnorderedContainers) {
    // The first two differ only in letter case and parse to the same hash, so three entries leave
    // two.
    std::unordered_set<Hash128> set = {Hash128::Parse("0123456789abcdef0123456789abcdef"),
                                       Hash128::Parse("0123456789ABCDEF0123456789ABCDEF"), Hash128()};
    EXPECT_EQ(set.size(), 2u);
}

} // namespace
