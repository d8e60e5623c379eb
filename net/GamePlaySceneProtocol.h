#pragma once
// GamePlaySceneProtocol: the receive dispatcher of the match scene. Game-server messages go to
// the global handler. On the match link it answers the latency probe itself (counting the
// latencies over the table's limits and warning when a count reaches the check count), offers
// every other message to the running match's protocol, then takes the buff purchase answer;
// the rest goes to the global handler.
#include "net/IProtocol.h"
#include "net/Result.h"

#include <cstdint>

class GamePlayScene;

class GamePlaySceneProtocol : public IProtocol {
public:
    // Binds to the match scene and registers the two receive handlers (they stay until the next
    // scene's protocol replaces them).
    bool Initialize(engine::Ref<IScene> scene) override;
    // Unbinds, clears both handlers and the match link's request locks.
    void Destroy() override;
    void OnRecvMessage(uint16_t id, Net::PacketRead& reader) override;
    void OnRecvMessageAx(uint16_t id, Net::PacketRead& reader);
    void OnRecv_A_BUY_BASIC_VERSUS_BUFF(Net::PacketRead& reader);
    // The keeper's inning-change and player-change answers. No message id leads here: the match
    // protocol takes both answers. The inning change only reads the result; an accepted player
    // change resumes the match and forces its ChangePlayer state.
    Net::Result OnRecv_A_INGAME_INNING_CHANGE(Net::PacketRead& reader);
    Net::Result OnRecv_A_INGAME_PLAYER_CHANGE(Net::PacketRead& reader);
    // N_ACCOUNT_INGAME_QUIT (7017) to the game server.
    void OnSend_N_ACCOUNT_INGAME_QUIT();

    // The box texts of the latency warnings.
    static constexpr const char* kForceMoveText = "네트워크가 불안정하여 메인으로 슝~";
    static constexpr const char* kWarningText = "네트워크가 불안정합니다.";

    engine::Ref<GamePlayScene> scene;
    int pingInsecurityLimitCount = 0;
    int PingInsecurityWarningCount = 0;

private:
    void OnLatency(Net::PacketRead& reader);
};
