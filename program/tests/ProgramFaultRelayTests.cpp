// The orv3 program against an orv3-server process through the fault relay, which drops, delays,
// cuts or doubles one message of a step of the road once: sign-in, account and club creation, a
// lineup swap, a purchase, the golden-ball box, a match join, a turn report mid-match and the
// match's result. The program shows the box of the lost link and starts again at the login on its
// tap, or goes on where the message was only late; it never crashes; the preferences and both stores stay sound,
// the device keeps one account, and what the step books is booked once or not at all. A request
// the relay spoils (its frame cut, or sent twice under one sequence) is refused by the server
// with its line and changes nothing in its store.
#include "engine/core/Fs.h"
#include "server/match/ComputerMatch.h"
#include "testing/FaultRelay.h"
#include "testing/ProgramKill.h"
#include "testing/ProgramRoad.h"
#include "testing/ProgramRun.h"
#include "testing/ServerProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::Fault;
using testing_support::FaultAction;
using testing_support::FaultDirection;
using testing_support::FaultRelay;
using testing_support::Grouped;
using testing_support::kMainMenu;
using testing_support::Later;
using testing_support::ProgramRun;
using testing_support::ShownGold;
using testing_support::SqlText;
using namespace std::chrono_literals;

// The relay's routes: the login, game and match servers.
constexpr int kLogin = 0;
constexpr int kGame = 1;
constexpr int kMatch = 2;

constexpr const char* kLoginScene = "[SCENE] LoginScene enter!";

// Taps at 1280x720 (the 2400x1080 screen's game pixels are 1600x720 in `kWide`) after a start:
// the lost-link box's OK; a known device's touch prompt (the main menu shows a second later).
constexpr const char* kBoxOk = "tap 380 120";
constexpr const char* kWideBoxOk = "tap 540 120";
constexpr const char* kTouch = "tap 640 360";
// From the main menu of a known device (shown by 10 s): the quick menu, its shop entry, the card
// draft's buy button (5000 gold) and the purchase box's first option.
constexpr const char* kPurchase = "12.0 tap 1240 680\n13.0 tap 1020 444\n17.0 tap 592 210\n18.0 tap 280 130\n";
// The golden-ball box on the main menu.
constexpr const char* kBoxOpen = "12.0 tap 130 170\n";
// The basic mode on the main menu: the queue and the match join follow at once.
constexpr const char* kBasicMode = "13.0 tap 340 170\n";
// On 1600x720, the lineup swap from a main menu shown 3 s later than the shared road's.
const std::string kLineupSwapLater = Later(testing_support::kLineupSwap, 3.0);
// The computer's prompts of a basic match every two seconds: the play selection's automatic play,
// then the pitcher change's refusal (both beside the box's OK).
std::string Prompts(int from, int to) {
    std::string taps;
    for (int t = from; t < to; t += 2)
        taps += std::to_string(t) + ".0 tap 800 110\n" + std::to_string(t) + ".5 tap 490 180\n";
    return taps;
}
// A new player's road into a basic match: the main menu, the basic mode, the ready page's start and
// the prompts.
const std::string kToMatch =
    std::string(testing_support::kToMainMenu) + "15.0 tap 340 170\n21.0 tap 1100 40\n" + Prompts(23, 44);

std::string At(double seconds, const char* tap) { return std::to_string(seconds) + " " + tap + "\n"; }

size_t Count(const std::string& text, const std::string& fragment, size_t from = 0) {
    size_t n = 0;
    for (size_t pos = text.find(fragment, from); pos != std::string::npos; pos = text.find(fragment, pos + 1)) ++n;
    return n;
}

// Every row of the tables, column by column, as text: equal digests are equal contents.
std::string TableDigest(const std::string& path, const std::vector<std::string>& tables) {
    sqlite3* db = nullptr;
    std::string digest;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "<no store>";
    }
    sqlite3_busy_timeout(db, 5000);
    for (const std::string& table : tables) {
        digest += table + ":";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT * FROM " + table + " ORDER BY rowid").c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            digest += std::string("<error: ") + sqlite3_errmsg(db) + ">";
            continue;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const unsigned char* text = sqlite3_column_text(statement, c);
                digest += text ? reinterpret_cast<const char*>(text) : "null";
                digest += ",";
            }
            digest += ";";
        }
        sqlite3_finalize(statement);
        digest += "\n";
    }
    sqlite3_close(db);
    return digest;
}

