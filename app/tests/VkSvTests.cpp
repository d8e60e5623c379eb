/*
 * Tests the number holders that keep a value behind set, get, add and sub. Those built with true
 * accept set but refuse add and sub with an error line, while plain ones calculate and wrap at
 * their type's width. The refusal tests clear the log first, so that lines from an earlier test
 * can't satisfy them.
 */
#include "app/VkSv.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

// Needs the whole line to match and the level to be Error; a longer line that contains the text
// doesn't count.
bool LogHas(const std::string& line) {
    for (const auto& entry : engine::Log::Entries())
        if (entry.text == line && entry.level == engine::LogLevel::Error) return true;
    return false;
}

TEST(VkSvTest, SpecialHolderRefusesAddAndKeepsItsValue) {
    engine::Log::Clear();
    Vark::VkSvLong money(true);
    EXPECT_TRUE(money.set(1000));
    EXPECT_FALSE(money.add(5));
    EXPECT_EQ(money.get(), 1000);
    EXPECT_TRUE(LogHas("VkSvLong : add isn't possible"));
    EXPECT_TRUE(money.set(2500));
    EXPECT_EQ(money.get(), 2500);
}

TEST(VkSvTest, SpecialHolderRefusesSubWithItsNameInTheLine) {
    engine::Log::Clear();
    // The counter is not reset here, so the test compares with its value before the refusal.
    int breaks = engine::Log::DebugBreakCount();
    Vark::VkSvByte amount(true);
    amount.set(9);
    EXPECT_FALSE(amount.sub(1));
    EXPECT_EQ(amount.get(), 9);
    // This holder's line begins with "VKSv", with a capital K, and the comparison is exact.
    EXPECT_TRUE(LogHas("VKSvByte : sub isn't possible"));
    EXPECT_EQ(engine::Log::DebugBreakCount(), breaks + 1);
}

TEST(VkSvTest, EveryMemberNamesItselfInItsErrorLines) {
    engine::Log::Clear();
    Vark::VkSvShort(true).add(1);
    Vark::VkSvInt(true).sub(1);
    Vark::VkSvFloat(true).add(1);
    Vark::VkSvDouble(true).sub(1);
    EXPECT_TRUE(LogHas("VkSvShort : add isn't possible"));
    EXPECT_TRUE(LogHas("VkSvInt : sub isn't possible"));
    EXPECT_TRUE(LogHas("VkSvFloat : add isn't possible"));
    EXPECT_TRUE(LogHas("VkSvDouble : sub isn't possible"));
}

TEST(VkSvTest, PlainHoldersAddAndSubWrappingAtTheirWidth) {
    Vark::VkSvByte byte(false);
    byte.set(250);
    // 250 + 10 is 260, which leaves 4 in eight bits; taking 5 from 4 then gives -1, which reads as
    // 255.
    EXPECT_TRUE(byte.add(10));
    EXPECT_EQ(byte.get(), 4);
    EXPECT_TRUE(byte.sub(5));
    EXPECT_EQ(byte.get(), 255);

    Vark::VkSvInt value;
    value.set(2147483647);
    value.add(1);
    // Written as a difference because 2147483648 does not fit an int literal.
    EXPECT_EQ(value.get(), -2147483647 - 1);

    Vark::VkSvShort small;
    small.sub(1);
    EXPECT_EQ(small.get(), -1);

    Vark::VkSvDouble real;
    real.add(0.5);
    real.sub(0.25);
    EXPECT_DOUBLE_EQ(real.get(), 0.25);
}

TEST(VkSvTest, HoldersStartAtZeroAndTheCompanionIsSecure) {
    EXPECT_EQ(Vark::VkSvLong(true).get(), 0);
    EXPECT_EQ(Vark::VkSvFloat().get(), 0.0f);
    EXPECT_TRUE(Vark::VkSvSet::isSecurity);
    EXPECT_FALSE(Vark::VkSvSet::LogBreak("x"));
}

} // namespace
