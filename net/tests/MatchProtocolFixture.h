#pragma once
// A small match for the protocol's tests: two sides with state and module and the mechanics' hub,
// no tables; this client's protocol is the match's, so its reports on a hand-over are recorded
// too.
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/loading/SetInfo.h"
#include "match/modules/GameModule.h"
#include "match/team/Team.h"
#include "match/team/TeamInfo.h"
#include "mechanism/hub/Instance.h"
#include "net/MatchProtocol.h"
#include "net/Packet.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "testing/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace net_test {

// A module that only tells its type.
class TypedModule : public Match::Module {
public:
    explicit TypedModule(Match::PlayModuleType type) : type(type) {}
    Match::PlayModuleType GetModuleType() override { return type; }
    Match::PlayModuleType type;
};

class MatchProtocolTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Net::Packet::UnlockAllAX();
        // The live pitch, swing and steal values are kept in the mechanics' shared state.
        Vark::Mechanism::Instance::Initialize();
        Match::Instance::matchProtocol = &protocol;
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm.gameInfo->Reset(setInfo);
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.gameModule = std::make_unique<Match::GameModule>(&gm);
        gm.awayTeam = MakeSide(true);
        gm.homeTeam = MakeSide(false);
    }
    std::unique_ptr<Match::Team> MakeSide(bool mine) {
        auto team = std::make_unique<Match::Team>(&gm);
        team->teamInfo = std::make_shared<Match::TeamInfo>();
        team->teamInfo->myTeam = mine;
        return team;
    }
    void Network(bool network) {
        gm.gameModule->curModule =
            std::make_unique<TypedModule>(network ? Match::PlayModuleType::NetPlay : Match::PlayModuleType::SinglePlay);
    }

    void TearDown() override {
        Match::Instance::matchProtocol = nullptr;
        Net::Packet::UnlockAllAX();
        Vark::Mechanism::Instance::Destroy();
        EngineFixture::TearDown();
    }
    // The body handed to the dispatch as the server sends it; true when it was handled.
    bool Receive(int32_t id, std::vector<uint8_t> body) {
        Net::PacketRead reader(std::move(body));
        return protocol.OnRecvMessageAx(id, reader);
    }
    // The next pitch's preparation (which settles the last pitch) received; the settled lines logged.
    std::vector<std::string> SettleTheLastPitch() {
        EXPECT_TRUE(Receive(10036, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_TRUE(Receive(10037, {0}));
        std::vector<std::string> sync;
        for (const std::string& line : LogLines())
            if (line.find("[SYNC]") != std::string::npos) sync.push_back(line);
        return sync;
    }
    // "name b0 b1 ..." of each message sent since the last call; each goes under the id of its name.
    std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        for (const auto& message : protocol.sent) {
            EXPECT_EQ(engine::EnumName(static_cast<Net::PROTOCOL_TYPE_AX>(message.id)), message.name);
            std::string line = message.name;
            for (uint8_t b : message.body) line += " " + std::to_string(b);
            lines.push_back(line);
        }
        protocol.sent.clear();
        return lines;
    }

    Match::GameManager gm;
    Match::MatchProtocol protocol{&gm};
};


} // namespace net_test
