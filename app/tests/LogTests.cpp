#include "app/ExceptionParser.h"
#include "app/Log.h"
#include "app/Utility_Exception.h"
#include "engine/core/Exception.h"
#include "testing/EngineFixture.h"

#include <regex>
#include <stdexcept>
#include <string>

namespace {

using LogTest = testing_support::EngineFixture;

TEST_F(LogTest, LayeredLinesCarryTimeTagAndMessage) {
    engine::Engine::RunFrames(3);
    Vark::Log::Output("", "plain");
    Vark::Log::Warning("[Team]", "home {0} away {1}", 3, 2);
    Vark::Log::Error("[GameState]", "bad {0}", "state");
    Vark::Log::OnIngame("[ACT]", "run");
    Vark::Log::Output("[M.GRPC]", "unfilled {0}");

    const auto& entries = engine::Log::Entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_TRUE(std::regex_match(entries[0].text, std::regex(R"(\[V\]\[0\.05000\] : plain)"))) << entries[0].text;
    EXPECT_TRUE(std::regex_match(entries[1].text, std::regex(R"(\[V\]\[\d+\.\d{5}\]\[Team\] : home 3 away 2)")));
    EXPECT_EQ(entries[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(entries[2].level, engine::LogLevel::Error);
    EXPECT_NE(entries[3].text.find("][INGAME][ACT] : run"), std::string::npos);
    // A format that does not fit its arguments is written as it stands.
    EXPECT_NE(entries[4].text.find("[M.GRPC] : unfilled {0}"), std::string::npos);
}

TEST(ExceptionParserTest, ShortTextNamesMessageTypeAndMethods) {
    engine::Failure failure;
    failure.typeName = "engine.NullReferenceException";
    failure.message = "Object reference not set";
    failure.stackTrace = "  at Net::Reader::Read (int) in net/Reader.cpp:10\n"
                         "  at Net::Protocol::OnRecv (bytes) in net/Protocol.cpp:20\n"
                         " in nothing before\n"
                         "no location here\n";
    for (int i = 0; i < 10; ++i) failure.stackTrace += "  at Deep" + std::to_string(i) + " () in d.cpp:1\n";
    const std::string text = ExceptionParser(failure).ToString();
    EXPECT_EQ(text.substr(0, text.find("  at")),
              "Exception Message : Object reference not set\nException Type : engine.NullReferenceException\n");
    EXPECT_NE(text.find("\n  at Net::Reader::Read \n  at Net::Protocol::OnRecv "), std::string::npos) << text;
    // Only the first eleven lines are looked at: 2 + 2 skipped + 7 deep frames.
    EXPECT_NE(text.find("Deep6"), std::string::npos);
    EXPECT_EQ(text.find("Deep7"), std::string::npos);
    EXPECT_EQ(text.find("nothing"), std::string::npos);
}

TEST(ExceptionParserTest, ParsesEngineAndStandardExceptions) {
    try {
        throw engine::IndexOutOfRangeException("past the end");
    } catch (const std::exception& e) {
        const std::string text = ExceptionParser(e).ToString();
        EXPECT_NE(text.find("Exception Message : past the end"), std::string::npos);
        EXPECT_NE(text.find("Exception Type : engine.IndexOutOfRangeException"), std::string::npos);
    }
    try {
        throw std::out_of_range("no such slot");
    } catch (const std::exception& e) {
        const ExceptionParser parser(e);
        EXPECT_EQ(parser.ToString(), "Exception Message : no such slot\nException Type : std.out_of_range");
        EXPECT_FALSE(parser.handler.stackTrace.empty());
    }
}

TEST_F(LogTest, ThrowHelpersLogBeforeFailing) {
    EXPECT_THROW(Utility_Exception::Throw("broken table"), engine::Exception);
    EXPECT_TRUE(LogContains("broken table"));
    try {
        Utility_Exception::Throw(engine::Exception("outer", engine::FormatException("inner")));
    } catch (const engine::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("inner"), std::string::npos);
    }
    EXPECT_TRUE(LogContains("outer"));
}

} // namespace
