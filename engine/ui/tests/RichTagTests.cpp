/*
 * Feeds MatchRichTag a table of texts and checks the kind, length, size and colour it reports for
 * a tag at the start of each.
 */
#include "engine/ui/RichTag.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RichTagTest, EachTagIsTakenWholeAndAnythingElseIsText) {
    using K = RichTag::Kind;
    // Lengths count the tag alone, so "<b>x" gives 3. A refused text gives None with length 0, and
    // fields a tag does not set stay at size 0 and 0x000000ff. Six size digits pass and seven are
    // refused.
    const struct {
        const char* text;
        K kind;
        size_t length;
        int size;
        uint32_t rgba;
    } cases[] = {
        {"<b>x", K::BoldOpen, 3, 0, 0x000000ff},
        {"</b>", K::BoldClose, 4, 0, 0x000000ff},
        {"<i>", K::ItalicOpen, 3, 0, 0x000000ff},
        {"</i>", K::ItalicClose, 4, 0, 0x000000ff},
        {"</color>", K::ColorClose, 8, 0, 0x000000ff},
        {"</size>", K::SizeClose, 7, 0, 0x000000ff},
        {"<color=#ff8000>", K::ColorOpen, 15, 0, 0xff8000ff},
        {"<color=#FF800040>a", K::ColorOpen, 17, 0, 0xff800040},
        {"<size=48>", K::SizeOpen, 9, 48, 0x000000ff},
        {"<size=123456>", K::SizeOpen, 13, 123456, 0x000000ff},
        {"<size=1234567>", K::None, 0, 0, 0x000000ff},
        {"<size=>", K::None, 0, 0, 0x000000ff},
        {"<size=12", K::None, 0, 0, 0x000000ff},
        {"<color=#ff80>", K::None, 0, 0, 0x000000ff},
        {"<color=#gg8000>", K::None, 0, 0, 0x000000ff},
        {"<color=red>", K::None, 0, 0, 0x000000ff},
        {"<u>", K::None, 0, 0, 0x000000ff},
        {"b>", K::None, 0, 0, 0x000000ff},
        {"", K::None, 0, 0, 0x000000ff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RichTag tag = MatchRichTag(c.text);
        EXPECT_EQ(tag.kind, c.kind);
        EXPECT_EQ(tag.length, c.length);
        EXPECT_EQ(tag.size, c.size);
        // Red goes to the top byte, alpha to the lowest. Widening comes before the shift, as 0xff
        // << 24 does not fit a signed int.
        const uint32_t rgba = (uint32_t(tag.rgba[0]) << 24) | (uint32_t(tag.rgba[1]) << 16) |
                              (uint32_t(tag.rgba[2]) << 8) | tag.rgba[3];
        EXPECT_EQ(rgba, c.rgba);
    }
}

} // namespace
} // namespace engine
