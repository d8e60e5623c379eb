#pragma once
// GamePlaySceneProtocol: the receive dispatcher of the match scene, bound to the scene for its
// game-server and match-server links, and its game-server notices. On the match link it answers
// the latency probe itself, offers every other message to the running match's protocol and
// drops (logged) what that does not take; game-server messages are dropped (logged).
#include "engine/core/Ref.h"

#include <cstdint>

class IScene;
namespace Net {
class PacketRead;
}

class GamePlaySceneProtocol {
public:
    // Binds to the scene and registers the two receive handlers (they stay until the next
    // scene's protocol replaces them; they reach no scene state).
    void Initialize(engine::Ref<IScene> scene);
    // N_ACCOUNT_INGAME_QUIT (7017) to the game server.
    void OnSend_N_ACCOUNT_INGAME_QUIT();

    static void OnRecvMessage(uint16_t id, Net::PacketRead& reader);
    static void OnRecvMessageAx(uint16_t id, Net::PacketRead& reader);

    engine::Ref<IScene> scene;
};
