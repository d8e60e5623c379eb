// The whole road of the client, built optimised, outside the sanitizer suite (see the README): the
// built program on its defaults plays the shipped input script on its own backend in a fresh data
// folder, from the logo through team creation, the lineup, a basic match played by touch, the
// shop and a ranking battle against the computer. It exits 0 and prints its summary; the log
// shows the scenes in the road's order; the server's store holds what the summary says. The same
// seed again gives the same log, summary and store; another seed another match. Played in this
// process on the same script, each match's box score adds up and no screen shows a bare text id.
#include "app/GameGlobal.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Fs.h"
#include "engine/core/Scene.h"
#include "engine/net/Crypto.h"
#include "engine/ui/SceneDump.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/GameStateType.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/loading/DataManager.h"
#include "match/records/GameReward.h"
#include "program/Options.h"
#include "program/Program.h"
#include "scenes/RankingBattleMatchManager.h"
#include "server/backend/AccountService.h"
#include "server/backend/EmbeddedBackend.h"
#include "server/match/ComputerMatch.h"
#include "testing/ProgramRoad.h"
#include "testing/RecordSums.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

const std::string& Dir() {
    static const std::string dir = ::testing::TempDir() + "orv3_whole_client_" + std::to_string(::getpid());
    return dir;
}

// Every table of the store, its rows in order of all their columns; blobs in hexadecimal.
std::string DumpStore(const std::string& path) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "no store";
    }
    std::vector<std::string> tables;
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    sqlite3_finalize(q);
    for (const std::string& table : tables) {
        out += "[" + table + "]\n";
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &q, nullptr);
        const int columns = sqlite3_column_count(q);
        sqlite3_finalize(q);
        std::string order;
        for (int c = 1; c <= columns; ++c) order += (c > 1 ? "," : "") + std::to_string(c);
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY " + order).c_str(), -1, &q, nullptr);
        while (sqlite3_step(q) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                if (c) out += '|';
                if (sqlite3_column_type(q, c) == SQLITE_BLOB) {
                    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(q, c));
                    static const char* hex = "0123456789abcdef";
                    for (int i = 0; i < sqlite3_column_bytes(q, c); ++i) {
                        out += hex[bytes[i] >> 4];
                        out += hex[bytes[i] & 15];
                    }
                } else if (const unsigned char* text = sqlite3_column_text(q, c)) {
                    out += reinterpret_cast<const char*>(text);
                }
            }
            out += '\n';
        }
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return out;
}

int64_t Scalar(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    int64_t value = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
            value = sqlite3_column_int64(q, 0);
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return value;
}

int64_t Number(const std::string& text) { return std::stoll(std::regex_replace(text, std::regex(","), "")); }

// The built program in its own data folder with its log to a file; nothing else but the seed
// when not 1: the shipped script and its own backend are its defaults.
struct Played {
    int status = -1;
    std::vector<std::string> lines;  // standard output
    std::string log;
    std::string store;  // the path of the server's store
    std::string dump;
};

Played Play(int seed, const std::string& name) {
    const std::string data = Dir() + "/data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(Dir());
    const std::string log = Dir() + "/" + name + ".log", out = Dir() + "/" + name + ".out";
    std::string command = std::string(ORV3_PROGRAM) + " --data-dir " + data + " --log " + log;
    if (seed != 1) command += " --seed " + std::to_string(seed);
    Played run;
    const int code = std::system((command + " > " + out + " 2> " + Dir() + "/" + name + ".err").c_str());
    run.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    std::ifstream lines(out);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    run.log = testing_support::MaskedRunLog(engine::Fs::ReadAllText(log));
    run.store = data + "/server/backend.s3db";
    run.dump = DumpStore(run.store);
    // The next run takes the folder: the store is copied out.
    std::filesystem::copy_file(run.store, Dir() + "/" + name + ".s3db", std::filesystem::copy_options::overwrite_existing);
    run.store = Dir() + "/" + name + ".s3db";
    return run;
}

[[maybe_unused]] ::testing::Environment* const kRemoveRuns =
    ::testing::AddGlobalTestEnvironment(new testing_support::RemoveRunsWhenPassed(Dir(), "runs"));

