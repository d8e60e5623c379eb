#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

// A guard's once-only line: the first write per text until the engine starts again.
TEST(LogErrorOnce, WritesEachTextOnceUntilTheEngineStartsAgain) {
    engine::Log::Reset();
    engine::Log::ErrorOnce("table A was never loaded");
    engine::Log::ErrorOnce("table A was never loaded");
    engine::Log::ErrorOnce("slot 3 is empty");
    engine::Log::Clear(); // emptying the memory sink does not forget the texts
    engine::Log::ErrorOnce("slot 3 is empty");
    EXPECT_TRUE(engine::Log::Lines().empty());
    engine::Log::Reset();
    engine::Log::ErrorOnce("slot 3 is empty");
    ASSERT_EQ(engine::Log::Entries().size(), 1u);
    EXPECT_EQ(engine::Log::Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(engine::Log::Entries()[0].text, "slot 3 is empty");
}

} // namespace
