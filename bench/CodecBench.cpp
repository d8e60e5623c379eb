// The game-server codec's largest bodies read into the model: a match entry of two teams of 25
// players with 40 player records and 30 situations into the match loaders (limit 20 us), a shop
// list of 60 goods into the goods store (limit 15 us), and the three loads of a 300-card account,
// its cards built (limit 1 ms).
#include "app/AssetManager.h"
#include "match/live/GameSituation.h"
#include "match/loading/DataLoader.h"
#include "match/loading/GameLoader.h"
#include "net/GProtocol.h"
#include "model/ItemManager.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/PacketRead.h"
#include "scenes/ShopManager.h"
#include "tables/PlayerTBL.h"
#include "tables/TableManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Fields in the wire's little-endian layout.
class Body {
public:
    Body& u8(int v) {
        out.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    // The cast to an unsigned type keeps the low 16 bits, so a negative value goes out in two's
    // complement.
    Body& i16(int v) { return le(static_cast<uint16_t>(v), 2); }
    Body& i32(int64_t v) { return le(static_cast<uint32_t>(v), 4); }
    Body& i64(int64_t v) { return le(static_cast<uint64_t>(v), 8); }
    // The prefix counts bytes, not characters: "Harbor Gulls" has 12 characters, so 24 is written
    // and then 12 two-byte units, 26 bytes in all. The cast through unsigned char stops a char
    // above 127 from being sign-extended.
    Body& text(const std::string& ascii) {
        i16(static_cast<int>(ascii.size() * 2));
        for (char c : ascii) i16(static_cast<unsigned char>(c));
        return *this;
    }
    std::vector<uint8_t> out;

private:
    // Shifts the lowest byte out first, whatever the host's byte order: 0x1234 with n = 2 gives
    // 0x34, 0x12.
    Body& le(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
};

// The bytes carry no field names or tags, so the order and width of these calls are the whole
// layout; one changed width shifts everything after it.
void Team(Body& b, int userID) {
    b.i32(userID).text("Harbor Gulls").i32(1).i32(202401).i32(0).i32(0).i32(0).i32(0);
    b.u8(82).u8(0).u8(1).i32(15).i32(1200).u8(2).u8(3);
}

// The count is a single byte, so 255 is the most it can state. Both teams get the same ids, since
// these depend on i alone.
void Players(Body& b, int count) {
    b.u8(count);
    for (int i = 0; i < count; ++i) {
        b.i32(1000 + i).i32(100000000 + i).u8(20).u8(0).u8(2).i16(80);
        b.u8(i < 9 ? 1 : 10).u8(i).u8(i < 9 ? 2 + i % 8 : 10).u8(i).u8(3).u8(5);
        for (int stat = 0; stat < 10; ++stat) b.u8(50 + stat);
    }
}

void Records(Body& b, int count) {
    b.u8(count);
    for (int i = 0; i < count; ++i) b.i32(100000000 + i).u8(i % 20).u8(1 + i % 3);
}

std::vector<uint8_t> MatchEntry() {
    Body b;
    b.u8(0).i32(2).i32(0).i32(0).i32(0).i32(0).i32(3).i32(1).i32(2).u8(0).i32(1).u8(5).u8(0).u8(0);
    Team(b, 11);
    Team(b, 22);
    Players(b, 25);
    Players(b, 25);
    for (int side = 0; side < 2; ++side) {
        b.u8(2);
        // Written in descending order, 2 then 1. The ids reach 100000022 at most, inside the 25
        // that Players writes.
        for (int seq : {2, 1}) b.i32(seq).u8(4).i32(100000000 + seq).i32(100000020 + seq);
    }
    // Four lists of 10 make the 40 player records.
    for (int list = 0; list < 4; ++list) Records(b, 10);
    b.u8(0).u8(0).u8(0).u8(0);
    b.u8(0).u8(0);
    b.u8(30);
    // The first field runs down from 30 to 1, while 1 + i / 6 climbs from 1 to 5, six entries to
    // each value. The modulo 25 keeps each id among those written by Players.
    for (int i = 0; i < 30; ++i) b.i32(30 - i).i32(100000000 + i % 25).u8(1 + i / 6).u8(i % 2).u8(i % 10).u8(0).u8(2 + i % 8).u8(i % 9).u8(70).u8(0);
    return b.out;
}

// Each of the goods takes 88 bytes: 10 ahead of the options, three options of 24, and 6 after.
// With the two leading bytes the body is 5282 bytes.
std::vector<uint8_t> ShopList() {
    Body b;
    b.u8(0).u8(60);
    for (int i = 0; i < 60; ++i) {
        b.i32(500 + i).u8(1 + i % 5).i32(60000 + i).u8(i % 2);
        for (int option = 0; option < 3; ++option) b.i32(option + 1).i32(1000).i32(900).i32(0).i64(0);
        b.i32(3600).u8(i % 2).u8(i % 3);
    }
    return b.out;
}

void BM_MatchEntryIntoLoaders(benchmark::State& state) {
    // Built once outside the loop, so only reading is timed. The reader and both loaders are made
    // anew in each pass, and their construction and destruction count in the figure.
    const std::vector<uint8_t> body = MatchEntry();
    for (auto _ : state) {
        Net::PacketRead pr(10006, body);
        Match::DataLoader loader;
        Match::GameLoader game;
        benchmark::DoNotOptimize(Net::GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER(pr, loader, game));
        benchmark::DoNotOptimize(loader.homeTeamData.players.data());
    }
}
BENCHMARK(BM_MatchEntryIntoLoaders)->Unit(benchmark::kMicrosecond);

void BM_ShopListIntoStore(benchmark::State& state) {
    const std::vector<uint8_t> body = ShopList();
    for (auto _ : state) {
        Net::PacketRead pr(7502, body);
        benchmark::DoNotOptimize(Net::GProtocol::OnRecv_A_SHOP_LIST(pr));
    }
    // The 60 goods cycle through five values of 1 + i % 5, 12 to each, so 12 under key 1 times 5
    // gives 60. Goods piling up from pass to pass would show here as a larger number.
    state.counters["goods"] = static_cast<double>(ShopManager::Inst().GetGoodsList(1)->size() * 5);
}
BENCHMARK(BM_ShopListIntoStore)->Unit(benchmark::kMicrosecond);

struct AccountLoads {
    std::vector<uint8_t> game, items, team;
};

// 300 shipped cards (25 of them in the lineup, each with two added stats) and 40 items.
AccountLoads Account() {
    AccountLoads loads;
    Body g;
    g.i32(31337).text("Harbor Gulls").i64(150000).i64(900).i64(12).i64(48000).u8(0).u8(0).u8(1).u8(3);
    g.i32(3600).i32(600).i32(4).u8(82).i32(1).i32(1).i32(1).i32(300).u8(0).i32(0).i32(0).i32(800).i32(10);
    loads.game = g.out;
    Body items;
    items.u8(1).i16(40);
    const int itemTIDs[] = {1, 2, 3, 4, 5, 101, 102, 103, 111, 112};
    // Item ids 1 to 40 are unique, while the ten table ids repeat four times each.
    for (int i = 0; i < 40; ++i) items.i32(1 + i).i32(itemTIDs[i % 10]).i32(3).i32(0).i32(0);
    loads.items = items.out;
    std::vector<int> tids;
    // Needs the tables loaded, which main does first. With fewer than 300 rows all are taken, and
    // the counts below follow tids.size().
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
        tids.push_back(tid);
        if (tids.size() == 300) break;
    }
    Body t;
    t.u8(1).i16(static_cast<int>(tids.size()));
    for (size_t i = 0; i < tids.size(); ++i) t.i32(static_cast<int>(i) + 1).i32(tids[i]).u8(2).u8(5).u8(0);
    // Keeps the lineup from naming a card that was not written when the table is short.
    const int lineup = std::min<int>(25, static_cast<int>(tids.size()));
    t.u8(lineup);
    for (int i = 0; i < lineup; ++i) t.i32(i + 1).i32(0).u8(i < 10 ? i : 10 + i % 3).u8(i).u8(0);
    t.i16(lineup * 2);
    // Two entries in a row share a card: i = 0 and 1 go to card 1, i = 48 and 49 to card 25. Their
    // i % 10 values always differ within a card.
    for (int i = 0; i < lineup * 2; ++i) t.i32(i / 2 + 1).u8(0).u8(i % 10).u8(2);
    loads.team = t.out;
    return loads;
}

void BM_AccountLoadsIntoModel(benchmark::State& state) {
    const AccountLoads loads = Account();
    for (auto _ : state) {
        // Both managers are initialized again in every pass, inside the timed loop, so this cost
        // is part of the figure.
        UserTeamManager::Inst().Initialize();
        ItemManager::Inst().Initialize();
        Net::PacketRead game(7008, loads.game);
        Net::PacketRead items(7009, loads.items);
        Net::PacketRead team(7010, loads.team);
        benchmark::DoNotOptimize(Net::GProtocol::OnRecv_E_LOAD_GAMEINFO(game));
        benchmark::DoNotOptimize(Net::GProtocol::OnRecv_E_LOAD_ITEMINFO(items));
        benchmark::DoNotOptimize(Net::GProtocol::OnRecv_E_LOAD_TEAMINFO(team));
    }
    // Read after the loop, so it is untimed and shows the roster as the last pass left it.
    const Roster& roster = *UserTeamManager::Inst().roster;
    state.counters["cards"] = static_cast<double>(roster.invenCount() + roster.lineupCount());
}
BENCHMARK(BM_AccountLoadsIntoModel)->Unit(benchmark::kMicrosecond);

} // namespace

// A main of its own, because the engine, tables and managers must be up before a benchmark runs:
// Account takes its cards from PlayerTBL.
int main(int argc, char** argv) {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    // The tables are initialized only once the resources are mounted; if either fails, nothing is
    // measured and the exit code is 1.
    if (!AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR) || !AppTables::Initialize()) {
        std::fprintf(stderr, "cannot load the shipped tables\n");
        return 1;
    }
    ShopManager::Inst().Initialize();
    UserInfo::Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