// The most message boxes one UI tree of a dump shows.
size_t BoxesAtOnce(const std::string& dump) {
    size_t most = 0;
    for (size_t at = dump.find("--- ui at frame"); at != std::string::npos;) {
        const size_t next = dump.find("--- ui at frame", at + 1);
        const std::string tree = dump.substr(at, next == std::string::npos ? std::string::npos : next - at);
        most = std::max(most, Count(tree, "MessageBoxUI(Clone)"));
        at = next;
    }
    return most;
}

// One step of the road and its fault. The road is the faulted run's taps; a known device first
// plays the new player's road to the main menu without a fault.
// What the device has before the faulted run, made on the program's own backend over the
// server's store in simulated time.
enum class Before {
    NewDevice,
    KnownDevice,      // an account and its club
    KeptMatch,        // and a basic match left after a few reports
    MatchTwoOut,      // that match with two out in the top of the first
    MatchAtItsLastOut,  // that match in the top of the last inning, two out, the home side ahead
};

struct Row {
    const char* name;
    Before before;
    bool wide;  // on the default screen (1600x720 game pixels), else at 1280x720
    std::string road;
    const char* seconds;
    Fault fault;
    const char* prepare;     // the store set up before the faulted run
    const char* lostLink;    // the server kind the lost-link box names; null: no box, the road goes on
    const char* goesOn;      // a line of the program's log after the fault: the road went on
    const char* serverLine;  // the server's refusal of the spoilt request; null: none
    const char* booking;     // a query of what the step books
    const char* booked;      // its value afterwards (once, or not at all); null: changed
    std::vector<std::string> unchanged;  // tables the fault leaves as they were
    bool keptTurns = false;  // the match's kept turns grew by the reports the program sent
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Which turn report the relay doubles, drawn from the seed.
int SeededTurn() {
    std::mt19937 random(64);
    return std::uniform_int_distribution<int>(1, 2)(random);
}

std::vector<Row> Rows() {
    const std::string newPlayer = testing_support::kToMainMenu;
    const std::string known = At(9, kTouch);
    const std::string continued = known + kBasicMode;
    return {
        // The login link cut before the join request: the box (at 6 s), then the login again on
        // its tap and the new player's road; each start after the box shows its touch prompt within
        // four seconds.
        {"SignInCut", Before::NewDevice, false, At(7, kBoxOk) + Later(newPlayer, 2), "16.5",
         {FaultDirection::ToServer, 12001, 1, FaultAction::CutBefore, 0ms, kLogin}, "", "LSERVER", kMainMenu, nullptr,
         "SELECT count(*) FROM accounts", "1", {}},
        // The account-creation answer lost: the loads after it break the sequence and the program
        // drops the link; the account is kept and found at the next login, which makes the club.
        {"AccountAnswerLost", Before::NewDevice, false, At(7, kBoxOk) + Later(newPlayer, 2), "16.5",
         {FaultDirection::ToClient, 7007, 1, FaultAction::Drop, 0ms, kGame}, "", "GSERVER", kMainMenu, nullptr,
         "SELECT count(*) FROM accounts WHERE team_group != 0", "1", {}},
        // The club request sent twice under one sequence: the server books the first, refuses the
        // second and drops the link; the club is there at the next login.
        {"ClubRequestDoubled", Before::NewDevice, false, newPlayer + At(14, kBoxOk) + At(18, kTouch), "20.5",
         {FaultDirection::ToServer, 7100, 1, FaultAction::Double, 0ms, kGame}, "", "GSERVER", kMainMenu,
         "Packet sequence error", "SELECT count(*) || ' ' || (SELECT count(*) FROM cards) FROM accounts WHERE team_group != 0",
         "1 25", {}},
        // The lineup swap's link cut once its request went: booked once (twice would undo it).
        {"SwapLinkCutAfterRequest", Before::KnownDevice, true, "9.383 tap 800 360\n" + kLineupSwapLater + At(17.5, kWideBoxOk) +
         At(21.5, "tap 800 360"), "24", {FaultDirection::ToServer, 7106, 1, FaultAction::CutAfter, 0ms, kGame}, "", "GSERVER",
         kMainMenu, nullptr,
         "SELECT group_concat(uid || ':' || slot || ':' || position, ' ') FROM (SELECT * FROM cards WHERE slot >= 0 ORDER BY uid)",
         nullptr, {}},
        // The purchase's answer late by three seconds: the program waits and goes on.
        {"PurchaseAnswerLate", Before::KnownDevice, false, known + kPurchase, "23.5",
         {FaultDirection::ToClient, 7504, 1, FaultAction::Delay, 3000ms, kGame}, "", nullptr,
         "[ Global ] RECV Packet >> A_SHOP_BUY !!", nullptr, "SELECT count(*) || ' ' || (SELECT gold FROM wallets) FROM purchases",
         "1 45000", {}},
        // The purchase request cut inside its frame: refused, nothing bought.
        {"PurchaseRequestCutInside", Before::KnownDevice, false, known + kPurchase + At(20, kBoxOk) + At(24, kTouch), "26.5",
         {FaultDirection::ToServer, 7503, 1, FaultAction::CutInside, 0ms, kGame}, "", "GSERVER", kMainMenu, "inside a frame",
         "SELECT count(*) FROM purchases", "0", {"wallets", "cards", "items", "purchases"}},
        // The golden-ball box's answer cut off: opened once, shown at the next login.
        {"BoxOpenAnswerCut", Before::KnownDevice, false, known + kBoxOpen + At(14, kBoxOk) + At(18, kTouch), "20.5",
         {FaultDirection::ToClient, 7402, 1, FaultAction::CutBefore, 0ms, kGame}, "UPDATE goldenball_box SET stored = 10",
         "GSERVER", kMainMenu, nullptr, "SELECT stored FROM goldenball_box", "0", {}},
        // The match link cut before the join: the main menu, the box naming the match server, the
        // login again; the match the queue made waits unplayed.
        {"MatchJoinCut", Before::KnownDevice, false, known + kBasicMode + At(15, kBoxOk) + At(19, kTouch), "21.5",
         {FaultDirection::ToServer, 10001, 1, FaultAction::CutBefore, 0ms, kMatch}, "", "ASERVER", kMainMenu, nullptr,
         "SELECT count(*) || ' ' || status FROM matches", "1 0", {}},
        // A turn report of the continued match sent twice under one sequence: refused, the link
        // dropped; each report sent is kept once and the match waits to be continued again.
        {"TurnReportDoubled", Before::KeptMatch, false, continued + Prompts(17, 30) + At(32, kBoxOk) + At(36, kTouch), "38.5",
         {FaultDirection::ToServer, 10088, SeededTurn(), FaultAction::Double, 0ms, kMatch}, "", "ASERVER", kMainMenu,
         "Packet sequence error", "SELECT count(*) || ' ' || status FROM matches", "1 0", {}, true},
        // The inning change's answer lost after the third out: the next change is refused while
        // the first waits, and the match goes on into the second inning rather than standing still.
        {"InningChangeAnswerLost", Before::MatchTwoOut, false, continued + Prompts(17, 46), "46",
         {FaultDirection::ToClient, 10090, 1, FaultAction::Drop, 0ms, kMatch}, "", nullptr, "turn end : inning 2 Top", nullptr,
         "SELECT count(*) || ' ' || status FROM matches", "1 0", {}},
        // The result cut off after the last out: the match ended and its reward (the loss's rank
        // points, the golden balls moved to the box) booked once.
        {"ResultCut", Before::MatchAtItsLastOut, false, continued + Prompts(17, 42) + At(43.5, kBoxOk) + At(47.5, kTouch), "50",
         {FaultDirection::ToClient, 10075, 1, FaultAction::CutBefore, 0ms, kMatch}, "", "ASERVER", kMainMenu, nullptr,
         "SELECT (SELECT group_concat(status) FROM matches) || ' ' || (SELECT points FROM ranking_points WHERE event = 0) || ' ' "
         "|| (SELECT stored FROM goldenball_box)",
         "1 992 5", {}},
    };
}

class ProgramFaultRelay : public ::testing::TestWithParam<Row> {
protected:
    std::string dir;
    std::string data;
    testing_support::ServerProgramRun server;
    int loginPort = 0;
    int gamePort = 0;
    int matchPort = 0;
    std::unique_ptr<FaultRelay> relay;

