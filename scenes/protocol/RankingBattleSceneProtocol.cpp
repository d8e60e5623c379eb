/*
 * Routes the messages of a ranking battle from queueing to result. Queue answers come from the
 * game server and either reset the result gate for a new match or take down the waiting screen.
 * The match server's messages then go to RankingBattleMatchManager, and its entry message loads
 * the game play scene. The match manager calls back through onResult, which Initialize connects to
 * the scene.
 */
#include "scenes/protocol/RankingBattleSceneProtocol.h"

#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/RankingBattleMatchManager.h"
#include "ui/ProtocolUI.h"

namespace {
using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;
} // namespace

bool RankingBattleSceneProtocol::Initialize(engine::Ref<IScene> owner) {
    scene = SceneOf<RankingBattleScene>(owner, "[PROTOCOL] RankingBattleScene scene object failed!");
    if (!scene) return false;
    NetworkManager& net = NetworkManager::Inst();
    net.RegistRecvCallback(Bind(&RankingBattleSceneProtocol::OnRecvMessage, "RankingBattleSceneProtocol"));
    net.RegistRecvCallbackAx(Bind(&RankingBattleSceneProtocol::OnRecvMessageAX, "RankingBattleSceneProtocol"));
    // The callback holds its own copy of the scene reference, so clearing scene in Destroy does
    // not empty it. The test inside covers a scene that is already gone when the result step runs.
    RankingBattleMatchManager::Inst().onResult = [target = scene] {
        if (target) target->OnResult();
    };
    return true;
}

void RankingBattleSceneProtocol::Destroy() {
    scene = {};
    NetworkManager::Inst().RegistRecvCallback(&GlobalProtocol::OnRecvMessage);
}

// These two only report the match manager's flags; no copy is kept here that could go stale.
bool RankingBattleSceneProtocol::isResult() const { return RankingBattleMatchManager::Inst().isResultIn; }
bool RankingBattleSceneProtocol::isReward() const { return RankingBattleMatchManager::Inst().isRewardIn; }

void RankingBattleSceneProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) {
    LogRecv("RankingBattle", id);
    RankingBattleMatchManager& match = RankingBattleMatchManager::Inst();
    switch (static_cast<PROTOCOL_TYPE>(id)) {
    case PROTOCOL_TYPE::E_MATCH_MATCHING: {
        int32_t matchID = 0;
        Net::GProtocol::OnRecv_E_MATCH_MATCHING(reader, matchID);
        break;
    }
    // The AI queue and the ordinary queue use different readers but share the same answer codes,
    // so both end in OnJoinAnswer.
    case PROTOCOL_TYPE::A_VERSUS_ACTION_AI_Q_JOIN: {
        const Net::Result result = Net::GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_JOIN(reader);
        if (result.isClientOK()) OnJoinAnswer(result.server());
        break;
    }
    case PROTOCOL_TYPE::A_VERSUS_ACTION_Q_JOIN: {
        const Net::Result result = Net::GProtocol::OnRecv_R_VERSUS_ACTION_Q_JOIN(reader);
        if (result.isClientOK()) OnJoinAnswer(result.server());
        break;
    }
    case PROTOCOL_TYPE::A_VERSUS_ACTION_AI_Q_CANCEL:
        // The result is folded into 0 or -1 because HideWaiting acts only on 0. A failed cancel
        // therefore leaves the waiting screen up, as the player may still be queued.
        HideWaiting(Net::GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_CANCEL(reader).isOK() ? 0 : -1, 0);
        break;
    case PROTOCOL_TYPE::A_VERSUS_ACTION_Q_CANCEL:
        HideWaiting(Net::GProtocol::OnRecv_A_VERSUS_ACTION_Q_CANCEL(reader).isOK() ? 0 : -1, 0);
        break;
    case PROTOCOL_TYPE::A_VERSUS_ACTION_MATCH_CONTINUE: Net::GProtocol::OnRecv_A_VERSUS_ACTION_MATCH_CONTINUE(reader); break;
    case PROTOCOL_TYPE::E_EVENT_VERSUS_REWARD: match.OnRecv_E_EVENT_VERSUS_REWARD(reader); break;
    case PROTOCOL_TYPE::E_VERSUS_Q_JOIN_CANCEL:
        // A cancel pushed by the server also shows toast 3000151, unlike the cancels the player
        // asked for, which pass 0 for no toast.
        HideWaiting(Net::GProtocol::OnRecv_E_VERSUS_Q_JOIN_CANCEL(reader).isOK() ? 0 : -1, 3000151);
        break;
    case PROTOCOL_TYPE::E_VERSUS_USE_EVENT_TICKET: Net::GProtocol::OnRecv_E_VERSUS_USE_EVENT_TICKET(reader); break;
    default: GlobalProtocol::OnRecvMessage(id, reader); break;
    }
}