const Played& FirstRun() {
    static const Played run = Play(1, "first");
    return run;
}

// The texts of the visible labels in a dump of the visible UI tree (`--dump-ui`), unquoted, each
// after its object's name.
std::vector<std::pair<std::string, std::string>> VisibleLabels(const std::string& dump) {
    std::vector<std::pair<std::string, std::string>> labels;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("Text(\"");
        if (at == std::string::npos) continue;
        std::string text;
        for (size_t i = at + 6; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                ++i;
                text += line[i] == 'n' ? '\n' : line[i];
            } else {
                text += line[i];
            }
        }
        const size_t name = line.find_first_not_of(' ');
        labels.emplace_back(line.substr(name, line.find(" [") - name), text);
    }
    return labels;
}

// A label that shows what should have been looked up or filled in: a text id (six or seven digits
// from 900000 on, as a lookup that finds no text gives it) or an argument placeholder such as "{0}"
// or "{1:n0}".
bool IsBareText(const std::string& text) {
    static const std::regex id(R"(\s*(\d{6,7})\s*)"), placeholder(R"(\{\d+(:[^}]*)?\})");
    std::smatch m;
    if (std::regex_match(text, m, id)) return std::stol(m[1]) >= 900000;
    return std::regex_search(text, placeholder);
}

TEST(WholeClient, BareTextsAreFoundInTheDumpOfTheVisibleUi) {
    const std::string dump = "Canvas [RectTransform, Canvas(Overlay, order 0)]\n"
                             "  txt_Title [RectTransform, Text(\"Shop\", size 24, colour (1, 1, 1, 1))]\n"
                             "  txt_Gold [RectTransform, Text(\"{0:n0} \\\"gold\\\"\", size 24)]\n"
                             "  txt_Line [RectTransform, Text(\"a\\nb\", size 24)]\n";
    EXPECT_EQ(VisibleLabels(dump), (std::vector<std::pair<std::string, std::string>>{
                                       {"txt_Title", "Shop"}, {"txt_Gold", "{0:n0} \"gold\""}, {"txt_Line", "a\nb"}}));
    for (const char* text : {"1100003", " 900501", "{0}", "Lv.{1}", "{0:n0} gold"})
        EXPECT_TRUE(IsBareText(text)) << text;
    for (const char* text : {"", "Shop", "50,000", "{}", "1", "12345", "899999", "11000030", "1100003 gold"})
        EXPECT_FALSE(IsBareText(text)) << text;
}

// The "[SCENE] X enter!" lines in order.
std::vector<std::string> Scenes(const std::string& log) {
    std::vector<std::string> scenes;
    const std::regex enter(R"(\[SCENE\] (\w+) enter!)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), enter); it != std::sregex_iterator(); ++it)
        scenes.push_back((*it)[1]);
    return scenes;
}

// The first starting lineup of the club as team creation makes it: (card, slot, position) of
// the batters in slots 0-8.
std::vector<std::tuple<int, int, int>> CreatedLineup(int club) {
    int team = 0;
    std::istringstream teams(engine::Fs::ReadAllText(std::string(ORV3_SOURCE_DIR) + "/TBL/TeamList"));
    for (std::string line; std::getline(teams, line);) {
        int tid = 0, group = 0;
        // The club's first team, the one its lineup is made from.
        if (std::sscanf(line.c_str(), "%d,%d", &tid, &group) == 2 && group == club && team == 0) team = tid;
    }
    std::vector<std::tuple<int, int, int>> lineup;
    std::istringstream rows(engine::Fs::ReadAllText(std::string(ORV3_SOURCE_DIR) + "/TBL/TeamCreateLineup"));
    for (std::string line; std::getline(rows, line);) {
        int tid = 0, card = 0, slot = 0, position = 0;
        if (std::sscanf(line.c_str(), "%d,%d,%d,%d", &tid, &card, &slot, &position) == 4 && tid == team && slot <= 8 &&
            position <= 9)
            lineup.emplace_back(card, slot, position);
    }
    std::sort(lineup.begin(), lineup.end(), [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); });
    return lineup;
}

