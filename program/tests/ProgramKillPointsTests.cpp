// The orv3 program signed in at a running orv3-server, killed (SIGKILL) between the request and
// the answer of each message of the road that changes the server's store, and at a frame inside
// each scene of the road; then started again on its data folder. After every kill the
// preferences still parse, both stores pass their integrity check, the device keeps one account,
// and what the server booked is booked once and is what the program shows.
#include "engine/core/Fs.h"
#include "testing/ProgramKill.h"
#include "testing/ProgramRoad.h"
#include "testing/ProgramRun.h"
#include "testing/ServerProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {
// The point's words in a case's name and trace.
inline void PrintTo(KillPoint point, std::ostream* out) { *out << KillPointName(point); }
} // namespace testing_support

namespace {

using testing_support::Grouped;
using testing_support::kAccountCreated;
using testing_support::kLineupSwap;
using testing_support::kMainMenu;
using testing_support::KillPoint;
using testing_support::Later;
using testing_support::ProgramRun;
using testing_support::SqlText;

// The shipped road's taps in the game's 1600x720 pixels (the default screen): a new player's
// touch prompt, welcome page, club and its confirm.
constexpr const char* kNewPlayer = "6.383 tap 800 360\n6.766 tap 800 200\n7.133 tap 1320 110\n7.499 tap 800 100\n";
// A known device: the touch prompt leads to the main menu.
constexpr const char* kTouch = "6.383 tap 800 360\n";
// From the main menu: the golden-ball box, the basic mode, the quick menu's shop, the ranking battle.
constexpr const char* kBoxOpen = "9.0 tap 290 170\n";
constexpr const char* kBasicMode = "9.0 tap 500 170\n";
constexpr const char* kShop = "9.0 tap 1400 680\n9.4 tap 1180 444\n";
constexpr const char* kRankingBattle = "9.0 tap 1100 160\n";
// The computer's prompts of a basic match: the play selection's automatic play, then the
// pitcher change's refusal.
constexpr const char* kPrompts = "12.0 tap 800 110\n12.5 tap 490 180\n14.0 tap 800 110\n14.5 tap 490 180\n";

constexpr const char* kOpenValue = "10";  // golden balls a box opening takes
constexpr double kTurnsTake = 4;          // seconds the turns of a start may cost before its taps
// (a run played turn by turn loses real time at each turn; its scripts are moved `Later` by it)

std::string Scene(const std::string& scene, const char* what) { return "[SCENE] " + scene + "Scene " + what + "!"; }

// The gold of the last top bar in a program's UI dump.
std::string ShownGold(const std::string& dump) {
    const size_t at = dump.rfind("text_Gold [");
    if (at == std::string::npos) return "<no top bar>";
    const size_t open = dump.find("Text(\"", at);
    if (open == std::string::npos) return "<no top bar>";
    return dump.substr(open + 6, dump.find('"', open + 6) - open - 6);
}

// The box openings the golden-ball box offers in the last main menu of a dump; "-" without one.
std::string ShownOpenings(const std::string& dump) {
    const size_t box = dump.rfind("GoldenballRewardUI [");
    if (box == std::string::npos) return "-";
    const size_t end = dump.find("--- ui at frame", box);
    const std::string tree = dump.substr(box, end == std::string::npos ? std::string::npos : end - box);
    const size_t count = tree.find("txt_OpenCount [");
    if (count == std::string::npos) return "0";
    const size_t open = tree.find("Text(\"", count);
    return open == std::string::npos ? "?" : tree.substr(open + 6, tree.find('"', open + 6) - open - 6);
}

class ProgramKillPoints : public testing_support::ServerProgramTest {
protected:
    ProgramKillPoints() : ServerProgramTest("kill_points") {}

