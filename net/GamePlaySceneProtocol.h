#pragma once
// GamePlaySceneProtocol: the receive dispatcher of the match scene, bound to the scene for its
// game-server and match-server links, and its game-server notices.
#include "engine/core/Ref.h"

class IScene;

class GamePlaySceneProtocol {
public:
    // Binds to the scene.
    void Initialize(engine::Ref<IScene> scene) { this->scene = scene; }
    // N_ACCOUNT_INGAME_QUIT (7017) to the game server.
    void OnSend_N_ACCOUNT_INGAME_QUIT();

    engine::Ref<IScene> scene;
};