std::vector<std::tuple<int, int, int>> StoredLineup(const std::string& store) {
    std::vector<std::tuple<int, int, int>> lineup;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT tid, slot, position FROM cards WHERE slot BETWEEN 0 AND 8 AND position <= 9 ORDER BY slot",
                           -1, &q, nullptr);
        while (sqlite3_step(q) == SQLITE_ROW)
            lineup.emplace_back(sqlite3_column_int(q, 0), sqlite3_column_int(q, 1), sqlite3_column_int(q, 2));
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return lineup;
}

// The summary's line score of the computer match of that event as the server stored its progress:
// the runs of each half to the inning it ended in, the home half after an ending top unplayed.
std::string StoredLineScore(const std::string& store, int event) {
    std::optional<Server::ComputerMatch::Progress> progress;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        const std::string sql = "SELECT progress FROM computer_matches JOIN matches ON matches.id = computer_matches.match "
                                "WHERE event = " + std::to_string(event);
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW) {
            const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(q, 0));
            progress = Server::ComputerMatch::Progress::Load(std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(q, 0)));
        }
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    if (!progress) return "no stored progress";
    std::string line = "orv3: line score:";
    for (const int half : {0, 1}) {
        line += half == 0 ? " away" : ", home";
        for (int inning = 1; inning <= progress->inning; ++inning) {
            const auto runs = progress->runs.find({inning, half});
            line += half == 1 && inning == progress->inning && progress->half == 0
                        ? std::string(" x")
                        : " " + std::to_string(runs == progress->runs.end() ? 0 : runs->second);
        }
    }
    return line;
}

