/*
 * Handles the server messages of basic mode, with one handler for the game server and one for the
 * match server; ids they do not know go to GlobalProtocol. The queue-join answer may set
 * isContinue, which the later match-entry message hands to its reader, and an accepted entry makes
 * the scene load the match. A game result is read into the match manager's data and booked to
 * wallet, reward box and rank points before the scene is told.
 */
#include "scenes/protocol/BasicModeSceneProtocol.h"

#include "match/records/GameReward.h"
#include "match/team/TeamInfo.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/BasicModeMatchManager.h"
#include "ui/ProtocolUI.h"

#include <algorithm>

namespace {
using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;
} // namespace

bool BasicModeSceneProtocol::Initialize(engine::Ref<IScene> owner) {
    scene = SceneOf<BasicModeScene>(owner, "[PROTOCOL] BaseMode scene object failed!");
    // With the wrong kind of scene nothing is registered, so the handlers already in place stay.
    if (!scene) return false;
    NetworkManager& net = NetworkManager::Inst();
    net.RegistRecvCallback(Bind(&BasicModeSceneProtocol::OnRecvMessage, "BasicModeSceneProtocol"));
    net.RegistRecvCallbackAx(Bind(&BasicModeSceneProtocol::OnRecvMessageAX, "BasicModeSceneProtocol"));
    return true;
}

void BasicModeSceneProtocol::Destroy() {
    scene = {};
    NetworkManager& net = NetworkManager::Inst();
    net.RegistRecvCallback({});
    net.RegistRecvCallbackAx({});
}

void BasicModeSceneProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) {
    LogRecv("BaseMode", id);
    switch (static_cast<PROTOCOL_TYPE>(id)) {
    case PROTOCOL_TYPE::E_MATCH_MATCHING: {
        int32_t matchID = 0;
        Net::GProtocol::OnRecv_E_MATCH_MATCHING(reader, matchID);
        break;
    }
    case PROTOCOL_TYPE::A_VERSUS_ACTION_MATCH_CONTINUE: Net::GProtocol::OnRecv_A_VERSUS_ACTION_MATCH_CONTINUE(reader); break;
    case PROTOCOL_TYPE::A_VERSUS_ACTION_AI_Q_JOIN: {
        const Net::Result result = Net::GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_JOIN(reader);
        // The server code is looked at only when the client side took the answer.
        if (!result.isClientOK()) break;
        const int code = result.server();
        if (code == 0) break;
        if (code == 1) {
            // Kept for E_NETWORKMATCH_MATCH_ENTER, which arrives later on the match server's
            // handler.
            isContinue = true;
            break;
        }
        // Code 6 only adds a toast; like every code besides 0 and 1 it ends in the main menu, so
        // code 3 loads the menu without a word.
        if (code == 6) ProtocolUI::Toast(9999008);
        ProtocolUI::Load(SceneType::MainMenuScene, true);
        break;
    }
    default: GlobalProtocol::OnRecvMessage(id, reader); break;
    }
}

void BasicModeSceneProtocol::OnRecvMessageAX(uint16_t id, Net::PacketRead& reader) {
    // Probes are answered first and reach neither the log line nor the switch below.
    if (id == kLatencyProbe) {
        AnswerLatency(reader);
        return;
    }
    engine::Log::Info(engine::Format("[ BaseMode ] RECV Packet >> {0} !!", Net::ProtocolName(SERVER_TYPE::ASERVER, id)));
    switch (static_cast<PROTOCOL_TYPE_AX>(id)) {
    case PROTOCOL_TYPE_AX::A_USER_JOIN: OnRecv_A_USER_JOIN(reader); break;
    // The reader stands first in the condition, so the message is read even when scene is empty.
    case PROTOCOL_TYPE_AX::E_NETWORKMATCH_MATCH_ENTER:
        // A refused entry (the reader logs it) loads no match.
        if (Net::GProtocol::OnRecv_E_NETWORKMATCH_MATCH_ENTER(reader, isContinue) && scene) scene->OnLoadGamePlayScene();
        break;
    case PROTOCOL_TYPE_AX::E_PLAYER_STATUS: Net::GProtocol::OnRecv_E_PLAYER_STATUS(reader); break;
    case PROTOCOL_TYPE_AX::E_MATCH_GAME_RESULT: OnRecv_E_MATCH_GAME_RESULT(reader); break;
    default: GlobalProtocol::OnRecvMessageAx(id, reader); break;
    }
}

void BasicModeSceneProtocol::OnRecv_E_MATCH_GAME_RESULT(Net::PacketRead& reader) {
    using Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager;
    // The local shared pointer keeps the match data alive until this handler is done, even if the
    // manager lets go of it.
    const std::shared_ptr<Match::DataManager> data = BasicModeMatchManager::Inst().matchDataMgr;
    if (!data) {
        engine::Log::Error("[ BaseMode ] game result without a match set-up");
        return;
    }
    // The reader fills data, so gameReward can be tested only after it. A failed read or a missing
    // reward books nothing and leaves the scene untold.
    if (!Net::GProtocol::OnRecv_E_MATCH_GAME_RESULT(reader, *data) || !data->gameReward) return;
    const Match::GameReward& reward = *data->gameReward;
    MoveGoldenBalls(reward.goldenBalls);
    if (const std::shared_ptr<Match::TeamInfo> team = data->userTeamInfo()) team->rankPoint += reward.rankPoint;
    if (scene) scene->OnGameResult();
}

void BasicModeSceneProtocol::MoveGoldenBalls(int count) {
    // Without this test a negative count would pass through the min below as a negative spend.
    if (count < 0) {
        engine::Log::Error(engine::Format("[BasicModeSceneProtocol] game result with {0} golden balls: none moved", count));
        return;
    }
    UserInfo& user = UserInfo::Inst();
    const int64_t wallet = user.GetMoney(MoneyType::GoldenBall);
    // The box takes what the server moved; the wallet never drops below 0.
    if (count > wallet)
        engine::Log::Error(engine::Format(
            "[BasicModeSceneProtocol] game result moves {0} golden balls, the wallet holds {1}: it is emptied", count,
            wallet));
    // With a count of 5 and a wallet of 3, 3 are spent and the box still gets 5. The inner max
    // covers a negative wallet: at -2 the spend is 0, not -2.
    user.UseMoney(MoneyType::GoldenBall, std::min<int64_t>(count, std::max<int64_t>(wallet, 0)));
    user.Add_StoredGoldenBalls(count);
}