    void SetUp() override {
        dir = ::testing::TempDir() + "orv3_fault_relay_" + GetParam().name + "_" + std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        data = dir + "/client";
    }
    // The server on the store and the relay in front of it, announcing its own ports.
    void StartServer() {
        server = testing_support::StartServerProgram(dir + "/server", 600, dir + "/server.log");
        ASSERT_GT(server.pid, 0);
        ASSERT_EQ(std::sscanf(server.firstLine.c_str(), "orv3-server ports %d,%d,%d", &loginPort, &gamePort, &matchPort), 3)
            << server.firstLine;
        relay = std::make_unique<FaultRelay>(std::vector<int>{loginPort, gamePort, matchPort});
        ASSERT_GT(relay->Port(kMatch), 0);
        auto port = [](int p) { return static_cast<uint16_t>(p); };
        relay->SetRewrite(testing_support::AnnouncedPorts(
            {{port(gamePort), port(relay->Port(kGame))}, {port(matchPort), port(relay->Port(kMatch))}}));
    }
    // The device before the faulted run: the new player's road (into a match) on the program's
    // own backend over the server's store, in simulated time (its backend keeps step with it).
    void MakeDevice(Before before) {
        const bool match = before != Before::NewDevice && before != Before::KnownDevice;
        engine::Fs::WriteAllText(data + ".first.input", match ? kToMatch : testing_support::kToMainMenu);
        const testing_support::FinishedRun first = testing_support::RunToItsEnd(
            {"--server-data", dir + "/server", "--data-dir", data, "--seed", "64", "--lang", "en", "--screen", "1280x720",
             "--seconds", match ? "44" : "14", "--input", data + ".first.input"},
            data + ".first.txt");
        ASSERT_EQ(first.status, 0) << first.log;
        ASSERT_NE(first.log.find(kMainMenu), std::string::npos) << first.log;
        if (!match) return;
        std::optional<Server::ComputerMatch::Progress> kept = KeptProgress();
        ASSERT_TRUE(kept && kept->turns > 0) << first.log;
        if (before == Before::KeptMatch) return;
        if (before == Before::MatchAtItsLastOut) {
            kept->inning = 9;
            kept->runs[{8, 1}] += 1;
        }
        kept->half = 0;
        kept->outs = 2;
        kept->strikes = 0;
        kept->balls = 0;
        ASSERT_TRUE(KeepProgress(*kept));
    }
    void TearDown() override {
        relay.reset();
        if (server.pid > 0) {
            EXPECT_TRUE(testing_support::StopServerProgram(server.pid));
        }
        if (!HasFailure()) std::filesystem::remove_all(dir);
        else std::printf("the runs are kept in %s\n", dir.c_str());
    }

