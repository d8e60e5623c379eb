// The swing notice of a network match (90 bytes): composed from the live match by the batting
// side's protocol, framed by the match link (plain and with the link's AES cipher), cut out of
// the received bytes and read into the other client's match.
#include "engine/core/Log.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/live/GameInfo.h"
#include "match/modules/GameModule.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "mechanism/hub/Instance.h"
#include "net/MatchProtocol.h"
#include "net/NetworkManager.h"
#include "net/NetworkSocket.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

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

// One swing: composed and queued, framed off the send queue, examined and read back.
void SwingRoundTrip(benchmark::State& state, PACKET_ENCRYPT_TYPE enc) {
    engine::Log::SetEnabled(false);
    NetworkManager& net = NetworkManager::Inst();
    net.ResetSendQ();
    SwingMatch match;
    NetworkSocket link;
    link.Init(SERVER_TYPE::ASERVER);
    engine::net::MemoryStream wire;
    std::vector<uint8_t> body;
    std::string reason;
    for (auto _ : state) {
        match.protocol.OnSend_N_MATCH_SWING();
        match.protocol.sent.clear();
        NetworkSend packet = net.SendQ().back();
        net.ResetSendQ();
        packet.eENC = enc;
        uint16_t checksum = 0;
        uint16_t size = 0;
        uint8_t sequence = 0;
        wire.SetPosition(0);
        link.PacketEncrpt(packet, wire, 0, checksum, size, sequence);
        NetworkSocket::WriteHeader(wire, 0, size, packet.eENC, sequence, checksum, packet.packetType);
        uint16_t id = 0;
        uint16_t read = 0;
        if (link.PacketDecrpt(wire.Data().first(size), id, read, body, reason) != NetworkSocket::Examined::Accepted) {
            state.SkipWithError(reason.c_str());
            break;
        }
        Net::PacketRead reader(id, body);
        match.protocol.OnRecvMessageAx(id, reader);
        benchmark::DoNotOptimize(reader.Position());
    }
    state.SetItemsProcessed(state.iterations());
    engine::Log::SetEnabled(true);
}

void BM_SwingComposeFrameAndRead(benchmark::State& state) { SwingRoundTrip(state, PACKET_ENCRYPT_TYPE::pET_NONE); }
BENCHMARK(BM_SwingComposeFrameAndRead);

void BM_SwingComposeCipherFrameAndRead(benchmark::State& state) { SwingRoundTrip(state, PACKET_ENCRYPT_TYPE::pET_AES); }
BENCHMARK(BM_SwingComposeCipherFrameAndRead);

} // namespace

BENCHMARK_MAIN();
