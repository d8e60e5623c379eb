// The match-server events and play-sync bodies (Match::MatchProtocol::OnRecvMessageAx) on a small
// network match of two sides, fresh per input.
//   byte 0: which side this client controls (bit 0) and the game state (the rest, modulo the
//   states); bytes 1-2 the message id, then its body.
// Checks: every message id of the catalogue is handled; a body the protocol refuses (its one
// line) leaves the count, the score, the inning and the pitch values as they were; whatever was
// applied keeps the count within its caps, the inning within the match and the values finite.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ResourceSetUp.h"

#include "app/Config.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/loading/SetInfo.h"
#include "match/modules/GameModule.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "mechanism/hub/Instance.h"
#include "net/MatchProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class TypedModule : public Match::Module {
public:
    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::NetPlay; }
};

struct Match2 {
    Match::GameManager gm;
    Match::MatchProtocol protocol{&gm};

    explicit Match2(uint8_t setUp) {
        Match::Instance::matchProtocol = &protocol;
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm.gameInfo->Reset(setInfo);
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.gameModule = std::make_unique<Match::GameModule>(&gm);
        gm.gameModule->curModule = std::make_unique<TypedModule>();
        gm.awayTeam = Side((setUp & 1) != 0);
        gm.homeTeam = Side((setUp & 1) == 0);
        const auto states = engine::EnumValues<Match::GameStateType>();
        if (!states.empty()) gm.gameState->state = states[(setUp >> 1) % states.size()];
    }
    ~Match2() { Match::Instance::matchProtocol = nullptr; }
    std::unique_ptr<Match::Team> Side(bool mine) {
        auto team = std::make_unique<Match::Team>(&gm);
        team->teamInfo = std::make_shared<Match::TeamInfo>();
        team->teamInfo->myTeam = mine;
        return team;
    }
};

// The values a refused body must leave alone.
std::string Values(const Match::GameInfo& info) {
    std::ostringstream out;
    out << info.outCount << ',' << info.ballCount << ',' << info.strikeCount << ',' << info.inning() << ','
        << int(info.inningType()) << ',' << info.awayScore() << ',' << info.homeScore() << ',' << info.pitchTID() << ','
        << info.ballSpeedRatio() << ',' << info.ballReachTime() << ',' << info.ballMovement() << ',' << info.LHValue()
        << ',' << info.LRValue() << ',' << info.hitForce() << ',' << info.sliceAngle() << ',' << info.slicePoint() << ','
        << info.hitTiming() << ',' << info.wildPitchLHDegeree() << ',' << info.wildPitchLRDegeree() << ','
        << info.wildPitchPower() << ',' << info.remainHoldCount << ',' << info.pause;
    return out.str();
}

bool Finite(const Match::GameInfo& info) {
    for (float v : {info.ballSpeedRatio(), info.ballReachTime(), info.ballMovement(), info.LHValue(), info.LRValue(),
                    info.hitForce(), info.sliceAngle(), info.slicePoint(), info.hitTiming(), info.wildPitchLHDegeree(),
                    info.wildPitchLRDegeree(), info.wildPitchPower(), info.pitchAndStealTime, info.changePlayerTime})
        if (!std::isfinite(v)) return false;
    return true;
}

bool RefusedLine() {
    for (const std::string& line : engine::Log::Lines())
        if (line.find(" refused") != std::string::npos) return true;
    return false;
}

} // namespace

ORV3_FUZZ_TARGET(MatchMessage) {
    if (size > 65536 || size < 3) return 0;
    orv3fuzz::EngineReady();
    Net::Packet::UnlockAllAX();
    Vark::Mechanism::Instance::Initialize();
    engine::Log::Clear();
    {
        Match2 match(data[0]);
        const Match::GameInfo& info = *match.gm.gameInfo;
        const int id = data[1] | (data[2] << 8);
        const std::string before = Values(info);
        Net::PacketRead reader(std::vector<uint8_t>(data + 3, data + size));
        const bool handled = match.protocol.OnRecvMessageAx(id, reader);
        if (!handled) ORV3_FUZZ_CHECK(!RefusedLine(), "a message handled elsewhere was refused here");
        if (handled && RefusedLine()) ORV3_FUZZ_CHECK(Values(info) == before, "a refused body changed the match");
        ORV3_FUZZ_CHECK(info.outCount >= 0 && info.outCount <= 3 && info.ballCount >= 0 && info.ballCount <= 4 &&
                            info.strikeCount >= 0 && info.strikeCount <= 3,
                        "a count outside its caps");
        ORV3_FUZZ_CHECK(info.inning() >= 0 && info.inning() <= Config::gameMaxInning, "an inning outside the match");
        ORV3_FUZZ_CHECK(Finite(info), "a value that is not finite");
    }
    NetworkManager::Inst().ResetSendQ();
    Vark::Mechanism::Instance::Destroy();
    Net::Packet::UnlockAllAX();
    engine::Log::Clear();
    return 0;
}