    // On the default screen, in real time: off it, the simulated clock runs on while the program
    // waits for the server, so on a loaded machine its taps come before their pages.
    std::vector<std::string> Args(int seed, const std::string& script, const std::string& seconds) {
        std::vector<std::string> args = testing_support::ProgramArgs(loginPort, data, seed, script, seconds, true);
        for (std::string& a : args)
            if (a == "1280x720") a = "2400x1080";
        return args;
    }
    // The server done with what the killed program left in its sockets: it has dropped the
    // program's links, which it does only once it has read them to their close.
    void ServerSettled() {
        const std::vector<int> ports{loginPort, gamePort, matchPort};
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const auto busy = [&] {
            return testing_support::UnreadOnLinks(ports).server > 0 ||
                   testing_support::ServerLinksOpen(server.pid, ports) > 0;
        };
        while (busy() && std::chrono::steady_clock::now() < guard)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(testing_support::ServerLinksOpen(server.pid, ports), 0) << "the server kept the killed program's links";
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    // What every kill leaves sound: the preferences parse, both stores pass their check, and the
    // server holds at most one account.
    void ExpectSoundFiles() {
        const std::string prefs = data + "/prefs.json";
        if (std::filesystem::exists(prefs)) {
            EXPECT_TRUE(nlohmann::json::accept(engine::Fs::ReadAllText(prefs))) << engine::Fs::ReadAllText(prefs);
        }
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.path().extension() == ".s3db") {
                EXPECT_EQ(SqlText(entry.path().string(), "PRAGMA integrity_check"), "ok") << entry.path();
            }
        EXPECT_EQ(SqlText(Store(), "PRAGMA integrity_check"), "ok");
        EXPECT_LE(std::stoll(Stored("SELECT count(*) FROM accounts")), 1);
    }
};

// One message of the road that books something: the taps from a start on the folder to it, the
// log line after which the program's next request is it, the line of its answer read, and what it
// books as the store shows it, before and after.
struct Request {
    const char* what;
    std::string road;
    const char* seconds;
    const char* after;
    const char* answerRead;
    const char* state;         // a query of what it books
    const char* before;        // its value before the request; null: any
    const char* booked;        // its value once booked; null: any other than before
    const char* prepare = "";  // the store set up before the start
    // Left unbooked by a kill, the road's next start needs it: the same road played again to its
    // end books it.
    bool needed = false;
};

const Request kRequests[] = {
    {"account creation", kNewPlayer, "8", "[ Login ] RECV Packet >> A_ACCOUNT_LOGIN !!",
     "[ Login ] RECV Packet >> A_ACCOUNT_CREATE !!", "SELECT count(*) FROM accounts", "0", "1"},
    // Started again with the account but no club: team creation again.
    {"club creation", kNewPlayer, "9", "[SCENE] TeamCreateScene enter!",
     "[ TeamCreate ] RECV Packet >> A_TEAMGROUP_CREATE !!", "SELECT team_group != 0 FROM accounts", "0", "1", "", true},
    {"lineup swap", std::string(kTouch) + kLineupSwap, "13", "[ TeamManage ] RECV Packet >> A_TEAMCARD_TOTAL_PLAY_RECORD !!",
     "[ TeamManage ] RECV Packet >> A_TEAMCARD_LINEUP_POSITION_SWAP !!",
     "SELECT group_concat(uid || ':' || slot || ':' || position, ' ') FROM (SELECT * FROM cards WHERE slot >= 0 ORDER BY uid)",
     nullptr, nullptr},
    // The box filled to one opening before the start.
    {"golden-ball box opening", std::string(kTouch) + kBoxOpen, "10", "[ Global ] RECV Packet >> A_GAME_INFO_SYNC !!",
     "[ MainMenu ] RECV Packet >> A_ITEM_GOLDENBALLBOX_OPEN !!", "SELECT stored FROM goldenball_box", kOpenValue, "0",
     "UPDATE goldenball_box SET stored = 10"},
    {"join of a match against the computer", std::string(kTouch) + kBasicMode, "10",
     "[ Global ] RECV Packet >> A_GAME_INFO_SYNC !!", "[ BaseMode ] RECV Packet >> A_VERSUS_ACTION_AI_Q_JOIN !!",
     "SELECT count(*) FROM matches", "0", "1"},
};

class ProgramKillPointsRequests : public ProgramKillPoints, public ::testing::WithParamInterface<KillPoint> {};

// The places of a card list as the lineup query writes them: "uid:slot:position" each.
std::vector<std::string> Places(const std::string& list) {
    std::istringstream in(list);
    std::vector<std::string> out;
    for (std::string entry; in >> entry;) out.push_back(entry);
    return out;
}

// One swap between two lists of the same cards: exactly two cards traded their slot and
// position, the rest stand where they stood.
bool OneSwap(const std::string& before, const std::string& after) {
    const std::vector<std::string> a = Places(before), b = Places(after);
    if (a.size() != b.size()) return false;
    std::vector<size_t> moved;
    for (size_t i = 0; i < a.size(); ++i) {
        const size_t uidEnd = a[i].find(':');
        if (uidEnd == std::string::npos || b[i].compare(0, uidEnd + 1, a[i], 0, uidEnd + 1) != 0) return false;
        if (a[i] != b[i]) moved.push_back(i);
    }
    if (moved.size() != 2) return false;
    const auto place = [](const std::string& entry) { return entry.substr(entry.find(':')); };
    return place(a[moved[0]]) == place(b[moved[1]]) && place(a[moved[1]]) == place(b[moved[0]]);
}

// One device's road, killed at the point of each message in turn; each start after a kill goes on
// to the next message. A request in the stopped server's socket is booked once (a reset of the
// killed program's link leaves it there to be read); one lost with the killed server is not
// booked, and the road goes on from what the store holds (a club not made is made by the same
// road played again; an account not made is made by the next start).
TEST_P(ProgramKillPointsRequests, EachBookingIsHeldOnceAndShownAfterTheRestart) {
    const KillPoint point = GetParam();
    const int seed = point == KillPoint::ServerNotYetReading  ? 81
                     : point == KillPoint::ServerKilledUnread ? 83
                                                              : 82;
    const std::vector<int> ports{loginPort, gamePort, matchPort};
    int run = 0;
    for (const Request& r : kRequests) {
        SCOPED_TRACE(std::string(r.what) + ", killed " + testing_support::KillPointName(point));
        if (*r.prepare) Book(r.prepare);
        const std::string before = Stored(r.state);
        const std::string gold = Grouped(std::stoll(Stored("SELECT coalesce(max(gold), 0) FROM wallets")));
        const std::string openings = Stored("SELECT coalesce(max(stored), 0) / " + std::string(kOpenValue) + " FROM goldenball_box");
        const bool clubMade = Stored("SELECT count(*) FROM accounts WHERE team_group != 0") == "1";
        const bool known = Stored("SELECT count(*) FROM accounts") == "1";
        // Its state before the start; none while the account it is kept on is not made.
        if (before == "<none>") {
            EXPECT_FALSE(known) << before;
        } else if (r.before) {
            EXPECT_EQ(before, r.before);
        }
        const std::string output = data + ".run" + std::to_string(run++) + ".txt";
        ProgramRun program(Args(seed, Later(r.road, kTurnsTake), std::to_string(std::stod(r.seconds) + kTurnsTake)),
                           output);
        ASSERT_GT(program.Pid(), 0);
        testing_support::KillAtRequest killer(program, server.pid, ports);
        std::string why;
        ASSERT_TRUE(killer.StopServer());
        ASSERT_TRUE(killer.HoldRequestAfter(r.after, &why)) << why << "\n" << program.Log();
        ASSERT_TRUE(killer.KillAt(point, r.answerRead, &why)) << why << "\n" << program.Log();
        if (point == KillPoint::ServerKilledUnread) {
            StartServerAgain();
            if (HasFatalFailure()) return;
        }
        const std::string log = program.Log();
        EXPECT_EQ(log.find(r.answerRead), std::string::npos) << "the answer was read\n" << log;
        // A known device makes no second account; a device whose account was not booked makes it
        // on the way to its club.
        if (known) {
            EXPECT_EQ(log.find(kAccountCreated), std::string::npos) << log;
        } else if (std::string(r.what) != "account creation") {
            EXPECT_NE(log.find(kAccountCreated), std::string::npos) << "no account made\n" << log;
        }
        EXPECT_EQ(testing_support::ErrorLines(log), std::vector<std::string>{}) << log;
        // With its club the program goes to the main menu and shows the wallet and the box the
        // server stored.
        if (clubMade) {
            EXPECT_EQ(log.find("[SCENE] TeamCreateScene enter!"), std::string::npos) << "the club not loaded\n" << log;
            const std::string dump = engine::Fs::ReadAllText(output);
            EXPECT_EQ(ShownGold(dump), gold);
            EXPECT_EQ(ShownOpenings(dump), openings);
        }
        ServerSettled();
        ExpectSoundFiles();
        const auto expectBookedOnce = [&](const std::string& now) {
            if (r.booked) {
                EXPECT_EQ(now, r.booked) << "booked once";
            } else {
                EXPECT_TRUE(OneSwap(before, now)) << "booked once: " << before << " -> " << now;
            }
        };
        const std::string after = Stored(r.state);
        const bool booked = point != KillPoint::ServerKilledUnread;
        if (booked) {
            expectBookedOnce(after);
        } else {
            EXPECT_EQ(after, r.before ? std::string(r.before) : before) << "not booked";
        }
        if (!booked && r.needed) {
            // The same road again, to its end: the program shows the page of the request again and
            // the server books it.
            const testing_support::FinishedRun again = testing_support::RunToItsEnd(
                Args(seed, r.road, std::to_string(std::stod(r.seconds) + kTurnsTake)),
                data + ".run" + std::to_string(run++) + ".txt");
            EXPECT_EQ(again.status, 0);
            EXPECT_NE(again.log.find(r.after), std::string::npos) << "not on the request's page again\n" << again.log;
            EXPECT_NE(again.log.find(r.answerRead), std::string::npos) << "no answer read\n" << again.log;
            EXPECT_EQ(again.log.find(kAccountCreated), std::string::npos) << "a second account\n" << again.log;
            EXPECT_EQ(testing_support::ErrorLines(again.log), std::vector<std::string>{}) << again.log;
            ServerSettled();
            ExpectSoundFiles();
            expectBookedOnce(Stored(r.state));
        }
    }

    // Started again: the same account; the match the server booked was never played, so a new one
    // replaces it and one stays to be played; the wallet the server stored shown.
    const bool joined = Stored("SELECT count(*) FROM matches") == "1";
    ProgramRun again(Args(seed, std::string(kTouch) + kBasicMode, "10"), data + ".again.txt");
    EXPECT_EQ(again.Finish(), 0);
    const std::string log = again.Log();
    EXPECT_NE(log.find(kMainMenu), std::string::npos) << log;
    EXPECT_EQ(log.find(kAccountCreated), std::string::npos) << "a second account\n" << log;
    EXPECT_NE(log.find("OnRecv_A_VERSUS_ACTION_AI_Q_JOIN : 0"), std::string::npos) << "a new match\n" << log;
    ExpectSoundFiles();
    EXPECT_EQ(Stored("SELECT count(*) FROM accounts"), "1");
    EXPECT_EQ(Stored("SELECT count(*) FROM matches WHERE status = 0"), "1") << "one match to play";
    EXPECT_EQ(Stored("SELECT count(*) FROM matches"), joined ? "2" : "1")
        << (joined ? "the match never played left for the new one" : "the new match alone");
    EXPECT_EQ(ShownGold(engine::Fs::ReadAllText(data + ".again.txt")),
              Grouped(std::stoll(Stored("SELECT gold FROM wallets"))))
        << "the program shows the wallet the server stored";
}

INSTANTIATE_TEST_SUITE_P(ProgramKill, ProgramKillPointsRequests,
                         ::testing::Values(KillPoint::ServerNotYetReading, KillPoint::ServerKilledUnread,
                                           KillPoint::AnswerUnread),
                         [](const ::testing::TestParamInfo<KillPoint>& info) {
                             switch (info.param) {
                             case KillPoint::ServerNotYetReading: return std::string("ServerNotYetReading");
                             case KillPoint::ServerKilledUnread: return std::string("ServerKilledUnread");
                             default: return std::string("AnswerUnread");
                             }
                         });

// A scene of the road: the taps of a new player to it and on, the frames after its start the
// kill falls between (drawn from the seed), and whether the club is made by then.
struct SceneKill {
    const char* scene;
    std::string road;
    int seed;
    int firstFrame;
    int lastFrame;
    bool clubMade;
};

const SceneKill kScenes[] = {
    {"Logo", kNewPlayer, 91, 10, 240, false},
    {"Login", kNewPlayer, 92, 2, 30, false},
    {"TeamCreate", kNewPlayer, 93, 2, 40, false},
    {"MainMenu", kNewPlayer, 94, 10, 60, true},
    {"TeamManage", std::string(kNewPlayer) + kLineupSwap, 95, 20, 150, true},
    {"Shop", std::string(kNewPlayer) + kShop, 96, 20, 100, true},
    {"BasicMode", std::string(kNewPlayer) + kBasicMode, 97, 1, 6, true},
    {"GamePlay", std::string(kNewPlayer) + kBasicMode + kPrompts, 98, 60, 300, true},
    {"RankingBattle", std::string(kNewPlayer) + kRankingBattle, 99, 20, 100, true},
};

void PrintTo(const SceneKill& c, std::ostream* out) { *out << c.scene << " (seed " << c.seed << ")"; }

class ProgramKillPointsScenes : public ProgramKillPoints, public ::testing::WithParamInterface<SceneKill> {};

TEST_P(ProgramKillPointsScenes, TheProgramKilledInTheSceneStartsAgainSignedInToTheSameAccount) {
    const SceneKill& c = GetParam();
    std::mt19937 random(static_cast<unsigned>(c.seed));
    const int frame = std::uniform_int_distribution<int>(c.firstFrame, c.lastFrame)(random);
    SCOPED_TRACE(std::string("killed at frame ") + std::to_string(frame) + " of " + c.scene);
    std::string accounts;
    {
        ProgramRun run(Args(c.seed, c.road, "30"), data + ".road.txt");
        ASSERT_GT(run.Pid(), 0);
        ASSERT_TRUE(run.WaitForLine(Scene(c.scene, "enter"))) << run.Log();
        // The program keeps real time: the frame's moment after the start.
        std::this_thread::sleep_for(std::chrono::microseconds(frame * 1000000 / 60));
        ASSERT_TRUE(run.Signal(SIGKILL));
        EXPECT_EQ(run.Finish(), 128 + SIGKILL);
        const std::string log = run.Log();
        ASSERT_EQ(log.find(Scene(c.scene, "exit")), std::string::npos) << "killed after the scene\n" << log;
        ServerSettled();
        ExpectSoundFiles();
        accounts = Stored("SELECT count(*) FROM accounts");
        if (c.clubMade) {
            EXPECT_EQ(Stored("SELECT team_group != 0 FROM accounts"), "1");
        }
    }
    const testing_support::FinishedRun again =
        testing_support::RunToItsEnd(Args(c.seed, c.clubMade ? kTouch : kNewPlayer, "9"), data + ".again.txt");
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.log.find(kMainMenu), std::string::npos) << again.log;
    if (accounts == "1") {
        EXPECT_EQ(again.log.find(kAccountCreated), std::string::npos) << "a second account\n" << again.log;
    }
    EXPECT_EQ(testing_support::ErrorLines(again.log), std::vector<std::string>{}) << again.log;
    ExpectSoundFiles();
    EXPECT_EQ(Stored("SELECT count(*) FROM accounts"), "1");
    EXPECT_EQ(Stored("SELECT team_group != 0 FROM accounts"), "1");
}

INSTANTIATE_TEST_SUITE_P(ProgramKill, ProgramKillPointsScenes, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneKill>& info) { return std::string(info.param.scene); });

} // namespace
