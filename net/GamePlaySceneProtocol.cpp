/*
 * Ties the gameplay scene to the network: Initialize registers the two receive callbacks and
 * Destroy replaces them with empty ones. Incoming AX messages are tried in a fixed order, from the
 * latency probe through the match protocol and the versus buff purchase to the global handler.
 * Probes feed two counts of consecutive slow answers that decide which notice is shown. Answers to
 * inning and player changes pass through the hooks of GameKeeper.
 */
#include "net/GamePlaySceneProtocol.h"

#include "app/FPSDisplay.h"
#include "app/GameData.h"
#include "gameplay/scene/GamePlayScene.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/team/TeamInfo.h"
#include "model/PlayerBase.h"
#include "net/GProtocol.h"
#include "net/GameKeeper.h"
#include "net/GlobalProtocol.h"
#include "net/MatchProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/MainTopUI.h"
#include "tables/IngameCommonTBL.h"
#include "ui/ProtocolUI.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

bool GamePlaySceneProtocol::Initialize(engine::Ref<IScene> owner) {
    scene = SceneOf<GamePlayScene>(owner, "[PROTOCOL] gameplay scene object failed!");
    // Returning before the registration leaves the network callbacks as they were when the scene
    // is of the wrong kind.
    if (!scene) return false;
    NetworkManager& net = NetworkManager::Inst();
    net.RegistRecvCallback(Bind(&GamePlaySceneProtocol::OnRecvMessage, "GamePlaySceneProtocol"));
    net.RegistRecvCallbackAx(Bind(&GamePlaySceneProtocol::OnRecvMessageAx, "GamePlaySceneProtocol"));
    return true;
}

void GamePlaySceneProtocol::Destroy() {
    scene = {};
    NetworkManager& net = NetworkManager::Inst();
    net.RegistRecvCallback({});
    net.RegistRecvCallbackAx({});
    Net::Packet::UnlockAllAX();
}

void GamePlaySceneProtocol::OnSend_N_ACCOUNT_INGAME_QUIT() { Net::GProtocol::OnSend_N_ACCOUNT_INGAME_QUIT(); }

void GamePlaySceneProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) { GlobalProtocol::OnRecvMessage(id, reader); }

// The probe is taken out first, so the match protocol never sees it. Returning true from the match
// protocol ends the dispatch, so a purchase answer arrives here only if the match protocol
// declined it.
void GamePlaySceneProtocol::OnRecvMessageAx(uint16_t id, Net::PacketRead& reader) {
    if (id == kLatencyProbe) {
        OnLatency(reader);
        return;
    }
    if (Match::MatchProtocol* protocol = Match::Instance::matchProtocol)
        if (protocol->OnRecvMessageAx(id, reader)) return;
    if (id == static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::A_BUY_VERSUS_BUFF)) OnRecv_A_BUY_BASIC_VERSUS_BUFF(reader);
    else GlobalProtocol::OnRecvMessageAx(id, reader);
}

void GamePlaySceneProtocol::OnLatency(Net::PacketRead& reader) {
    // The probe is answered first: a short body fails before anything is counted.
    const uint32_t latency = AnswerLatency(reader);
    const Match::GameManager* game = Match::Instance::gameMgr;
    if (game && game->GetGameState() != Match::GameStateType::None) {
        const float forceMove = IngameCommonTBL::GetData(IngameCommonData::NetworkLaytencyTime_ForceMovePing);
        const float warning = IngameCommonTBL::GetData(IngameCommonData::NetworkLaytencyTime_WarningPing);
        // Counts probes in a row: one latency at or below the limit puts the count back to 0.
        // Without a running match both counts stay as they are.
        pingInsecurityLimitCount = static_cast<float>(latency) > forceMove ? pingInsecurityLimitCount + 1 : 0;
        PingInsecurityWarningCount = static_cast<float>(latency) > warning ? PingInsecurityWarningCount + 1 : 0;
    }
    const float check = IngameCommonTBL::GetData(IngameCommonData::NetworkLaytency_CheckTime);
    // With a check value of 3, the third slow probe in a row brings up the box, and each further
    // slow one asks for it again. The force-move notice goes first, so only one of the two is
    // shown per probe.
    if (static_cast<float>(pingInsecurityLimitCount) >= check) ProtocolUI::BoxText(kForceMoveText, "ForceMovePing");
    else if (static_cast<float>(PingInsecurityWarningCount) >= check) ProtocolUI::BoxText(kWarningText, "WarningPing");
    FPSDisplay::latencyGap = static_cast<float>(latency);
}

Net::Result GamePlaySceneProtocol::OnRecv_A_INGAME_INNING_CHANGE(Net::PacketRead& reader) {
    return Match::GameKeeper::OnRecv_INGAME_INNING_CHANGE(reader);
}

Net::Result GamePlaySceneProtocol::OnRecv_A_INGAME_PLAYER_CHANGE(Net::PacketRead& reader) {
    const Net::Result result = Match::GameKeeper::OnRecv_INGAME_PLAYER_CHANGE(reader);
    // A failed answer leaves the pause and the game state untouched. With no hook bound the result
    // is OK, so the game still resumes and enters ChangePlayer.
    if (!result.isOK()) return result;
    Match::GameManager* game = Match::Instance::gameMgr;
    if (!game || !game->gameInterface) return result;
    game->gameInterface->OnPause(false);
    game->SetGameState(Match::GameStateType::ChangePlayer, true);
    return result;
}

void GamePlaySceneProtocol::OnRecv_A_BUY_BASIC_VERSUS_BUFF(Net::PacketRead& reader) {
    std::unique_ptr<Net::GProtocol::BuffStats> buffs;
    const Net::Result result = Net::GProtocol::OnRecv_A_BUY_VERSUS_BUFF(reader, buffs);
    if (!result.isOK()) {
        // The server code is looked at only when the client side of the result is OK; other
        // failures end here without a message.
        if (!result.isClientOK()) return;
        if (result.server() == 2) ProtocolUI::Toast(3000020);
        else if (result.server() == 1) ProtocolUI::Toast(3000019);
        else engine::Log::Error(engine::Format("[{0}] Unknown serverCode : {1}", "A_BUY_VERSUS_BUFF", result.server()));
        return;
    }
    const std::shared_ptr<Match::TeamInfo> team = GameData::matchDataMgr ? GameData::matchDataMgr->userTeamInfo() : nullptr;
    if (!team) throw engine::InvalidOperationException("User TeamInfo is Null.");
    // A successful answer may come without buffs; then only the top bar is refreshed.
    if (buffs) {
        for (const auto& [uid, stats] : *buffs) {
            for (const std::shared_ptr<PlayerBase>& card : team->players) {
                if (!card || card->cardUID != uid) continue;
                // A card that has not entered a match yet gets its in-match layer here.
                if (!card->addStatus() && card->playerStatus) card->playerStatus->Add(PlayerBase::Status::AddInGame, true);
                // The layer is still null for a card without a playerStatus, and its buff is then
                // skipped. Otherwise stats 0 to 9 are handed over one by one.
                if (StatUnit* layer = card->addStatus())
                    for (int stat = 0; stat < 10; ++stat) layer->Add(static_cast<PlayerStat>(stat), stats.Get(stat));
                // Only the first card with this uid takes the buff; a uid found on no card is
                // passed over silently.
                break;
            }
        }
    }
    MainTopUI::Refresh();
}