    std::vector<std::string> Args(const std::string& script, const char* seconds, bool wide = false) {
        std::vector<std::string> args = testing_support::ProgramArgs(relay->Port(kLogin), data, 64, script, seconds, true);
        if (wide)
            for (std::string& a : args)
                if (a == "1280x720") a = "2400x1080";
        return args;
    }
    std::string Store() const { return dir + "/server/backend.s3db"; }
    std::string ServerLog() const { return engine::Fs::ReadAllText(dir + "/server.log"); }

    // The server done with what the program left in its sockets.
    void ServerSettled() {
        const auto guard = std::chrono::steady_clock::now() + 20s;
        while (testing_support::UnreadOnLinks({loginPort, gamePort, matchPort}).server > 0 &&
               std::chrono::steady_clock::now() < guard)
            std::this_thread::sleep_for(5ms);
        std::this_thread::sleep_for(200ms);
    }

    // The progress the server kept of the device's match; none without one.
    std::optional<Server::ComputerMatch::Progress> KeptProgress() const {
        sqlite3* db = nullptr;
        std::optional<Server::ComputerMatch::Progress> kept;
        if (sqlite3_open_v2(Store().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT progress FROM computer_matches", -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, 0));
                kept = Server::ComputerMatch::Progress::Load(std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(statement, 0)));
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return kept;
    }
    bool KeepProgress(const Server::ComputerMatch::Progress& progress) const {
        sqlite3* db = nullptr;
        bool kept = false;
        if (sqlite3_open(Store().c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            const std::vector<uint8_t> bytes = progress.Save();
            kept = sqlite3_prepare_v2(db, "UPDATE computer_matches SET progress = ?1", -1, &statement, nullptr) == SQLITE_OK &&
                   sqlite3_bind_blob(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
                   sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return kept;
    }
    int KeptTurns() const {
        const std::optional<Server::ComputerMatch::Progress> kept = KeptProgress();
        return kept ? kept->turns : 0;
    }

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
        EXPECT_EQ(SqlText(Store(), "SELECT count(*) FROM accounts"), "1") << "one account";
    }
};

// What a crash or a sanitizer leaves in a program's log.
void ExpectNoCrash(const std::string& log) {
    for (const char* mark : {"!!!--ERROR--!!!", "AddressSanitizer", "LeakSanitizer", "runtime error:", "terminate called"}) {
        EXPECT_EQ(log.find(mark), std::string::npos) << mark << "\n" << log;
    }
}

TEST_P(ProgramFaultRelay, TheProgramShowsTheLostLinkOrGoesOnAndBooksOnceOrNotAtAll) {
    const Row& row = GetParam();
    if (row.before != Before::NewDevice) {
        ASSERT_NO_FATAL_FAILURE(MakeDevice(row.before));
    }
    ASSERT_NO_FATAL_FAILURE(StartServer());
    if (*row.prepare) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Store().c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        EXPECT_EQ(sqlite3_exec(db, row.prepare, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    const std::string digest = TableDigest(Store(), row.unchanged);
    const std::string before = SqlText(Store(), row.booking);
    const int turns = KeptTurns();
    relay->Arm(row.fault);

    const std::string output = data + ".run.txt";
    ProgramRun run(Args(row.road, row.seconds, row.wide), output);
    ASSERT_GT(run.Pid(), 0);
    ASSERT_TRUE(run.WaitUntil([&] { return relay->Fired(); })) << "the fault never fell\n" << run.Log();
    const size_t fault = run.Log().size();
    const int status = run.Finish();
    const std::string log = run.Log();
    const std::string dump = engine::Fs::ReadAllText(output);
    const std::string after = log.substr(std::min(fault, log.size()));
    EXPECT_EQ(status, 0) << log;
    ExpectNoCrash(log);
    if (row.lostLink) {
        const std::string kind = std::string("(") + row.lostLink + ")";
        EXPECT_NE(dump.find("Please try again later. " + kind), std::string::npos) << "the lost-link box\n" << dump;
        EXPECT_EQ(Count(dump, "Please try again later. ("), Count(dump, "Please try again later. " + kind))
            << "no box of another link\n"
            << dump;
        EXPECT_EQ(BoxesAtOnce(dump), 1u) << "one box at a time\n" << dump;
        EXPECT_NE(after.find(kLoginScene), std::string::npos) << "the login again after the box\n" << after;
    }
    EXPECT_NE(after.find(row.goesOn), std::string::npos) << after;
    if (row.serverLine) {
        EXPECT_NE(ServerLog().find(row.serverLine), std::string::npos) << ServerLog();
    }
    ServerSettled();
    ExpectSoundFiles();
    if (row.booked) {
        EXPECT_EQ(SqlText(Store(), row.booking), row.booked);
    } else {
        EXPECT_NE(SqlText(Store(), row.booking), before) << "booked once";
    }
    EXPECT_EQ(TableDigest(Store(), row.unchanged), digest) << "the spoilt request changed the store";
    const std::string shown = ShownGold(dump);
    if (shown != "<no top bar>") {
        EXPECT_EQ(shown, Grouped(std::stoll(SqlText(Store(), "SELECT gold FROM wallets")))) << "the wallet the server stored";
    }
    if (row.keptTurns) {
        EXPECT_EQ(KeptTurns(), turns + static_cast<int>(Count(log, "Send - N_MATCH_INGAME_TURNEND")))
            << "each report kept once";
    }
}

INSTANTIATE_TEST_SUITE_P(ProgramFault, ProgramFaultRelay, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
