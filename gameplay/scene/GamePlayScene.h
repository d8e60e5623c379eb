#pragma once
// GamePlayScene: the match scene's root component: it forwards the engine's ticks to the match,
// keeps the last positive time scale and ends the match when the scene is torn down.
#include "engine/core/Object.h"

class GameLoadScene;

class GamePlayScene : public engine::Cloneable<GamePlayScene> {
public:

    void FixedUpdate() override;
    // The frame tick reaches the match only after the loading step.
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The loading state to break off when the scene goes, owned by its state machine; or none.
    GameLoadScene* loadScene = nullptr;
    bool isLoadingStep = false;
};
