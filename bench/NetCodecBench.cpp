// The swing notice of a network match (90 bytes): composed from the live match by the batting
// side's protocol and read into the other client's match, plain and through AES-128.
#include "engine/net/Aes128Ecb.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/live/GameInfo.h"
#include "match/modules/GameModule.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "mechanism/hub/Instance.h"
#include "net/MatchProtocol.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

class NetModule : public Match::Module {
public:
    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::NetPlay; }
};

// A network match in which this client bats (away, top half).
class SwingMatch {
public:
    SwingMatch() {
        // The live swing values are kept in the mechanics' shared state.
        Vark::Mechanism::Instance::Initialize();
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.gameModule = std::make_unique<Match::GameModule>(&gm);
        gm.gameModule->curModule = std::make_unique<NetModule>();
        for (bool mine : {true, false}) {
            auto team = std::make_unique<Match::Team>(&gm);
            team->teamInfo = std::make_shared<Match::TeamInfo>();
            team->teamInfo->myTeam = mine;
            (mine ? gm.awayTeam : gm.homeTeam) = std::move(team);
        }
        Match::HitInfo hit;
        hit.hitPos = engine::Vector3(0.1f, 1.0f, 0.2f);
        hit.LHValue = 22.5f;
        hit.LRValue = -8.0f;
        hit.hitForce = 0.8f;
        gm.gameInfo->SetHitInfo(hit);
        gm.gameInfo->SetSwingMotion(batter_swing::hit_normal, strikezoneArea::mid_center);
        gm.gameInfo->SetHitResult(Match::HitResult::GroundBall);
    }
    ~SwingMatch() { Vark::Mechanism::Instance::Destroy(); }
    SwingMatch(const SwingMatch&) = delete;
    SwingMatch& operator=(const SwingMatch&) = delete;

    Match::GameManager gm;
    Match::MatchProtocol protocol{&gm};
};

void BM_SwingComposeAndRead(benchmark::State& state) {
    SwingMatch match;
    for (auto _ : state) {
        match.protocol.OnSend_N_MATCH_SWING();
        Net::PacketRead reader(std::move(match.protocol.sent.back().body));
        match.protocol.sent.clear();
        match.protocol.OnRecvMessageAx(10046, reader);
        benchmark::DoNotOptimize(reader.Position());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SwingComposeAndRead);

void BM_SwingComposeCipherAndRead(benchmark::State& state) {
    SwingMatch match;
    std::array<uint8_t, 16> key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(0x11 * i);
    for (auto _ : state) {
        match.protocol.OnSend_N_MATCH_SWING();
        const std::vector<uint8_t> wire = engine::net::Aes128Ecb::Encrypt(key, match.protocol.sent.back().body);
        match.protocol.sent.clear();
        Net::PacketRead reader(engine::net::Aes128Ecb::Decrypt(key, wire));
        match.protocol.OnRecvMessageAx(10046, reader);
        benchmark::DoNotOptimize(reader.Position());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SwingComposeCipherAndRead);

} // namespace

BENCHMARK_MAIN();