void RankingBattleSceneProtocol::OnJoinAnswer(int code) {
    static constexpr int kToasts[] = {3000134, 3000135, 3000136, 3000137, 9999008};
    if (code == 0 || code == 1) {
        // A new match is on its way (or the unfinished one is continued).
        RankingBattleMatchManager::Inst().ClearResultGate();
        return;
    }
    // Codes above 6 would run past the table and are ignored, leaving the waiting screen as it is.
    // Codes 2 to 6 map to the five entries: code 3 gives kToasts[1], which is 3000135.
    if (code > 6) return;
    if (scene) scene->InActive_WaitingUI();
    ProtocolUI::Toast(kToasts[code - 2]);
}

void RankingBattleSceneProtocol::HideWaiting(int code, int toast) {
    if (code != 0) return;
    if (scene) scene->InActive_WaitingUI();
    if (toast) ProtocolUI::Toast(toast);
}

void RankingBattleSceneProtocol::OnRecvMessageAX(uint16_t id, Net::PacketRead& reader) {
    // The match-server handler outlives Destroy, so this test must come before any use of scene
    // below.
    if (!scene) {
        engine::Log::Warning(engine::Format("[PROTOCOL] RankingBattleScene is gone: match message {0} dropped",
                                            Net::ProtocolName(SERVER_TYPE::ASERVER, id)));
        return;
    }
    // The probe is answered before the log line, so probes do not fill the log or wait on it.
    if (id == kLatencyProbe) {
        AnswerLatency(reader);
        return;
    }
    engine::Log::Info(engine::Format("[ RankingBattle ] RECV Packet >> {0} !!", Net::ProtocolName(SERVER_TYPE::ASERVER, id)));
    RankingBattleMatchManager& match = RankingBattleMatchManager::Inst();
    switch (static_cast<PROTOCOL_TYPE_AX>(id)) {
    case PROTOCOL_TYPE_AX::A_USER_JOIN: OnRecv_A_USER_JOIN(reader); break;
    case PROTOCOL_TYPE_AX::E_NETWORKMATCH_MATCH_ENTER:
        // The entry data is handed to the match manager before the play scene is loaded, so it is
        // processed by the time loading starts.
        match.OnRecv_E_NETWORKMATCH_MATCH_ENTER(reader);
        scene->OnLoadGamePlayScene();
        break;
    case PROTOCOL_TYPE_AX::E_PLAYER_STATUS: Net::GProtocol::OnRecv_E_PLAYER_STATUS(reader); break;
    case PROTOCOL_TYPE_AX::E_MATCH_GAME_RESULT: match.OnRecv_E_MATCH_GAME_RESULT(reader); break;
    default: GlobalProtocol::OnRecvMessageAx(id, reader); break;
    }
}

void RankingBattleSceneProtocol::OnSend_R_VERSUS_ACTION_Q_CANCEL() { Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_CANCEL(); }

void RankingBattleSceneProtocol::OnSend_R_VERSUS_ACTION_AI_Q_CANCEL() {
    Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_CANCEL();
}
