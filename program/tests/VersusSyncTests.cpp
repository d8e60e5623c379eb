// The versus run, built optimised: scripts/versus.sh plays the network ranking battle to its end
// once, its folder kept, and both clients' "[SYNC] pitch ..." lines (one per settled pitch) are
// held side by side: the same pitches, the same count, outs, runners, score and kind of pitch.
// The fielders' distance apart is printed per kind of pitch and held where it is settled (see
// FieldersApart). The run's pitches are counted by kind, from the same logs.
#include "engine/core/Fs.h"
#include "testing/ProgramRoad.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string& Dir() {
    static const std::string dir = ::testing::TempDir() + "orv3_versus_sync_" + std::to_string(::getpid());
    return dir;
}

struct Fielder {
    std::string role;
    double x = 0, z = 0;
};

// One settled pitch as a client logged it, with whether the pitch's play went through play sync.
struct Pitch {
    std::string line;  // the line from "pitch" on
    std::string state; // the line up to the fielders: number, inning, count, bases, score, kind
    std::string kind;
    std::vector<Fielder> fielders;
    bool playSync = false;
};

struct VersusRun {
    int status = -1;
    std::array<std::vector<Pitch>, 2> pitches;
    std::array<std::string, 2> log;
};

// A play-sync notice the computing client sent (its receiver logs none).
bool SentPlaySync(const std::string& line) {
    static const std::regex sent(R"(Send - N_MATCH_(DEFENDER_|ATTACKER_|TAG\b|FORMATION_BEHAV))");
    return std::regex_search(line, sent);
}

std::vector<Pitch> PitchesOf(const std::string& log) {
    static const std::regex syncLine(R"(\[SYNC\] : (pitch \d+ \d+[TB] B\d S\d O\d bases \d+/\d+/\d+ score \d+-\d+ play ([a-z ]+)) fielders(.*))");
    static const std::regex fielder(R"(([0-9A-Z]+)\((-?[0-9.]+),(-?[0-9.]+)\))");
    std::vector<Pitch> out;
    bool playSync = false;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        playSync = playSync || SentPlaySync(line);
        std::smatch m;
        if (!std::regex_search(line, m, syncLine)) continue;
        Pitch pitch;
        pitch.line = m[0].str().substr(9);
        pitch.state = m[1];
        pitch.kind = m[2];
        const std::string rest = m[3];
        for (auto it = std::sregex_iterator(rest.begin(), rest.end(), fielder); it != std::sregex_iterator(); ++it)
            pitch.fielders.push_back(Fielder{(*it)[1], std::stod((*it)[2]), std::stod((*it)[3])});
        pitch.playSync = playSync;
        playSync = false;
        out.push_back(std::move(pitch));
    }
    return out;
}

// The run once for the tests; its folder stays after a failure, for its logs.
const VersusRun& TheRun() {
    static const VersusRun run = [] {
        VersusRun played;
        std::filesystem::remove_all(Dir());
        std::filesystem::create_directories(Dir());
        const std::string build = std::filesystem::path(ORV3_PROGRAM).parent_path().string();
        const std::string command = std::string(ORV3_SOURCE_DIR) + "/scripts/versus.sh " + build + " " + Dir() +
                                    "/run > " + Dir() + "/run.out 2> " + Dir() + "/run.err";
        const int code = std::system(command.c_str());
        played.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
        for (int seat = 0; seat < 2; ++seat) {
            const std::string log = Dir() + "/run/client" + std::to_string(seat) + ".log";
            if (!engine::Fs::FileExists(log)) continue;
            played.log[seat] = engine::Fs::ReadAllText(log);
            played.pitches[seat] = PitchesOf(played.log[seat]);
        }
        return played;
    }();
    return run;
}

[[maybe_unused]] ::testing::Environment* const kRemoveRun =
    ::testing::AddGlobalTestEnvironment(new testing_support::RemoveRunsWhenPassed(Dir(), "versus sync logs"));


TEST(VersusSync, BothClientsHoldTheSameMatchAfterEveryPitch) {
    const VersusRun& run = TheRun();
    ASSERT_EQ(run.status, 0) << engine::Fs::ReadAllText(Dir() + "/run.err");
    const std::vector<Pitch>& away = run.pitches[0];
    const std::vector<Pitch>& home = run.pitches[1];
    ASSERT_GT(away.size(), 100u) << "a whole match of settled pitches";
    EXPECT_EQ(away.size(), home.size()) << "settled pitches";
    for (size_t i = 0; i < std::min(away.size(), home.size()); ++i) {
        const Pitch& a = away[i];
        const Pitch& h = home[i];
        std::string why;
        if (a.state != h.state) why = "count, runners, score or kind";
        else if (a.fielders.size() != 9 || h.fielders.size() != 9) why = "fielders missing";
        for (size_t f = 0; why.empty() && f < a.fielders.size(); ++f)
            if (a.fielders[f].role != h.fielders[f].role) why = "fielders in another order";
        if (!why.empty()) {
            ADD_FAILURE() << "settled pitch " << i + 1 << " differs (" << why << "):\n  client 0: " << a.line
                          << "\n  client 1: " << h.line;
            return;
        }
    }
}