TEST(WholeClient, TheShippedRoadPlaysThroughAndTheStoreHoldsWhatItsSummarySays) {
    const Played& run = FirstRun();
    ASSERT_EQ(run.status, 0) << engine::Fs::ReadAllText(Dir() + "/first.err");
    ASSERT_EQ(run.lines.size(), 8u) << ::testing::PrintToString(run.lines);
    std::smatch m;

    ASSERT_TRUE(std::regex_match(run.lines[0], m, std::regex(R"re(orv3: account (\d+) created, club (\d+) "([^"]+)")re")))
        << run.lines[0];
    const int account = std::stoi(m[1]), club = std::stoi(m[2]);
    EXPECT_EQ(Scalar(run.store, "SELECT count(*) FROM accounts"), 1);
    EXPECT_EQ(Scalar(run.store, "SELECT id FROM accounts"), account);
    EXPECT_EQ(Scalar(run.store, "SELECT team_group FROM accounts"), club);

    ASSERT_TRUE(std::regex_match(run.lines[1], m,
                                 std::regex(R"re(orv3: basic match: (.+) (\d+), (.+) (\d+) \((\d+) innings, (\d+) plate appearances\): (won|lost|tied))re")))
        << run.lines[1];
    const int mine = std::stoi(m[2]), theirs = std::stoi(m[4]);
    EXPECT_EQ(m[7], mine > theirs ? "won" : mine < theirs ? "lost" : "tied");
    EXPECT_GE(std::stoi(m[5]), 9);
    EXPECT_GE(std::stoi(m[6]), 2 * 3 * 8 + 3) << "three batters a half at least";
    const int innings = std::stoi(m[5]);
    // The line score: the user away; as many innings, each side's runs adding up to its score, as
    // the server stored the match.
    const testing_support::LineScore basicLine = testing_support::ReadLineScore(run.lines[2]);
    ASSERT_TRUE(basicLine.found) << run.lines[2];
    EXPECT_EQ(basicLine.cells[0].size(), static_cast<size_t>(innings));
    EXPECT_EQ(basicLine.runs, (std::array<int, 2>{mine, theirs}));
    EXPECT_EQ(run.lines[2], StoredLineScore(run.store, 0));

    ASSERT_TRUE(std::regex_match(run.lines[3], m,
                                 std::regex(R"re(orv3: reward: ([\d,]+) gold, (\d+) golden balls? to the box, (-?[\d,]+) rank points?)re")))
        << run.lines[3];
    EXPECT_EQ(Scalar(run.store, "SELECT stored FROM goldenball_box WHERE account = " + std::to_string(account)), Number(m[2]));
    const int64_t basicPoints = Number(m[3]);

    ASSERT_TRUE(std::regex_match(run.lines[4], m,
                                 std::regex(R"re(orv3: shop: "([^"]+)" for ([\d,]+) gold: (\d+) cards?; gold ([\d,]+) -> ([\d,]+))re")))
        << run.lines[4];
    EXPECT_EQ(Number(m[4]) - Number(m[2]), Number(m[5]));
    EXPECT_EQ(Scalar(run.store, "SELECT count(*) FROM purchases"), 1) << "the purchase once";
    EXPECT_EQ(Scalar(run.store, "SELECT price FROM purchases"), Number(m[2]));
    EXPECT_EQ(Scalar(run.store, "SELECT money_type FROM purchases"), 0);
    // Nothing spent in gold after it (the ranking battle may pay some: see the match in process).
    EXPECT_GE(Scalar(run.store, "SELECT gold FROM wallets WHERE account = " + std::to_string(account)), Number(m[5]));

    ASSERT_TRUE(std::regex_match(
        run.lines[5], m,
        std::regex(R"re(orv3: ranking battle against the computer: (won|lost|tied) (\d+)-(\d+); rank points ([\d,]+) -> ([\d,]+); tickets (\d+) -> (\d+))re")))
        << run.lines[5];
    const std::array<int, 2> rankingRuns{std::stoi(m[2]), std::stoi(m[3])};
    EXPECT_EQ(std::stoi(m[7]), std::stoi(m[6]) - 1) << "one ticket";
    EXPECT_EQ(Scalar(run.store, "SELECT coalesce(sum(count), 0) FROM items WHERE tid = 701"), std::stoi(m[7]));
    EXPECT_EQ(Scalar(run.store, "SELECT points FROM ranking_points WHERE event = 1"), Number(m[5]));
    EXPECT_EQ(Scalar(run.store, "SELECT points FROM ranking_points WHERE event = 0"), 1000 + basicPoints)
        << "the basic mode's points from their start";

    const testing_support::LineScore rankingLine = testing_support::ReadLineScore(run.lines[6]);
    ASSERT_TRUE(rankingLine.found) << run.lines[6];
    EXPECT_GE(rankingLine.cells[0].size(), 9u);
    EXPECT_EQ(rankingLine.runs, rankingRuns);
    EXPECT_EQ(run.lines[6], StoredLineScore(run.store, 1));

    EXPECT_TRUE(std::regex_match(run.lines[7], std::regex(R"re(orv3: stopped after \d+ frames \([\d.]+ s\) in scene RankingBattleScene: input ended)re")))
        << run.lines[7];

    // Each result once: two matches, both ended, one of each mode.
    EXPECT_EQ(Scalar(run.store, "SELECT count(*) FROM matches"), 2);
    EXPECT_EQ(Scalar(run.store, "SELECT count(*) FROM matches WHERE status = 1"), 2);
    EXPECT_EQ(Scalar(run.store, "SELECT count(*) FROM matches WHERE event = 0 AND sub_mode = 0"), 1);
    EXPECT_EQ(Scalar(run.store, "SELECT count(*) FROM matches WHERE event = 1 AND sub_mode = 1"), 1);

    // The lineup: one starter swapped for a bench batter, and a new batting order.
    const auto created = CreatedLineup(club), stored = StoredLineup(run.store);
    ASSERT_EQ(created.size(), 9u);
    ASSERT_EQ(stored.size(), 9u);
    int kept = 0, sameSlot = 0;
    for (const auto& [card, slot, position] : stored)
        for (const auto& [was, wasSlot, wasPosition] : created)
            if (card == was) {
                ++kept;
                sameSlot += slot == wasSlot;
            }
    EXPECT_EQ(kept, 8) << "one bench batter in";
    EXPECT_LT(sameSlot, kept) << "the order changed";

    // The scenes in the road's order.
    EXPECT_EQ(Scenes(run.log), (std::vector<std::string>{"LogoScene", "LoginScene", "TeamCreateScene", "MainMenuScene",
                                                         "TeamManageScene", "MainMenuScene", "BasicModeScene", "GamePlayScene",
                                                         "BasicModeScene", "MainMenuScene", "ShopScene", "MainMenuScene",
                                                         "RankingBattleScene", "GamePlayScene", "RankingBattleScene"}));
    for (const char* answer : {"A_TEAMCARD_LINEUP_POSITION_SWAP", "A_TEAMCARD_LINEUP_BATTER_ORDER", "A_SHOP_BUY"})
        EXPECT_NE(run.log.find(std::string("RECV Packet >> ") + answer), std::string::npos) << answer;
    EXPECT_EQ(run.log.find("refused"), std::string::npos) << "no request refused";
}

// The device id signs an account in, so it is a secret: no log line, output or file of the run
// holds it (the server keeps its hash), and every server listens on loopback. Runs on the first
// run's folder, before the next run takes it.
TEST(WholeClient, TheDeviceIdIsInNoLogOrFileAndTheServersListenOnLoopback) {
    const Played& run = FirstRun();
    ASSERT_EQ(run.status, 0);
    engine::EngineConfig config;
    config.seed = 1;
    engine::Device::Reset(config);
    const std::string id = engine::Device::DeviceId();
    ASSERT_EQ(id.size(), 40u);

    const auto hash = Server::AccountService::DeviceHash(GameGlobal::GetDeviceID());
    std::string hex;
    for (const uint8_t byte : hash) hex += engine::Format("{0:X2}", byte);
    const std::string data = Dir() + "/data";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((data + "/server/backend.s3db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT hex(device_hash) FROM accounts", -1, &q, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)), hex) << "the store keeps this device's hash";
    sqlite3_finalize(q);
    sqlite3_close(db);

    std::vector<std::string> files{Dir() + "/first.log", Dir() + "/first.out", Dir() + "/first.err"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    EXPECT_GE(files.size(), 6u) << "the logs, the settings and both stores";
    for (const std::string& file : files) {
        const std::string bytes = engine::Fs::ReadAllText(file);
        EXPECT_EQ(bytes.find(id), std::string::npos) << file;
    }

    const std::regex listening(R"(\[SERVER\] listening on (\S+))");
    int listeners = 0;
    for (auto it = std::sregex_iterator(run.log.begin(), run.log.end(), listening); it != std::sregex_iterator(); ++it) {
        ++listeners;
        EXPECT_TRUE((*it)[1].str().starts_with("127.0.0.1:")) << (*it)[0];
    }
    EXPECT_EQ(listeners, 3) << "the login, game and match servers";
}

TEST(WholeClient, TheSameSeedRepeatsTheRunAndAnotherSeedChangesTheMatch) {
    const Played& first = FirstRun();
    ASSERT_EQ(first.status, 0);
    const Played again = Play(1, "again");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.lines, first.lines);
    EXPECT_TRUE(again.log == first.log) << "the logs differ";
    EXPECT_TRUE(again.dump == first.dump) << "the stores differ";

    const Played other = Play(2, "other");
    EXPECT_EQ(other.status, 0) << engine::Fs::ReadAllText(Dir() + "/other.err");
    ASSERT_FALSE(other.lines.empty());
    EXPECT_TRUE(std::regex_match(other.lines.back(), std::regex(R"re(orv3: stopped after \d+ frames \([\d.]+ s\) in scene \w+: input ended)re")))
        << other.lines.back();
    // The road is the same as far as the first match; the match is another.
    const size_t from = first.log.find("[SCENE] GamePlayScene enter!");
    ASSERT_NE(from, std::string::npos);
    ASSERT_GT(other.log.size(), from);
    EXPECT_NE(other.log.substr(from, 200000), first.log.substr(from, 200000));
}

// The same road in this process, as the program plays it: the summary is the program's, at each
// match's end its box score adds up, and the wallet holds the purchase's gold and what the
// ranking battle paid.
TEST(WholeClient, EachMatchOfTheRoadAddsUp) {
    const Played& first = FirstRun();
    ASSERT_EQ(first.status, 0);
    SetDefaultResourceRoot(ORV3_SOURCE_DIR);
    // As the program: session keys from the system's generator, not the engine's seeded source.
    engine::net::Crypto::SetDeterministic(false);
    ProgramOptions options;
    options.dataDir = Dir() + "/inprocess";
    std::filesystem::remove_all(options.dataDir);
    options.inputFile = ShippedInputScript();
    ASSERT_FALSE(options.inputFile.empty());
    Server::EmbeddedBackend backend;
    int checked = 0, frames = 0, labels = 0;
    std::set<std::string> bare;  // "scene: label: text", once each
    bool atEnd = false;
    int64_t rankingGold = -1;
    std::vector<int> appearances;  // by match, as its recorders counted them
    ProgramCompanion companion;
    companion.start = [&](const std::string& dataDir, std::string& why) { return backend.Start(dataDir + "/server", 1, why); };
    companion.step = [&] {
        backend.Step();
        // Every tenth of a second the visible labels: none shows a text id or a bare placeholder.
        if (++frames % 6 == 0)
            for (const auto& [label, text] : VisibleLabels(engine::SceneDump::DumpVisibleUi())) {
                ++labels;
                if (IsBareText(text)) bare.insert(engine::Scenes::ActiveScene().Name() + ": " + label + ": " + text);
            }
        if (const std::shared_ptr<Match::DataManager>& ranking = RankingBattleMatchManager::Inst().matchDataMgr;
            ranking && ranking->resultsRead > 0 && ranking->gameReward && rankingGold < 0) {
            rankingGold = 0;
            if (ranking->gameReward->lstRewardMoney)
                for (const auto& money : *ranking->gameReward->lstRewardMoney)
                    if (money.type == MoneyType::Gold) rankingGold += money.value;
        }
        Match::GameManager* gm = Match::Instance::gameMgr;
        if (!gm) {
            atEnd = false;
            return;
        }
        const Match::GameStateType state = gm->GetGameState();
        if (atEnd || (state != Match::GameStateType::GameEnd && state != Match::GameStateType::GameExit)) return;
        atEnd = true;
        ++checked;
        SCOPED_TRACE("match " + std::to_string(checked));
        match_test::ExpectBoxScoreAddsUp(*gm->gameInfo->gameScore, *gm->gameRecorder, *gm->gameSituation,
                                         gm->gameInfo->outCount, {Match::GameSituationType::SF});
        appearances.push_back(match_test::Sum(*gm->gameRecorder->awayTeam, BatterRecord::Type::Bat) +
                              match_test::Sum(*gm->gameRecorder->homeTeam, BatterRecord::Type::Bat));
    };
    companion.stop = [&] { backend.Stop(); };
    std::ostringstream summary, log;
    std::string error;
    ProgramStop stop;
    ASSERT_EQ(RunProgram(options, &log, error, &stop, &companion, &summary), 0) << error;
    EXPECT_EQ(checked, 2);
    EXPECT_GT(labels, frames) << "the screens' labels were read";
    EXPECT_EQ(bare, std::set<std::string>{}) << "labels showing a text id or a placeholder";
    std::vector<std::string> lines;
    std::istringstream said(summary.str());
    for (std::string line; std::getline(said, line);) lines.push_back(line);
    lines.push_back(stop.ToString());
    EXPECT_EQ(lines, first.lines);
    std::smatch m;
    ASSERT_GE(lines.size(), 5u);
    // The basic match's plate appearances in the summary are those its recorders counted.
    ASSERT_TRUE(std::regex_search(lines[1], m, std::regex(R"re(, (\d+) plate appearances\))re"))) << lines[1];
    ASSERT_FALSE(appearances.empty());
    EXPECT_EQ(std::stoi(m[1]), appearances[0]);
    ASSERT_TRUE(std::regex_search(lines[4], m, std::regex(R"re(; gold ([\d,]+) -> ([\d,]+)$)re"))) << lines[4];
    ASSERT_GE(rankingGold, 0) << "the ranking battle's reward read";
    EXPECT_EQ(Scalar(options.dataDir + "/server/backend.s3db", "SELECT gold FROM wallets"), Number(m[2]) + rankingGold);
    std::filesystem::remove_all(options.dataDir);
}

} // namespace
