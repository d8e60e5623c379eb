// Stack traces read the same however often a place throws (frame names are remembered by return
// address once symbolised), and each caller keeps its own name.
#include "engine/core/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::trace_test {

// Outside an anonymous namespace: the trace names only exported functions.
[[gnu::noinline]] void ThrowOutOfRange() { throw IndexOutOfRangeException("past the end"); }

std::string TraceOfAThrow() {
    try {
        ThrowOutOfRange();
    } catch (const IndexOutOfRangeException& e) {
        return e.StackTrace();
    }
    return {};
}

[[gnu::noinline]] std::string TraceFromTheMound() { return CaptureStackTrace(0); }
[[gnu::noinline]] std::string TraceFromThePlate() { return CaptureStackTrace(0); }

namespace {

TEST(ExceptionTrace, RepeatedThrowsFromOnePlaceGiveTheSameTrace) {
    const std::string first = TraceOfAThrow();
    ASSERT_NE(first.find("TraceOfAThrow"), std::string::npos) << first;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TraceOfAThrow(), first);
}

TEST(ExceptionTrace, EachCallerKeepsItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        const std::string mound = TraceFromTheMound();
        const std::string plate = TraceFromThePlate();
        EXPECT_NE(mound.find("TraceFromTheMound"), std::string::npos) << mound;
        EXPECT_EQ(mound.find("TraceFromThePlate"), std::string::npos) << mound;
        EXPECT_NE(plate.find("TraceFromThePlate"), std::string::npos) << plate;
        EXPECT_EQ(plate.find("TraceFromTheMound"), std::string::npos) << plate;
    }
}

} // namespace
} // namespace engine::trace_test
