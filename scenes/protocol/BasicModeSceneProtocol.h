#pragma once
// BasicModeSceneProtocol: the basic mode scene's receive dispatcher: the queue join, pairing
// and continuing on the game server; the match server's join, entry and game result (its golden
// balls move from the wallet to the reward box, its rank points to the user's team). A refused
// match entry loads no match. Its handlers stay until the match scene's protocol (or the next
// scene's) replaces them.
#include "net/IProtocol.h"
#include "scenes/BasicMode/BasicModeScene.h"

class BasicModeSceneProtocol : public IProtocol {
public:
    bool Initialize(engine::Ref<IScene> scene) override;
    // Unbinds and clears both handlers.
    void Destroy() override;
    void OnRecvMessage(uint16_t id, Net::PacketRead& reader) override;
    void OnRecvMessageAX(uint16_t id, Net::PacketRead& reader);

    engine::Ref<BasicModeScene> scene;
    // The queue-join answer said a match is continued.
    bool isContinue = false;

private:
    void OnRecv_E_MATCH_GAME_RESULT(Net::PacketRead& reader);
    // A negative count moves nothing; a count above the wallet empties the wallet, and the box
    // takes the count all the same (logged).
    static void MoveGoldenBalls(int count);
};
