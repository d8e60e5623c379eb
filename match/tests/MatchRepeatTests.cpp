// A match's play depends only on its seed and input, whatever ran before it in the process: the
// step phase and the clocks left by earlier matches change nothing of it. The match benchmark
// plays the league's matches back to back in one engine, the league each from a fresh start;
// both give the same matches.
#include "testing/LeagueTally.h"
#include "testing/PhysicalMatchFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using flow_test::PhysicalMatch;
using flow_test::PlayModuleType;

// Set in the fresh process the test starts: the file it writes its matches' texts to.
constexpr const char* kReplayVariable = "ORV3_FRESH_REPLAY";
// Between two matches' texts in that file.
constexpr const char* kSeparator = "\n==== next match ====\n";

// The league's matches by number: seed 7000 + n, clubs paired as the league pairs them.
constexpr int kMatches[] = {0, 1, 2};

std::string Join(const std::vector<std::string>& texts) {
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i) joined += (i ? kSeparator : "") + texts[i];
    return joined;
}

std::vector<std::string> Split(const std::string& joined) {
    std::vector<std::string> texts;
    size_t from = 0;
    for (size_t at; (at = joined.find(kSeparator, from)) != std::string::npos; from = at + std::strlen(kSeparator))
        texts.push_back(joined.substr(from, at - from));
    texts.push_back(joined.substr(from));
    return texts;
}

// Three league matches back to back in this process, as the match benchmark plays them (one
// engine, the clocks and step phase running on from match to match); then, in a fresh process
// of this test program, the last of them alone and the others after it each from a fresh start,
// as the league plays them. Every match's log and records are the same both ways.
TEST_F(PhysicalMatch, MatchesPlayTheSameWhateverRanBeforeThem) {
    auto play = [this](int n) {
        const testing_support::LeaguePair clubs = testing_support::LeaguePairing(n);
        Play(PlayModuleType::SingleView, 7000u + static_cast<uint64_t>(n), clubs.away, clubs.home);
        ExpectEveryPlayEnded();
        std::string text = MatchText();
        EndMatch();
        return text;
    };
    if (const char* out = std::getenv(kReplayVariable)) {
        // The fresh process: the last match first, then each other one from a fresh start.
        std::vector<std::string> texts(std::size(kMatches));
        const size_t last = std::size(kMatches) - 1;
        texts[last] = play(kMatches[last]);
        for (size_t i = 0; i < last; ++i) {
            Restart();
            texts[i] = play(kMatches[i]);
        }
        std::ofstream(out) << Join(texts);
        return;
    }
    std::vector<std::string> inProcess;
    for (const int n : kMatches) inProcess.push_back(play(n));
    ASSERT_FALSE(HasFailure());

    const std::string file = testing::TempDir() + "fresh_replay.txt";
    std::filesystem::remove(file);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = std::string(kReplayVariable) + "='" + file + "' '" + self +
                                "' --gtest_filter=PhysicalMatch.MatchesPlayTheSameWhateverRanBeforeThem > '" + file +
                                ".out' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the fresh process failed; its output is in " << file << ".out";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<std::string> fresh = Split(text.str());
    ASSERT_EQ(fresh.size(), inProcess.size());
    for (size_t i = 0; i < inProcess.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "league match " << kMatches[i]);
        EXPECT_NE(inProcess[i].find("score "), std::string::npos);
        ExpectSameRun(inProcess[i], fresh[i], "repeat_match_" + std::to_string(kMatches[i]));
    }
}

} // namespace
