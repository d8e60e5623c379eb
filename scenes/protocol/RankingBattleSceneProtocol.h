#pragma once
// RankingBattleSceneProtocol: the ranking battle scene's receive dispatcher: queue joins and
// cancels, pairing and continuing, the match server's join, entry and game result, and the
// match reward. The result step runs once both the result and the reward are in, in either
// order (RankingBattleMatchManager keeps that gate). Its Destroy gives the game-server handler
// back to the global handler and leaves the match-server handler registered: a match-server
// message that reaches it afterwards is dropped with a line.
#include "net/IProtocol.h"
#include "scenes/RankingBattle/RankingBattleScene.h"

class RankingBattleSceneProtocol : public IProtocol {
public:
    bool Initialize(engine::Ref<IScene> scene) override;
    void Destroy() override;
    void OnRecvMessage(uint16_t id, Net::PacketRead& reader) override;
    void OnRecvMessageAX(uint16_t id, Net::PacketRead& reader);

    void OnSend_R_VERSUS_ACTION_Q_CANCEL();
    void OnSend_R_VERSUS_ACTION_AI_Q_CANCEL();

    // Whether the game result and the reward of the current match are in.
    bool isResult() const;
    bool isReward() const;

    engine::Ref<RankingBattleScene> scene;

private:
    void OnJoinAnswer(int code);
    void HideWaiting(int code, int toast);
};
