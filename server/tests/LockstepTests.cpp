// The lines of the lockstep's step link: each of the four reads back as written, and anything
// else is refused.
#include "server/Lockstep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Server::LockstepLine;

TEST(LockstepLine, EachWordReadsBackAsWritten) {
    const std::vector<std::pair<LockstepLine, std::string>> cases = {
        {{"seat", 1, {}}, "seat 1"},
        {{"go", 1, {}}, "go 1"},
        {{"go", 42, {{50001, 4000, 0}, {50002, 4001, 123456789012}}}, "go 42 50001:4000:0 50002:4001:123456789012"},
        {{"done", 7, {{65535, 1, 9}}}, "done 7 65535:1:9"},
        {{"bye", 0, {}}, "bye"},
    };
    for (const auto& [line, text] : cases) {
        EXPECT_EQ(Server::FormatLockstepLine(line), text);
        const auto read = Server::ParseLockstepLine(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, line) << text;
    }
}

TEST(LockstepLine, RefusesWhatIsNotALine) {
    for (const char* text : {"", "hello 1", "go", "go x", "go -1", "go 1 5", "go 1 5:6", "go 1 0:6:1", "go 1 5:0:1",
                             "go 1 70000:6:1", "go 1 5:6:-1", "go 1 5:6:1x", "seat 1 5:6:1", "bye now", "done 99999999999999999999"})
        EXPECT_FALSE(Server::ParseLockstepLine(text)) << "'" << text << "'";
}

} // namespace