// How far apart the two clients' fielders stand at each settled pitch, the largest per kind of
// pitch, printed, and held within 0.2 m. The replaying client starts a pitch's play when the swing
// arrives, up to 3 frames after the batting client's contact, so a foul's or a ball in play's
// line holds the fielders where they stood as the play ended on each client (the same time of the
// play on both), not where they stand, still running, when the line is written. A fielder walking
// off the field is logged where he began to walk (each client walks him its own way), so a third
// out is held as its kind of pitch: a strikeout's fielders stand where the pitch left them.
TEST(VersusSync, FieldersApart) {
    const VersusRun& run = TheRun();
    ASSERT_EQ(run.status, 0) << engine::Fs::ReadAllText(Dir() + "/run.err");
    constexpr double kApart = 0.2;
    std::map<std::string, std::pair<double, size_t>> widest;
    const std::vector<Pitch>& away = run.pitches[0];
    const std::vector<Pitch>& home = run.pitches[1];
    for (size_t i = 0; i < std::min(away.size(), home.size()); ++i) {
        double apart = 0;
        for (size_t f = 0; f < std::min(away[i].fielders.size(), home[i].fielders.size()); ++f)
            apart = std::max(apart, std::hypot(away[i].fielders[f].x - home[i].fielders[f].x,
                                               away[i].fielders[f].z - home[i].fielders[f].z));
        const std::string kind = away[i].kind.substr(0, away[i].kind.find(' '));
        const bool inningChange = away[i].state.find(" O3 ") != std::string::npos;
        const std::string group = inningChange ? "third out" : kind;
        auto& [most, at] = widest[group];
        if (apart >= most) most = apart, at = i + 1;
        if (kind == "none") continue;
        EXPECT_LE(apart, kApart)
            << "settled pitch " << i + 1 << " (" << group << ")\n  client 0: " << away[i].line
            << "\n  client 1: " << home[i].line;
    }
    for (const auto& [group, most] : widest)
        std::printf("fielders apart, pitches of kind %s: at most %.2f m (settled pitch %zu)\n", group.c_str(),
                    most.first, most.second);
}

// The kinds of pitch the run has, from the lines and the play-sync notices sent between them, and
// its substitutions: the computer's steals and the script's time-out with a pinch hitter.
TEST(VersusSync, TheRunHasEveryKindOfPitchAndASubstitution) {
    const VersusRun& run = TheRun();
    ASSERT_EQ(run.status, 0) << engine::Fs::ReadAllText(Dir() + "/run.err");
    std::map<std::string, int> kinds;
    const std::vector<Pitch>& away = run.pitches[0];
    const std::vector<Pitch>& home = run.pitches[1];
    for (size_t i = 0; i < away.size(); ++i) {
        const std::string& kind = away[i].kind;
        const bool playSync = away[i].playSync || (i < home.size() && home[i].playSync);
        if (kind.rfind("strike", 0) == 0) ++kinds["called strike"];
        if (kind.rfind("ball", 0) == 0) ++kinds["ball"];
        if (kind.rfind("foul", 0) == 0) ++kinds["foul"];
        if (kind.rfind("swing", 0) == 0) ++kinds["swing and miss"];
        if (kind.rfind("inplay", 0) == 0 && playSync) ++kinds["in play with play sync"];
        if (kind.rfind("pickoff", 0) == 0) ++kinds["pick-off"];
        if (kind.find("steal") != std::string::npos) ++kinds["steal"];
    }
    // Each substitution is sent once, by the client of the side that makes it.
    for (const std::string& log : run.log)
        for (size_t at = log.find("Send - N_MATCH_PLAYER_CHANGE"); at != std::string::npos;
             at = log.find("Send - N_MATCH_PLAYER_CHANGE", at + 1))
            ++kinds["substitution"];
    std::string report = "pitches of the versus run:";
    for (const char* kind : {"called strike", "ball", "foul", "swing and miss", "in play with play sync", "pick-off",
                             "steal", "substitution"})
        report += std::string(" ") + kind + " " + std::to_string(kinds[kind]) + ";";
    std::printf("%s\n", report.c_str());
    for (const char* kind : {"called strike", "ball", "foul", "swing and miss", "in play with play sync", "pick-off",
                             "steal", "substitution"})
        EXPECT_GT(kinds[kind], 0) << kind << "\n" << report;
}

} // namespace
