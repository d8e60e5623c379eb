/*
 * Runs three throwing lambdas through one helper and compares what FailureOf reports for each with
 * a table row. The rows pair an engine exception with two derived from std::runtime_error, so the
 * test covers failures with a recorded throw site and failures without one.
 */
#include "engine/core/Exception.h"
#include "engine/core/Failure.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

namespace deep {
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
} // namespace deep

// Catches by reference to the base class, so the thrown object keeps its dynamic type and
// FailureOf can name the derived class.
Failure Caught(void (*thrower)()) {
    try {
        thrower();
    } catch (const std::exception& e) {
        return FailureOf(e);
    }
    // Reached only when the thrower returns normally.
    return {};
}

TEST(FailureOf, NamesTheTypeMessageAndBestTrace) {
    struct Case {
        void (*thrower)();
        const char* typeName;
        const char* message;
        bool hasSite;
    };
    // Scopes are joined with dots in the expected names, and an unnamed namespace stays visible as
    // its own part.
    const Case cases[] = {
        {[] { throw NullReferenceException("the ball is gone"); }, "engine.NullReferenceException", "the ball is gone",
         true},
        {[] { throw std::runtime_error("the bat broke"); }, "std.runtime_error", "the bat broke", false},
        {[] { throw deep::TableError("row 3"); }, "engine.(anonymous namespace).deep.TableError", "row 3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        const Failure failure = Caught(c.thrower);
        EXPECT_EQ(failure.typeName, c.typeName);
        EXPECT_EQ(failure.message, c.message);
        EXPECT_EQ(!failure.site.empty(), c.hasSite);
        // Without a throw site the trace starts where the failure was caught.
        EXPECT_NE(failure.stackTrace.find("  at "), std::string::npos);
        EXPECT_NE(failure.stackTrace.find("testing::"), std::string::npos) << failure.stackTrace;
    }
}

} // namespace
} // namespace engine
